// The application's reset handler. The boot loader enters it 4 bytes in (the image's word 1
// plus 4), so its first instructions are fixed: a push and a no-op that may be skipped, six more
// no-ops, the interrupt mask and eight no-ops. The handler never returns, so nothing needs what
// the push would have saved. The rest are calls that leave the stack as they found it, so main
// starts with the stack pointer the loader set, 0x81000000; should main return, the handler
// stays on one instruction.
#include "libc/startup.h"

extern "C" {

__attribute__((naked, noreturn)) void ResetISR() {
  __asm volatile(
      "push {r4, lr}\n"
      ".rept 8\n"
      "nop\n"
      ".endr\n"
      "cpsid i\n"
      ".rept 8\n"
      "nop\n"
      ".endr\n"
      "bl SystemInit\n"
      "bl walk_section_tables\n"
      "cpsie i\n"
      "bl __main\n"
      "1: b 1b\n");
}

}  // extern "C"
