/*
 * Reports a failed driver check over semihosting as one line giving the expression, file and line
 * number, then asks the debugger to end the program.
 */
#include "drivers/fw_assert.h"

#include <cstdint>

#include "core/cm7_intrinsics.h"
#include "libc/semihost.h"

namespace {

void write0(const char* text) { semihost_call(SYS_WRITE0, reinterpret_cast<std::uintptr_t>(text)); }

}  // namespace

void fw_assert_failed(const char* expression, const char* file, int line) {
  char digits[12];
  char* text = digits + sizeof digits;
  *--text = '\0';
  auto value = static_cast<unsigned>(line);
  do {
    *--text = static_cast<char>('0' + value % 10u);
    value /= 10u;
  } while (value != 0u);

  write0("*** assert failed : ");
  write0(expression);
  write0(", file ");
  write0(file);
  write0(", line ");
  write0(text);
  write0("\n");
  semihost_call(SYS_EXIT, ADP_Stopped_ApplicationExit);
  // Without a debugger the exit request returns: stop here.
  for (;;) __NOP();
}
