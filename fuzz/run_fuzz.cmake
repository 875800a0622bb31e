# Runs the loader's fuzz target for 20 seconds on a fresh copy of the seed corpus; a crash or a
# sanitizer report fails it, and the input that did it is left in WORK.
file(REMOVE_RECURSE ${WORK}/corpus)
file(COPY ${CORPUS}/ DESTINATION ${WORK}/corpus)
execute_process(
  COMMAND ${FUZZER} -max_total_time=20 -max_len=4096 -artifact_prefix=${WORK}/ ${WORK}/corpus
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
string(REGEX MATCHALL "Done [0-9]+ runs" done "${out}")
if(NOT result EQUAL 0)
  message("${out}")
  message(FATAL_ERROR "the start-group loader failed; the input is in ${WORK}")
endif()
message("fuzz: ${done} without a fault")
