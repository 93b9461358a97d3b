// Exception and interrupt numbers of the i.MX RT1052 (negative: the core's own exceptions).
#pragma once

#include <cstdint>

#include "device/irq_list.h"

enum IRQn_Type : std::int16_t {
  NonMaskableInt_IRQn = -14,
  HardFault_IRQn = -13,
  MemoryManagement_IRQn = -12,
  BusFault_IRQn = -11,
  UsageFault_IRQn = -10,
  SVCall_IRQn = -5,
  DebugMonitor_IRQn = -4,
  PendSV_IRQn = -2,
  SysTick_IRQn = -1,

  // The interrupt requests count on from 0, in the list's order.
#define IRQN_ENTRY(name) name##_IRQn,
  RT1052_INTERRUPTS(IRQN_ENTRY)
#undef IRQN_ENTRY
};

inline constexpr int NUMBER_OF_INT_VECTORS = 168;  // 16 system slots and 152 interrupts

static_assert(DMA0_DMA16_IRQn == 0 && LCDIF_IRQn == 42 && SEMC_IRQn == 109 && TMR4_IRQn == 136);
static_assert(NUMBER_OF_INT_VECTORS == 16 + PWM4_FAULT_IRQn + 1);
