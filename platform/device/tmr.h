// Quad timers TMR1..TMR4: four 16-bit counter channels each, 0x20 apart. ENBL, one enable bit
// per channel, exists only in channel 0's slot.
#pragma once

#include <cstddef>

#include "device/fields/tmr.h"
#include "hw/reg.h"

struct TMR_Channel_Type {
  reg16 COMP1;  // 0x00
  reg16 COMP2;
  reg16 CAPT;
  reg16 LOAD;
  reg16 HOLD;  // 0x08
  reg16 CNTR;
  reg16 CTRL;
  reg16 SCTRL;
  reg16 CMPLD1;  // 0x10
  reg16 CMPLD2;
  reg16 CSCTRL;
  reg16 FILT;
  reg16 DMA;  // 0x18
  reg16 RESERVED0[2];
  reg16 ENBL;  // 0x1E
};

struct TMR_Type {
  TMR_Channel_Type CHANNEL[4];
};

#define TMR1 (reinterpret_cast<TMR_Type*>(TMR1_BASE))
#define TMR2 (reinterpret_cast<TMR_Type*>(TMR2_BASE))
#define TMR3 (reinterpret_cast<TMR_Type*>(TMR3_BASE))
#define TMR4 (reinterpret_cast<TMR_Type*>(TMR4_BASE))

static_assert(offsetof(TMR_Channel_Type, CTRL) == 0x0C && offsetof(TMR_Channel_Type, CSCTRL) == 0x14);
static_assert(offsetof(TMR_Channel_Type, ENBL) == 0x1E && offsetof(TMR_Type, CHANNEL[1]) == 0x20);
static_assert(sizeof(TMR_Type) == 0x80);
