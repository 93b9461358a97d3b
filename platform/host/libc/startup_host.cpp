// The host build's start-up: the process loader has already initialised the program's data, so
// there are no section tables to walk; reaching main is a moment the simulator can stop at.
#include "core/cm7_intrinsics.h"
#include "device/system_init.h"
#include "hw/hw_seam.h"
#include "libc/startup.h"

extern "C" {

void host_reset() {
  __disable_irq();
  SystemInit();
  __enable_irq();
  __main();
}

void __main() {
  _initio();
  hw::reached(hw::Milestone::Main);
  main();
}

}  // extern "C"
