# Warnings and sanitizers for the project's own targets. Third-party headers
# come in as system includes, so -Werror only ever judges our code.
add_library(kirun_options INTERFACE)
target_compile_options(kirun_options INTERFACE -Wall -Wextra -Wpedantic)
if(KIRUN_WERROR)
  target_compile_options(kirun_options INTERFACE -Werror)
endif()
# Clang reports the deprecated calls inside libstdc++'s own templates (its
# stable sort's temporary buffer) against our code; GCC, which builds the
# app, still reports every deprecated call of ours.
target_compile_options(kirun_options INTERFACE $<$<CXX_COMPILER_ID:Clang>:-Wno-deprecated-declarations>)
# QT_NO_KEYWORDS: Qt's lower-case signals/slots/emit are macros that clash
# with other libraries' names; Q_SIGNALS, Q_SLOTS and Q_EMIT say the same.
target_compile_definitions(kirun_options INTERFACE
  QT_NO_KEYWORDS QT_NO_CAST_FROM_ASCII QT_NO_URL_CAST_FROM_STRING
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT QT_USE_QSTRINGBUILDER)

# Every test program links the whole library, so its debug information is
# kept small: each type described once per program (type units the linker
# merges) and stored compressed. Stack traces read it as before.
set(_with_debug_info "$<CONFIG:Debug,RelWithDebInfo>")
target_compile_options(kirun_options INTERFACE "$<${_with_debug_info}:-gz;-fdebug-types-section>")
target_link_options(kirun_options INTERFACE "$<${_with_debug_info}:-gz>")

if(KIRUN_SANITIZE)
  # Three checks are left out: null, alignment and pointer overflow put a
  # record per pointer use of every inline header function into each object
  # file, records the linker never merges, and were half of every test
  # program (650 MB each, a 31 GB build). AddressSanitizer still stops a null
  # or wild access when memory is touched; a misaligned one is harmless here.
  set(_san -fsanitize=address,undefined
    -fno-sanitize=null,alignment,pointer-overflow
    -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_compile_options(kirun_options INTERFACE ${_san})
  target_link_options(kirun_options INTERFACE ${_san})
  # A sanitizer's report needs each frame's function, file and line, which
  # line tables give; the types and locals of full debug information are for
  # a debugger in a plain Debug tree, and cost a tenth of every compile here.
  target_compile_options(kirun_options INTERFACE "$<${_with_debug_info}:-g1>")
endif()

# Applies the project's options to a target of its own.
function(kirun_target target)
  target_link_libraries(${target} PRIVATE kirun_options)
endfunction()
