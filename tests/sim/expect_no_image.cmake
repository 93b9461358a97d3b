# rt1052-sim with an erased flash: the boot ROM finds nothing to start, and the run ends with a
# fault report and the summary line.
execute_process(COMMAND ${SIM} --until ms:1 RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 2)
  message(FATAL_ERROR "expected exit code 2, got ${code}\n${out}\n${err}")
endif()
if(NOT err MATCHES "boot ROM: no FlexSPI configuration block")
  message(FATAL_ERROR "missing boot ROM report:\n${err}")
endif()
if(NOT out MATCHES "rt1052-sim: 0.000 ms of virtual time, 0 frames shown, stopped: fault")
  message(FATAL_ERROR "missing summary line:\n${out}")
endif()
