// The semihosting trap: BKPT 0xAB with the operation in r0 and the parameter in r1. A debugger
// answers it; without one the hard-fault handler steps over it.
#include "libc/semihost.h"

std::uint32_t semihost_call(std::uint32_t operation, std::uintptr_t parameter) {
  std::uint32_t result;
  __asm volatile(
      "mov r0, %1\n"
      "mov r1, %2\n"
      "bkpt 0xAB\n"
      "mov %0, r0"
      : "=r"(result)
      : "r"(operation), "r"(parameter)
      : "r0", "r1", "memory");
  return result;
}
