// The application's reset handler. The boot loader enters it 4 bytes in (the image's word 1
// plus 4), so its first instructions are fixed: a push and a no-op that may be skipped, six more
// no-ops, the interrupt mask and eight no-ops. The handler never returns, so nothing needs what
// the push would have saved.
#include "cm7_intrinsics.h"
#include "startup.h"
#include "vector_table.h"

extern "C" {

[[noreturn]] void ResetISR_Continue() {
  walk_section_tables();
  __enable_irq();
  __main();
  halt_here("main returned");
}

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
      "b ResetISR_Continue\n");
}

}  // extern "C"
