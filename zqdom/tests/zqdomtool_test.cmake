# cmake -DTOOL=<zqdomtool> -DWORK=<scratch folder> -P zqdomtool_test.cmake
# Builds a document with every command and checks the dump line by line.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(doc ${WORK}/doc.zqx)
file(WRITE ${WORK}/stored.bin "JQZ")

function(run expected_rc)
  execute_process(COMMAND ${TOOL} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL expected_rc)
    message(FATAL_ERROR "zqdomtool ${ARGN}: exit ${rc}, expected ${expected_rc}\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

run(0 new ${doc} "Größe")
run(1 new ${doc} other)                                # exists already
run(0 set ${doc} / name s "a \"b\"\ttab")
run(0 set ${doc} / n i -7)
run(0 set ${doc} / x d 0.1)
run(0 set ${doc} / z d -0)
run(0 set ${doc} / blob b Zm9vYmFy)
run(0 set ${doc} / jqz f ${WORK}/stored.bin)
run(0 set ${doc} / n d nan)                          # a set replaces the type
run(1 set ${doc} / n i 1.5)
run(1 set ${doc} / n q 1)
run(1 set ${doc} "input/system" a i 1)                # creates nothing
run(2 dump)
run(0 dump ${doc})
set(expected "\"Größe\"
  @\"name\" string \"a \\\"b\\\"\\ttab\"
  @\"n\" double nan
  @\"x\" double 0.1
  @\"z\" double -0
  @\"blob\" binary 6 bytes
  @\"jqz\" file \"${WORK}/stored.bin\" 3 bytes
")
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "dump:\n${out}\nexpected:\n${expected}")
endif()

# A FIFO is no document and no file to store: refused at once, never waited
# on for a writer.
execute_process(COMMAND mkfifo ${WORK}/pipe.zqx RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "mkfifo: ${rc}")
endif()
foreach(args "dump;${WORK}/pipe.zqx" "set;${doc};/;jqz;f;${WORK}/pipe.zqx")
  execute_process(COMMAND ${TOOL} ${args} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET TIMEOUT 10)
  if(NOT rc EQUAL 1)
    message(FATAL_ERROR "zqdomtool ${args} on a FIFO: ${rc}, expected 1")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
