// The loader's final branch in the simulator: the simulator checks the stack pointer and entry
// against the copied image and starts the application there.
#pragma once

#include <cstdint>

#include "hw/hw_seam.h"

[[noreturn]] inline void enter_image(std::uint32_t stack_pointer, std::uint32_t entry) {
  hw::enter_image(stack_pointer, entry);
}
