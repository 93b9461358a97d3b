// On the simulator the machine plays the debugger.
#include "libc/semihost.h"

#include "hw/hw_seam.h"

std::uint32_t semihost_call(std::uint32_t operation, std::uintptr_t parameter) {
  return hw::semihosting(operation, parameter);
}
