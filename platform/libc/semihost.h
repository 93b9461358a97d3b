// Requests to the debugger over semihosting: the operation number and its parameter, as the
// debugger receives them in r0 and r1; the result is what it returns in r0.
#pragma once

#include <cstdint>

inline constexpr std::uint32_t SYS_WRITE0 = 0x04u;  // parameter: a zero-terminated text
inline constexpr std::uint32_t SYS_EXIT = 0x18u;    // parameter: the reason code
inline constexpr std::uint32_t ADP_Stopped_ApplicationExit = 0x20026u;

std::uint32_t semihost_call(std::uint32_t operation, std::uintptr_t parameter);
