// The RTWDOG watchdog (WDOG3): 32-bit registers of which the low 16 bits are used.
#pragma once

#include <cstddef>

#include "device/fields/rtwdog.h"
#include "hw/reg.h"

struct RTWDOG_Type {
  reg32 CS;  // 0x0
  reg32 CNT;
  reg32 TOVAL;
  reg32 WIN;  // 0xC
};

#define RTWDOG (reinterpret_cast<RTWDOG_Type*>(RTWDOG_BASE))

static_assert(offsetof(RTWDOG_Type, WIN) == 0xC);
