// The boot loader's reset handler: interrupts masked, device start-up, its data copied and
// zeroed from the section tables, interrupts unmasked, then the C library start-up and main.
#include "core/cm7_intrinsics.h"
#include "device/system_init.h"
#include "device/vector_table.h"
#include "libc/startup.h"

extern "C" void ResetISR() {
  __disable_irq();
  SystemInit();
  walk_section_tables();
  __enable_irq();
  __main();
  halt_here("main returned");
}
