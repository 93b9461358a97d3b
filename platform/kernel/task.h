// Tasks, the scheduler, delays, the tick count and critical sections.
#pragma once

#include "kernel/kernel.h"

// Creates a task whose stack (in words) and control block come from the kernel heap. A priority
// of configMAX_PRIORITIES or more is lowered to the highest one; the name keeps at most
// configMAX_TASK_NAME_LEN - 1 characters. pdFAIL when the heap has no room.
BaseType_t xTaskCreate(TaskFunction_t code, const char* name, std::uint32_t stackDepth, void* parameter,
                       UBaseType_t priority, TaskHandle_t* createdTask);

// Creates "IDLE" and "Tmr Svc", starts the tick and runs the highest-priority ready task.
// Never returns on the target.
void vTaskStartScheduler();

// Blocks the calling task until the `ticks`-th tick interrupt after the call; 0 only yields.
void vTaskDelay(TickType_t ticks);

TickType_t xTaskGetTickCount();

// Run-time statistics: the tasks in the order of their creation (nullptr starts the walk and
// ends it), their names and the run-time clock counts charged to each.
TaskHandle_t xTaskGetNext(TaskHandle_t previous);
const char* pcTaskGetName(TaskHandle_t task);
std::uint32_t ulTaskGetRunTimeCounter(TaskHandle_t task);

// Critical sections mask every interrupt at or below configMAX_SYSCALL_INTERRUPT_PRIORITY and
// nest. Until the first task runs the nesting count is not zero, so the mask that the first
// kernel call raises stays raised until then.
extern "C" void vPortEnterCritical();
extern "C" void vPortExitCritical();
// Requests a context switch; it happens as soon as no critical section holds it off.
extern "C" void vPortYield();

#define taskENTER_CRITICAL() vPortEnterCritical()
#define taskEXIT_CRITICAL() vPortExitCritical()
#define taskYIELD() vPortYield()
