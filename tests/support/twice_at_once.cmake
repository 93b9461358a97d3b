# Runs COMMAND (a ;-list) twice at the same time under one fresh TMPDIR, as the tests of two
# checkouts on one machine would: both runs must pass, and neither may leave anything behind.
# -DCOMMAND=<test program and arguments> -DWORK=<a folder to serve as TMPDIR>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(run ${CMAKE_COMMAND} -E env TMPDIR=${WORK} sh -c "exec \"$@\" >\"$0\" 2>&1")
execute_process(COMMAND ${run} ${WORK}.1.log ${COMMAND}
                COMMAND ${run} ${WORK}.2.log ${COMMAND}
                RESULTS_VARIABLE codes)
file(GLOB left ${WORK}/*)
file(READ ${WORK}.1.log out1)
file(READ ${WORK}.2.log out2)
file(REMOVE_RECURSE ${WORK} ${WORK}.1.log ${WORK}.2.log)
if(NOT codes STREQUAL "0;0")
  message(FATAL_ERROR "two runs at once ended with ${codes}, not 0;0:\n${out1}\n${out2}")
endif()
if(left)
  message(FATAL_ERROR "the runs left behind: ${left}")
endif()
