// General-purpose I/O ports GPIO1..GPIO5: one bit per pin in each register; ICR1 and ICR2 hold
// two bits per pin (pins 0-15 and 16-31: 0 low level, 1 high level, 2 rising, 3 falling edge).
#pragma once

#include <cstddef>

#include "device/fields/gpio.h"
#include "hw/reg.h"

struct GPIO_Type {
  reg32 DR;  // 0x00
  reg32 GDIR;
  reg32 PSR;  // read-only
  reg32 ICR1;
  reg32 ICR2;  // 0x10
  reg32 IMR;
  reg32 ISR;  // write 1 to clear
  reg32 EDGE_SEL;
  reg32 RESERVED0[25];
  reg32 DR_SET;  // 0x84, write-only
  reg32 DR_CLEAR;
  reg32 DR_TOGGLE;
};

#define GPIO1 (reinterpret_cast<GPIO_Type*>(GPIO1_BASE))
#define GPIO2 (reinterpret_cast<GPIO_Type*>(GPIO2_BASE))
#define GPIO3 (reinterpret_cast<GPIO_Type*>(GPIO3_BASE))
#define GPIO4 (reinterpret_cast<GPIO_Type*>(GPIO4_BASE))
#define GPIO5 (reinterpret_cast<GPIO_Type*>(GPIO5_BASE))

static_assert(offsetof(GPIO_Type, EDGE_SEL) == 0x1C && offsetof(GPIO_Type, DR_SET) == 0x84);
static_assert(offsetof(GPIO_Type, DR_TOGGLE) == 0x8C);
