// The register at a given address, for drivers that carry register addresses as data (pin
// selectors, packed clock-field codes). The address must be that of a register of the chip.
#pragma once

#include <cstdint>

#include "hw/reg.h"

inline reg32& reg32_at(std::uint32_t address) {
  return *reinterpret_cast<reg32*>(static_cast<std::uintptr_t>(address));
}
