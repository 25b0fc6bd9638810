# moc without the compiler's own headers.
#
# AUTOMOC hands moc every include directory the compiler searches, the C++
# library's among them, and moc then reads the standard headers behind every
# Qt include: about half of each run. moc needs Qt's macros and the classes
# it generates code for, neither of which is in those headers (an include it
# cannot find, it leaves out), and its output is the same without them.

# kirun_moc_without_compiler_headers(<target>...): those of the targets that
# run AUTOMOC run it through a wrapper that drops the compiler's own include
# directories from moc's command line.
function(kirun_moc_without_compiler_headers)
  set(dropped)
  foreach(include IN LISTS CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
    # The C++ library's folders and the compiler's own (under /usr/lib); the
    # system's C headers stay, Qt's headers include a few of them by name.
    if(include MATCHES "/c\\+\\+(/|$)" OR include MATCHES "^/usr/lib/")
      list(APPEND dropped "-I${include}")
    endif()
  endforeach()
  if(NOT dropped)
    return()
  endif()
  list(JOIN dropped "|" patterns)
  set(wrapper "${CMAKE_BINARY_DIR}/moc-without-compiler-headers")
  file(GENERATE OUTPUT "${wrapper}" CONTENT
"#!/bin/sh
# moc with the compiler's own include directories left out (cmake/KirunMoc.cmake).
for argument do
  shift
  case \"$argument\" in
    ${patterns}) ;;
    *) set -- \"$@\" \"$argument\" ;;
  esac
done
exec \"$<TARGET_FILE:Qt6::moc>\" \"$@\"
"
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

  foreach(target IN LISTS ARGN)
    get_target_property(automoc "${target}" AUTOMOC)
    get_target_property(imported "${target}" IMPORTED)
    if(automoc AND NOT imported)
      set_target_properties("${target}" PROPERTIES AUTOMOC_EXECUTABLE "${wrapper}")
    endif()
  endforeach()
endfunction()
