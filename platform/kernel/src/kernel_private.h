// What the kernel's parts (tasks, queue, timers) share with one another and with the ports.
#pragma once

#include <cstddef>

#include "kernel/port/port.h"
#include "kernel/src/list.h"
#include "kernel/task.h"

struct KernelTask {
  void* volatile context;  // the port's context word; first, where the switch code finds it
  kernel::Link state;      // on a ready list or the delayed list
  kernel::Link event;      // on a queue's list of waiting tasks
  TickType_t wake;         // the tick that ends the delay, while on the delayed list
  std::uint8_t priority;
  bool ready;
  KernelTask* next_created;
  std::uint32_t run_time;
  char name[configMAX_TASK_NAME_LEN];
};

namespace kernel {

// The header of a block of the kernel heap; the block's bytes follow it.
struct BlockHeader {
  std::uint32_t next;  // offset of the next free block, while free
  std::uint32_t size;  // bytes of the whole block, header included
};
inline constexpr std::uint32_t kBlockAllocated = 0x80000000u;  // in `size`: the block is in use

// Asserts that the caller holds kernel interrupts masked.
inline void assert_masked() { configASSERT(port_interrupts_masked()); }

bool scheduler_running();

// Moves the running task from its ready list to `waiters` (ordered by priority) and, unless
// `ticks` is portMAX_DELAY, to the delayed list for `ticks` ticks; requests the switch, which
// happens when the caller leaves its critical section.
// Precondition: one critical section held, scheduler running.
void block_running_task(List& waiters, TickType_t ticks);

// Readies the first task of `waiters` (which must not be empty); requests a switch when it
// outranks the running task. Precondition: kernel interrupts masked.
void wake_first_waiter(List& waiters);

// Creates the timer service task (and its queue, if no timer did); pdFAIL without heap room.
BaseType_t create_timer_service();

void timers_test_reset();
void heap_test_reset();

}  // namespace kernel
