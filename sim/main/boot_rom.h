// The chip's boot ROM as far as the simulator plays it: it reads the boot header from the start
// of the flash and starts the program whose vector table the image vector table names.
#pragma once

#include <vector>

#include "hw_seam.h"
#include "machine.h"

namespace sim {

// Checks the configuration block and the image vector table in the simulated flash, loads the
// main stack pointer from the entry table's word 0 and runs the reset handler of the program
// whose table lies there. Reports a fault if the flash holds no bootable image.
void boot_from_flash(Machine& machine, const std::vector<const hw::HostProgram*>& programs);

}  // namespace sim
