# cmake -DLIB=<shared library> -DLIST=<exports file> -P CheckExports.cmake
# Fails unless the library's dynamic symbol table defines exactly the listed
# symbols, and refers weakly to no name but the toolchain's and the C
# library's (those that begin with '_'): a host that defined a name the
# library refers to weakly would be called by it.

# The lines of the library's dynamic symbols that nm lists with `option`.
function(dynamic_symbols option out_var)
  execute_process(COMMAND nm -D ${option} --format=posix ${LIB} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "nm failed on ${LIB}")
  endif()
  string(REPLACE "\n" ";" out "${out}")
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

dynamic_symbols(--defined-only out_lines)
set(actual "")
foreach(line IN LISTS out_lines)
  string(REGEX MATCH "^[^ ]+" sym "${line}")
  string(REGEX REPLACE "@.*$" "" sym "${sym}")
  if(sym)
    list(APPEND actual ${sym})
  endif()
endforeach()

file(STRINGS ${LIST} lines)
set(expected "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "#.*$" "" line "${line}")
  string(STRIP "${line}" line)
  if(line)
    list(APPEND expected ${line})
  endif()
endforeach()

list(SORT actual)
list(REMOVE_DUPLICATES actual)
list(SORT expected)
set(extra ${actual})
list(REMOVE_ITEM extra ${expected})
set(missing ${expected})
if(actual)
  list(REMOVE_ITEM missing ${actual})
endif()
if(extra OR missing)
  message(FATAL_ERROR "exports of ${LIB}:\n  not listed but exported: ${extra}\n  listed but missing: ${missing}")
endif()
list(LENGTH actual n)
message(STATUS "${LIB}: exactly its ${n} listed symbols")

dynamic_symbols(--undefined-only out_lines)
set(weak "")
foreach(line IN LISTS out_lines)
  if(line MATCHES "^([^ ]+) [wv]")
    string(REGEX REPLACE "@.*$" "" sym "${CMAKE_MATCH_1}")
    # The toolchain's and the C library's own names (__cxa_finalize,
    # __gmon_start__, _ITM_...); C++ names (_Z...) count.
    if(NOT sym MATCHES "^(__|_ITM_)")
      list(APPEND weak ${sym})
    endif()
  endif()
endforeach()
if(weak)
  message(FATAL_ERROR "${LIB} refers weakly to: ${weak}")
endif()
