# The test programs share one copy of the library and the app's QML modules.
#
# The app links KirunKit and every QML module statically, and so did each of
# the ~60 test programs: every link copied the whole library with its debug
# information (most of a build's link time and of its disk). Here the same
# objects, compiled once, are also linked into one shared library per build
# tree, kirun_shared, and the test programs link it instead. The app, the
# stand-in program and the benchmarks stay static, as shipped.
#
# Nothing changes for a test's own CMakeLists.txt: it links KirunKit,
# kirun_ui, kirun_room, … as before, and kirun_link_tests_shared() swaps each
# of those for a stand-in target that gives the same include folders,
# definitions and external libraries, with kirun_shared in place of the
# static archives. A test's compile command is the same as with static links.
#
# The QML modules' resources and plugin registrations are static initialisers
# in object files of their own (Qt links them into each program, not into the
# archives); they are linked into kirun_shared only, so they run once, when
# the library loads, and qrc:/qt/qml/… is there before main().

option(KIRUN_SHARED_TESTS "Link the test programs against one shared copy of the library and QML modules" ON)

# A link item's target when it names one of ours (plain or $<LINK_ONLY:…>).
function(_kirun_item_target item out)
  set(name "")
  if(item MATCHES "^\\$<LINK_ONLY:([^$<>]+)>$")
    set(name "${CMAKE_MATCH_1}")
  elseif(NOT item MATCHES "[$<>]")
    set(name "${item}")
  endif()
  if(name AND TARGET "${name}")
    get_target_property(imported "${name}" IMPORTED)
    if(NOT imported)
      set(${out} "${name}" PARENT_SCOPE)
      return()
    endif()
  endif()
  set(${out} "" PARENT_SCOPE)
endfunction()

# The project's static libraries reachable from <roots> through their links,
# including those Qt names inside generator expressions ($<TARGET_NAME:…>).
function(_kirun_static_closure out)
  set(pending ${ARGN})
  set(found)
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST found)
      continue()
    endif()
    get_target_property(type "${current}" TYPE)
    if(NOT type STREQUAL "STATIC_LIBRARY")
      continue()
    endif()
    list(APPEND found "${current}")
    get_target_property(links "${current}" INTERFACE_LINK_LIBRARIES)
    foreach(item IN LISTS links)
      _kirun_item_target("${item}" name)
      if(name)
        list(APPEND pending "${name}")
      endif()
      string(REGEX MATCHALL "\\$<TARGET_NAME:[^$<>]+>" named "${item}")
      foreach(reference IN LISTS named)
        string(REGEX REPLACE "^\\$<TARGET_NAME:(.*)>$" "\\1" reference "${reference}")
        if(TARGET "${reference}")
          list(APPEND pending "${reference}")
        endif()
      endforeach()
    endforeach()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# One link item as a test program sees it: a folded library becomes its
# stand-in; objects and libraries already inside kirun_shared go, the tests'
# own objects (KIRUN_TEST_OBJECTS) stay.
function(_kirun_map_item item folded out)
  if(item MATCHES "TARGET_OBJECTS")
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  string(REGEX MATCHALL "\\$<TARGET_NAME:[^$<>]+>" named "${item}")
  foreach(reference IN LISTS named)
    string(REGEX REPLACE "^\\$<TARGET_NAME:(.*)>$" "\\1" reference "${reference}")
    if(reference IN_LIST folded)
      set(${out} "" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  _kirun_item_target("${item}" name)
  if(name)
    get_target_property(type "${name}" TYPE)
    get_target_property(own_objects "${name}" KIRUN_TEST_OBJECTS)
    if(type STREQUAL "OBJECT_LIBRARY" AND NOT own_objects)
      set(item "")
    elseif(name IN_LIST folded)
      string(REPLACE "${name}" "${name}_in_kirun_shared" item "${item}")
    endif()
  endif()
  set(${out} "${item}" PARENT_SCOPE)
endfunction()

function(_kirun_map_links target property folded)
  get_target_property(links "${target}" ${property})
  if(NOT links)
    return()
  endif()
  set(mapped)
  foreach(item IN LISTS links)
    _kirun_map_item("${item}" "${folded}" item)
    if(NOT item STREQUAL "")
      list(APPEND mapped "${item}")
    endif()
  endforeach()
  set_property(TARGET "${target}" PROPERTY ${property} "${mapped}")
endfunction()

function(_kirun_targets_under dir out)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    _kirun_targets_under("${subdir}" more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# kirun_link_tests_shared(<dir>): builds kirun_shared and points every target
# defined under <dir> (the tests) at it. Called once all of them exist.
function(kirun_link_tests_shared dir)
  if(NOT KIRUN_SHARED_TESTS)
    return()
  endif()
  get_property(modules GLOBAL PROPERTY KIRUN_QML_MODULES)
  set(roots KirunKit kirun_ui kirun_uiplugin)
  foreach(module IN LISTS modules)
    list(APPEND roots ${module} ${module}plugin)
  endforeach()
  _kirun_static_closure(folded ${roots})
  # The test targets, before kirun_shared and the stand-ins join them.
  _kirun_targets_under("${dir}" targets)

  # Qt's libraries ask for position-independent code; one that uses none of
  # them (the room's protocol) must be told.
  set_target_properties(${folded} PROPERTIES POSITION_INDEPENDENT_CODE ON)

  add_library(kirun_shared SHARED)
  kirun_target(kirun_shared)
  foreach(library IN LISTS folded)
    target_sources(kirun_shared PRIVATE "$<TARGET_OBJECTS:${library}>")
  endforeach()
  # Brings in the external libraries and the objects Qt keeps out of the
  # archives (resources, plugin registrations); the archives themselves add
  # nothing, every object of theirs is already in.
  target_link_libraries(kirun_shared PRIVATE ${folded})
  set_target_properties(kirun_shared PROPERTIES AUTOMOC OFF
    LIBRARY_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/lib")

  foreach(library IN LISTS folded)
    set(proxy "${library}_in_kirun_shared")
    add_library(${proxy} INTERFACE)
    foreach(property INCLUDE_DIRECTORIES SYSTEM_INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS
        COMPILE_FEATURES LINK_OPTIONS LINK_DIRECTORIES POSITION_INDEPENDENT_CODE LINK_LIBRARIES SOURCES)
      get_target_property(value "${library}" INTERFACE_${property})
      if(NOT value STREQUAL "value-NOTFOUND")
        set_property(TARGET ${proxy} PROPERTY INTERFACE_${property} "${value}")
      endif()
    endforeach()
    _kirun_map_links(${proxy} INTERFACE_LINK_LIBRARIES "${folded}")
    _kirun_map_links(${proxy} INTERFACE_SOURCES "${folded}")
    set_property(TARGET ${proxy} APPEND PROPERTY INTERFACE_LINK_LIBRARIES kirun_shared)
  endforeach()

  foreach(target IN LISTS targets)
    get_target_property(type "${target}" TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      _kirun_map_links("${target}" INTERFACE_LINK_LIBRARIES "${folded}")
    elseif(NOT type STREQUAL "UTILITY")
      _kirun_map_links("${target}" LINK_LIBRARIES "${folded}")
      _kirun_map_links("${target}" INTERFACE_LINK_LIBRARIES "${folded}")
    endif()
  endforeach()
endfunction()
