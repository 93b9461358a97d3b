# Runs the kernel's test firmware on QEMU's Cortex-M7 board and compares its semihosting output
# with the expected lines. Lines starting with "bench:" are figures: shown, not compared.
# -DQEMU=<qemu-system-arm> -DELF=<firmware> -DEXPECTED=<file>
if(NOT EXISTS "${ELF}")
  message(FATAL_ERROR "${ELF} is missing: build the target preset first")
endif()

# Instruction counting makes the run deterministic: one instruction per virtual nanosecond.
execute_process(
  COMMAND ${QEMU} -machine mps2-an500 -cpu cortex-m7 -nographic -monitor none -serial none
          -semihosting-config enable=on,target=native -icount shift=0 -kernel ${ELF}
  TIMEOUT 60
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)
string(APPEND output "${errors}")
if(result MATCHES "timeout")
  message(FATAL_ERROR "the firmware hung (no exit within 60 s); its output:\n${output}")
endif()

string(REPLACE "\n" ";" lines "${output}")
set(results "")
foreach(line IN LISTS lines)
  if(line MATCHES "^bench:")
    message(STATUS "${line}")
  elseif(NOT line STREQUAL "")
    list(APPEND results "${line}")
  endif()
endforeach()
file(STRINGS ${EXPECTED} expected)
if(NOT results STREQUAL expected)
  string(REPLACE ";" "\n" results_text "${results}")
  string(REPLACE ";" "\n" expected_text "${expected}")
  message(FATAL_ERROR "output differs.\nexpected:\n${expected_text}\ngot:\n${results_text}")
endif()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the firmware ended with exit status ${result}")
endif()
