// The kernel heap. Block headers hold 32-bit offsets into the heap rather than pointers, so a
// header is 8 bytes and the heap lays out blocks the same way in the host build as on the target.
#include "kernel/heap.h"

#include "kernel/src/kernel_private.h"

// ---- local definitions ----------------------------------------------------------------------

namespace {

constexpr std::uint32_t kHeapSize = configTOTAL_HEAP_SIZE;
constexpr std::uint32_t kAlignment = 8;
constexpr std::uint32_t kMinimumRemainder = 16;    // split only when more would remain
constexpr std::uint32_t kEnd = kHeapSize;          // `next` of the last free block

using kernel::BlockHeader;
using kernel::kBlockAllocated;

static_assert(kHeapSize % kAlignment == 0 && kHeapSize < kBlockAllocated);
static_assert(sizeof(BlockHeader) == 8);

// ---- variables ------------------------------------------------------------------------------

alignas(kAlignment) std::uint8_t ucHeap[kHeapSize];
BlockHeader s_start{kEnd, 0};  // the free list's head, before the first free block
bool s_initialised = false;
std::size_t s_freeBytes = 0;
std::size_t s_minimumEverFree = 0;

// ---- local functions ------------------------------------------------------------------------

BlockHeader* at(std::uint32_t offset) { return reinterpret_cast<BlockHeader*>(ucHeap + offset); }
std::uint32_t offset_of(const BlockHeader* block) {
  return static_cast<std::uint32_t>(reinterpret_cast<const std::uint8_t*>(block) - ucHeap);
}
BlockHeader* next_free(const BlockHeader* block) { return block->next == kEnd ? nullptr : at(block->next); }

void initialise() {
  *at(0) = BlockHeader{kEnd, kHeapSize};
  s_start.next = 0;
  s_freeBytes = s_minimumEverFree = kHeapSize;
  s_initialised = true;
}

// Links a free block into the address-ordered list, merged with a free neighbour on either side.
void insert_free(BlockHeader* block) {
  BlockHeader* before = &s_start;
  while (before->next < offset_of(block)) before = at(before->next);
  if (before != &s_start && offset_of(before) + before->size == offset_of(block)) {
    before->size += block->size;
    block = before;
  } else {
    block->next = before->next;
    before->next = offset_of(block);
  }
  BlockHeader* after = next_free(block);
  if (after != nullptr && offset_of(block) + block->size == offset_of(after)) {
    block->size += after->size;
    block->next = after->next;
  }
}

}  // namespace

// ---- exported functions ---------------------------------------------------------------------

void* pvPortMalloc(std::size_t size) {
  if (size == 0 || size > kHeapSize) return nullptr;
  const auto wanted = static_cast<std::uint32_t>((size + sizeof(BlockHeader) + kAlignment - 1) & ~std::size_t{kAlignment - 1});
  void* result = nullptr;
  taskENTER_CRITICAL();
  if (!s_initialised) initialise();
  BlockHeader* before = &s_start;
  for (BlockHeader* block = next_free(before); block != nullptr; before = block, block = next_free(block)) {
    if (block->size < wanted) continue;
    if (block->size - wanted > kMinimumRemainder) {
      BlockHeader* rest = at(offset_of(block) + wanted);
      *rest = BlockHeader{block->next, block->size - wanted};
      block->next = offset_of(rest);
      block->size = wanted;
    }
    before->next = block->next;
    s_freeBytes -= block->size;
    if (s_freeBytes < s_minimumEverFree) s_minimumEverFree = s_freeBytes;
    block->size |= kBlockAllocated;
    result = block + 1;
    break;
  }
  taskEXIT_CRITICAL();
  return result;
}

void vPortFree(void* pointer) {
  if (pointer == nullptr) return;
  BlockHeader* block = static_cast<BlockHeader*>(pointer) - 1;
  configASSERT((block->size & kBlockAllocated) != 0);
  taskENTER_CRITICAL();
  block->size &= ~kBlockAllocated;
  s_freeBytes += block->size;
  insert_free(block);
  taskEXIT_CRITICAL();
}

std::size_t xPortGetFreeHeapSize() { return s_initialised ? s_freeBytes : kHeapSize; }

std::size_t xPortGetMinimumEverFreeHeapSize() { return s_initialised ? s_minimumEverFree : kHeapSize; }

namespace kernel {

void heap_test_reset() { s_initialised = false; }

}  // namespace kernel
