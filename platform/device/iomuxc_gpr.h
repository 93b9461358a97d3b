// General-purpose registers of the pin multiplexer (IOMUXC_GPR): audio master-clock selectors,
// MQS, the ENET reference clock, quad-timer freezes and watchdog masks, among others.
#pragma once

#include <cstddef>

#include "device/fields/iomuxc_gpr.h"
#include "hw/reg.h"

struct IOMUXC_GPR_Type {
  reg32 GPR0;  // 0x00
  reg32 GPR1;
  reg32 GPR2;
  reg32 GPR3;
  reg32 GPR4;
  reg32 GPR5;
  reg32 GPR6;
  reg32 GPR7;
  reg32 GPR8;
  reg32 GPR9;
  reg32 GPR10;
  reg32 GPR11;
  reg32 GPR12;
  reg32 GPR13;
  reg32 GPR14;
  reg32 GPR15;
  reg32 GPR16;
  reg32 GPR17;
  reg32 GPR18;
  reg32 GPR19;
  reg32 GPR20;
  reg32 GPR21;
  reg32 GPR22;
  reg32 GPR23;
  reg32 GPR24;
  reg32 GPR25;
  reg32 GPR26;
  reg32 GPR27;
  reg32 GPR28;
  reg32 GPR29;
  reg32 GPR30;
  reg32 GPR31;
  reg32 GPR32;
  reg32 GPR33;
  reg32 GPR34;
};

#define IOMUXC_GPR (reinterpret_cast<IOMUXC_GPR_Type*>(IOMUXC_GPR_BASE))

static_assert(offsetof(IOMUXC_GPR_Type, GPR5) == 0x14 && offsetof(IOMUXC_GPR_Type, GPR34) == 0x88);
