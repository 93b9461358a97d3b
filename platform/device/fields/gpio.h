// General-purpose I/O ports GPIO1..GPIO5: base addresses and register fields (masks, shifts, field
// functions), constants only, so that code which decodes register values shares them without the
// register types.
#pragma once

#include <cstdint>

inline constexpr std::uint32_t GPIO1_BASE = 0x401B8000u;
inline constexpr std::uint32_t GPIO2_BASE = 0x401BC000u;
inline constexpr std::uint32_t GPIO3_BASE = 0x401C0000u;
inline constexpr std::uint32_t GPIO4_BASE = 0x401C4000u;
inline constexpr std::uint32_t GPIO5_BASE = 0x400C0000u;
