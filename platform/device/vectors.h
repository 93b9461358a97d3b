// Declarations for building a vector table: the shared handlers, one stub per interrupt request
// in vector order, and the table's element type.
#pragma once

#include "device/irq.h"
#include "device/irq_list.h"
#include "device/vector_table.h"

using Vector = void (*)();

extern "C" {
void ResetISR();
void NMI_Handler();
void HardFault_Handler();
void IntDefaultHandler();
void SVC_Handler();
void PendSV_Handler();
void SysTick_Handler();
#define DECLARE_IRQ_HANDLER(name) void name##_IRQHandler();
RT1052_INTERRUPTS(DECLARE_IRQ_HANDLER)
#undef DECLARE_IRQ_HANDLER
}

// The 16 system slots of a vector table: stack pointer, reset, NMI, HardFault, then the
// supervisor call, PendSV and SysTick handlers of the program; the fault slots without a
// handler hold 0.
#define VECTOR_TABLE_SYSTEM(svc, pendsv, systick)                                                     \
  VECTOR_TABLE_STACK_TOP, ResetISR, NMI_Handler, HardFault_Handler, nullptr, nullptr, nullptr, nullptr, \
      nullptr, nullptr, nullptr, svc, nullptr, nullptr, pendsv, systick,

// The 152 interrupt slots of a vector table, request 0 first.
#define VECTOR_TABLE_INTERRUPTS_ENTRY(name) name##_IRQHandler,
#define VECTOR_TABLE_INTERRUPTS RT1052_INTERRUPTS(VECTOR_TABLE_INTERRUPTS_ENTRY)
