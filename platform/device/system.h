// The device's system clock variable: the core clock in Hz as the running program sets it.
#pragma once

#include <cstdint>

extern "C" std::uint32_t SystemCoreClock;
