// DC-DC converter (DCDC) that supplies VDD_SOC.
#pragma once

#include <cstddef>

#include "device/fields/dcdc.h"
#include "hw/reg.h"

struct DCDC_Type {
  reg32 REG0;
  reg32 REG1;
  reg32 REG2;
  reg32 REG3;
};

#define DCDC (reinterpret_cast<DCDC_Type*>(DCDC_BASE))

static_assert(offsetof(DCDC_Type, REG3) == 0x0C);
