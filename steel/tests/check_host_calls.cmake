# Runs HOST with ARG and checks that it called every C export listed in
# EXPORTS ("called NAME" lines); the C++ member CFerrant::operator= is left
# to the C++ tests.
execute_process(COMMAND ${HOST} ${ARG} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${HOST} failed (${rc}):\n${err}")
endif()
file(STRINGS ${EXPORTS} symbols REGEX "^FRT_")
set(missing "")
foreach(symbol IN LISTS symbols)
  string(FIND "${out}" "called ${symbol}\n" at)
  if(at EQUAL -1)
    list(APPEND missing ${symbol})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "exports the host did not call: ${missing}")
endif()
