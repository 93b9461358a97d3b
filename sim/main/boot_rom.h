// The chip's boot ROM as far as the simulator plays it: it reads the boot header from the start
// of the flash and starts the program whose vector table the image vector table names.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "cpu/machine.h"
#include "hw/hw_seam.h"

namespace sim {

// The program the boot header names: its vector table in the flash, the initial main stack
// pointer (word 0) and the reset handler (word 1).
struct BootEntry {
  std::uint32_t vector_table;
  std::uint32_t stack_pointer;
  std::uint32_t reset;
};

// Checks the configuration block and the image vector table in the simulated flash. Reports a
// fault and returns nothing if the flash holds no bootable image.
std::optional<BootEntry> read_boot_header(Machine& machine);

// Reads the boot header, loads the main stack pointer and runs the reset handler of the
// program whose table lies at its entry. Reports a fault if the flash holds no bootable image.
void boot_from_flash(Machine& machine, const std::vector<const hw::HostProgram*>& programs);

}  // namespace sim
