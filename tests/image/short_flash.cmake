# Runs target_image_test against a copy of the target images whose flash.bin is cut to SIZE bytes
# (a negative SIZE cuts that many from the end): it must fail, naming each case that needs what
# was cut, and go on to the last case.
# -DTEST=<target_image_test> -DIMAGES=<target build dir> -DWORK=<scratch dir> -DSIZE=<bytes>
#  -DFAILED=<a case that must fail>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${IMAGES}/app.bin ${IMAGES}/app.elf ${IMAGES}/boot.elf DESTINATION ${WORK})
file(SIZE ${IMAGES}/flash.bin full)
if(SIZE LESS 0)
  math(EXPR SIZE "${full} + ${SIZE}")
endif()
execute_process(COMMAND head -c ${SIZE} ${IMAGES}/flash.bin OUTPUT_FILE ${WORK}/flash.bin)

execute_process(COMMAND ${CMAKE_COMMAND} -E env TARGET_BUILD_DIR=${WORK} ${TEST}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE ${WORK})
if(NOT code EQUAL 1)
  message(FATAL_ERROR "expected exit code 1 with flash.bin cut to ${SIZE} bytes, got ${code}\n${out}\n${err}")
endif()
if(NOT out MATCHES "\\[  FAILED  \\] TargetImages\\.${FAILED} ")
  message(FATAL_ERROR "${FAILED} did not fail with flash.bin cut to ${SIZE} bytes:\n${out}\n${err}")
endif()
if(NOT out MATCHES "\\[ +OK \\] TargetImages\\.ApplicationImageLayoutAndEntryPrologue")
  message(FATAL_ERROR "the checks of the application image did not run to the end:\n${out}\n${err}")
endif()
