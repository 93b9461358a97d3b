// Watchdogs WDOG1 and WDOG2 (16-bit registers).
#pragma once

#include <cstddef>

#include "device/fields/wdog.h"
#include "hw/reg.h"

struct WDOG_Type {
  reg16 WCR;  // 0x0
  reg16 WSR;
  reg16 WRSR;  // read-only
  reg16 WICR;
  reg16 WMCR;  // 0x8
};

#define WDOG1 (reinterpret_cast<WDOG_Type*>(WDOG1_BASE))
#define WDOG2 (reinterpret_cast<WDOG_Type*>(WDOG2_BASE))

static_assert(offsetof(WDOG_Type, WMCR) == 0x8);
