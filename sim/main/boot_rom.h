// The chip's boot ROM as far as the simulator plays it: it reads the boot header from the start
// of the flash and starts the program that the image vector table names.
#pragma once

#include "machine.h"

namespace sim {

// Checks the configuration block and the image vector table in the simulated flash, then
// enters the program. Reports a fault if the flash holds no bootable image.
void boot_from_flash(Machine& machine);

}  // namespace sim
