# Runs the start-up test firmware on QEMU's Cortex-M7 board with semihosting off (no debugger)
# for five seconds (QEMU alone can take seconds to start on a loaded machine): it must report
# the stepped-over request's result and then stay stopped in the failed assertion.
# -DQEMU=<qemu-system-arm> -DELF=<firmware>
if(NOT EXISTS "${ELF}")
  message(FATAL_ERROR "${ELF} is missing: build the target preset first")
endif()
execute_process(
  COMMAND ${QEMU} -machine mps2-an500 -cpu cortex-m7 -nographic -monitor none -serial stdio -kernel ${ELF}
  TIMEOUT 5
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)
if(NOT output MATCHES "semihosting without a debugger returned 32\n")
  message(FATAL_ERROR "the semihosting request did not return 32:\n${output}${errors}")
endif()
if(output MATCHES "continued")
  message(FATAL_ERROR "the program went on behind a failed assertion:\n${output}")
endif()
if(NOT result MATCHES "timeout")
  message(FATAL_ERROR "the firmware ended (${result}) instead of staying stopped:\n${output}${errors}")
endif()
