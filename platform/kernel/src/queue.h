// A queue of fixed-size items copied in and out, with tasks waiting on either side in priority
// order. The kernel uses it for the timer service task's commands.
#pragma once

#include "kernel/src/kernel_private.h"

struct KernelQueue;

namespace kernel {

// One heap block holds the queue and its storage; nullptr without heap room.
KernelQueue* queue_create(UBaseType_t length, UBaseType_t itemSize, const char* name);

// Copies `item` in, waiting up to `ticksToWait` for room once the scheduler runs.
bool queue_send(KernelQueue* queue, const void* item, TickType_t ticksToWait);

// Copies the oldest item out, waiting until `timeout` ticks after the tick `since` at the
// latest (portMAX_DELAY: for ever). Counting from a given tick lets a caller wait for an
// absolute deadline even when ticks pass before it gets here.
bool queue_receive(KernelQueue* queue, void* item, TickType_t since, TickType_t timeout);

}  // namespace kernel
