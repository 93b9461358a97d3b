// The program's core-clock variable, which the device start-up defines in the real programs;
// its initial value is the start-up's default.
#include "device/system.h"

std::uint32_t SystemCoreClock = 528000000u;
