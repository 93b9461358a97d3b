// Thumb code in the chip's memories, as the simulator walks it: halfword by halfword, each
// instruction 16 or 32 bits long as its first halfword says.
#pragma once

#include <cstdint>
#include <cstring>

#include "arm/target_memory.h"

namespace sim {

inline std::uint16_t halfword_at(std::uint32_t address) {
  std::uint16_t value;
  std::memcpy(&value, TargetMemory::host(address), sizeof value);
  return value;
}

inline bool wide(std::uint16_t first_halfword) { return (first_halfword >> 11) >= 0x1Du; }

// The instructions in the straight run of code [address, address + bytes).
inline std::uint32_t thumb_instructions(std::uint32_t address, std::uint32_t bytes) {
  std::uint32_t count = 0;
  for (std::uint32_t at = 0; at + 1 < bytes; ++count) at += wide(halfword_at(address + at)) ? 4u : 2u;
  return count;
}

}  // namespace sim
