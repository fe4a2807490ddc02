# One bounded fuzzing run: FUZZER over the committed CORPUS for RUNS inputs.
# What it finds goes to WORK, emptied first, never into the source tree; a
# crashing input is kept there as crash-<hash>.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/found)
execute_process(
    COMMAND ${FUZZER} -runs=${RUNS} -seed=1 -timeout=25 -artifact_prefix=${WORK}/
            -print_final_stats=1 ${WORK}/found ${CORPUS}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${FUZZER} failed (${result}); the input is in ${WORK}")
endif()
