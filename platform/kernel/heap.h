// The kernel heap: configTOTAL_HEAP_SIZE bytes in the static array ucHeap, first fit over a free
// list kept in address order, freed blocks merged with free neighbours. Blocks are 8-byte
// aligned and carry an 8-byte header; a block is split only when more than 16 bytes would remain.
#pragma once

#include <cstddef>

#include "kernel/kernel.h"

// nullptr when no free block is large enough (or for a request of 0 bytes).
void* pvPortMalloc(std::size_t size);
void vPortFree(void* block);
std::size_t xPortGetFreeHeapSize();
std::size_t xPortGetMinimumEverFreeHeapSize();
