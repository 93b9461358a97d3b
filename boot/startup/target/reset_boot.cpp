// The boot loader's reset handler: interrupts masked, device start-up, its data copied and
// zeroed from the section tables, interrupts unmasked, then the C library start-up and main.
#include "cm7_intrinsics.h"
#include "startup.h"
#include "system_init.h"
#include "vector_table.h"

extern "C" void ResetISR() {
  __disable_irq();
  SystemInit();
  walk_section_tables();
  __enable_irq();
  __main();
  halt_here("main returned");
}
