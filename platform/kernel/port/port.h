// The port contract: what the portable kernel needs from a port and what it offers one.
//
// Two ports implement it: cm7 on the Cortex-M7 and host on the simulator's model of that core.
// Both run on the same core registers, so the parts that only program registers (critical
// sections on BASEPRI, the yield request, the core set-up of the scheduler start and the tick
// handler) are shared, in cortex_m.cpp; each port adds the context handling.
#pragma once

#include "kernel/kernel.h"

struct KernelTask;

// ---- offered by the kernel ------------------------------------------------------------------

// The running task. Its first member is the port's context word (see vPortInitContext).
extern "C" KernelTask* volatile pxCurrentTCB;

// Charges the run time of the task switched out and makes the next task current.
// Precondition: kernel interrupts masked, called from the context-switch handler.
extern "C" void vTaskSwitchContext();

// Counts one tick and wakes the tasks whose delay ends at it; pdTRUE when one of them should
// run now. Precondition: kernel interrupts masked, called from the tick handler.
extern "C" BaseType_t xTaskIncrementTick();

// ---- shared by both ports (cortex_m.cpp) ----------------------------------------------------

namespace kernel {

// Raises BASEPRI to configMAX_SYSCALL_INTERRUPT_PRIORITY, without nesting.
void port_mask_interrupts();
bool port_interrupts_masked();

// The scheduler start's core set-up: probes the implemented priority bits through the first
// interrupt's priority byte (restored at once), puts PendSV and SysTick at
// configKERNEL_INTERRUPT_PRIORITY, starts SysTick at configTICK_RATE_HZ, enables the FPU again
// with automatic and lazy state saving, and zeroes the critical nesting for the first task.
// Precondition: kernel interrupts masked.
void port_prepare_first_task();

// Test hook: the critical nesting count as at reset.
void port_test_reset();

}  // namespace kernel

// The tick interrupt (SysTick, at configKERNEL_INTERRUPT_PRIORITY).
extern "C" void xPortSysTickHandler();

// The context-switch handler's choice of the next task: vTaskSwitchContext with kernel
// interrupts masked around it. Precondition: called from PendSV.
extern "C" void vPortSwitchContextMasked();

// ---- implemented by each port ---------------------------------------------------------------

// Prepares a new task to start at `code(parameter)` and returns its context word. The target
// builds an exception frame on the task's stack (whose top is `stackTop`) and returns the saved
// stack pointer; the host keeps its own fibre and returns its handle.
void* vPortInitContext(StackType_t* stackTop, TaskFunction_t code, void* parameter, const char* name);

// Hands the core over to pxCurrentTCB after port_prepare_first_task. Never returns on the
// target; on the host it returns when a test ends the run.
void vPortStartScheduler();

// The idle task's wait for the next event, between its checks.
void vPortIdleWait();

// SVCall starts the first task; PendSV (at configKERNEL_INTERRUPT_PRIORITY) switches tasks.
extern "C" void vPortSVCHandler();
extern "C" void xPortPendSVHandler();
