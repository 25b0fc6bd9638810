# Unity builds: a few sources of one target compiled as one translation unit.
#
# Reading Qt's, QCoro's and GoogleTest's headers is most of what compiling one
# of our files costs (a QML cache file is 6 s of headers and a tenth of a
# second of its own code); a group reads them once. Groups stay small and
# follow folders, so a new file regroups only its own folder.
#
# Files of one group share a translation unit: two of them may not both
# define a helper of the same name in an anonymous namespace. A file that
# must stay apart says so in its folder's CMakeLists.txt:
#   set_source_files_properties(Foo.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)

option(KIRUN_UNITY "Compile sources in small groups (unity build)" ON)
set(KIRUN_UNITY_GROUP_SIZE 16 CACHE STRING "Hand-written sources per unity group")
# The QML cache files hold generated data and tiny functions: a module's
# whole set fits in a group or two.
set(KIRUN_UNITY_QML_CACHE_GROUP_SIZE 24 CACHE STRING "QML cache files per unity group")

# _kirun_unity_assign(<target> <prefix> <size> <sources...>): groups the
# sources (in the order given) size at a time; a file left alone at the end
# stays an ordinary one.
function(_kirun_unity_assign target prefix size)
  set(grouped)
  foreach(source IN LISTS ARGN)
    get_source_file_property(apart "${source}" TARGET_DIRECTORY ${target} SKIP_UNITY_BUILD_INCLUSION)
    if(NOT apart)
      list(APPEND grouped "${source}")
    endif()
  endforeach()
  list(LENGTH grouped count)
  math(EXPR alone "${count} % ${size}")
  if(alone EQUAL 1)
    list(POP_BACK grouped)
  endif()
  set(index 0)
  foreach(source IN LISTS grouped)
    math(EXPR group "${index} / ${size}")
    set_source_files_properties("${source}" TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "${prefix}${group}")
    math(EXPR index "${index} + 1")
  endforeach()
  if(index GREATER 1)
    # In a group every file but the first is an included one, and GCC takes
    # an included file's types with internal linkage (a coroutine's frame
    # holding a lambda, a test deriving from a fixture in an anonymous
    # namespace) for a header's fault.
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
endfunction()

# A target's own C++ sources (absolute paths, sorted) under <dir>.
function(_kirun_unity_sources target dir out)
  get_target_property(source_dir ${target} SOURCE_DIR)
  get_target_property(sources ${target} SOURCES)
  set(found)
  foreach(source IN LISTS sources)
    if(source MATCHES "[$<>]" OR NOT source MATCHES "\\.(cpp|cc)$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${source_dir}" NORMALIZE OUTPUT_VARIABLE path)
    cmake_path(IS_PREFIX dir "${path}" NORMALIZE inside)
    if(inside)
      list(APPEND found "${path}")
    endif()
  endforeach()
  list(SORT found)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# kirun_unity_by_folder(<target>): groups the target's sources folder by
# folder (the library: one subsystem per folder).
function(kirun_unity_by_folder target)
  if(NOT KIRUN_UNITY)
    return()
  endif()
  get_target_property(source_dir ${target} SOURCE_DIR)
  _kirun_unity_sources(${target} "${source_dir}" sources)
  set(folders)
  foreach(source IN LISTS sources)
    cmake_path(RELATIVE_PATH source BASE_DIRECTORY "${source_dir}" OUTPUT_VARIABLE relative)
    cmake_path(GET relative PARENT_PATH folder)
    string(MAKE_C_IDENTIFIER "${folder}" folder)
    list(APPEND folders ${folder})
    list(APPEND "in_${folder}" "${source}")
  endforeach()
  list(REMOVE_DUPLICATES folders)
  foreach(folder IN LISTS folders)
    _kirun_unity_assign(${target} "${folder}_" ${KIRUN_UNITY_GROUP_SIZE} ${in_${folder}})
  endforeach()
endfunction()

# kirun_unity_qml_module(<target>): a QML module's cache files in large
# groups, its own sources in small ones.
function(kirun_unity_qml_module target)
  if(NOT KIRUN_UNITY)
    return()
  endif()
  get_target_property(source_dir ${target} SOURCE_DIR)
  get_target_property(binary_dir ${target} BINARY_DIR)
  _kirun_unity_sources(${target} "${binary_dir}/.rcc/qmlcache" cache)
  _kirun_unity_assign(${target} "qmlcache_" ${KIRUN_UNITY_QML_CACHE_GROUP_SIZE} ${cache})
  _kirun_unity_sources(${target} "${source_dir}" sources)
  _kirun_unity_assign(${target} "sources_" ${KIRUN_UNITY_GROUP_SIZE} ${sources})
endfunction()

# kirun_unity_own_sources(<target>): groups the sources from the target's own
# folder (a test program: not the stand-in's or support's files it compiles).
function(kirun_unity_own_sources target)
  if(NOT KIRUN_UNITY)
    return()
  endif()
  get_target_property(source_dir ${target} SOURCE_DIR)
  _kirun_unity_sources(${target} "${source_dir}" sources)
  _kirun_unity_assign(${target} "own_" ${KIRUN_UNITY_GROUP_SIZE} ${sources})
endfunction()
