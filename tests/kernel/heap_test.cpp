// The kernel heap: 8-byte headers and alignment, first fit in address order, the split rule,
// merging of freed neighbours, failures, and the free-space figures.
#include "kernel_fixture.h"

namespace kernel_test {
namespace {

constexpr std::size_t kHeap = configTOTAL_HEAP_SIZE;

// A size of 0 frees the slot; on a slot that is already empty it calls pvPortMalloc(0) instead,
// which the failure case expects to return nullptr.
struct Step {
  int slot;          // which pointer the step allocates into or frees
  std::size_t size;  // 0: free the slot
};

struct HeapCase {
  const char* name;
  std::vector<Step> steps;
  std::vector<long> offsets;  // of each allocation from the first one's; -1: nullptr
  std::size_t freeAtEnd;
};

TEST_F(KernelTest, HeapPlacesBlocksFirstFitAndSplitsAndMerges) {
  // Each block takes the request rounded up to 8 plus an 8-byte header. In the first-fit case the
  // 80-byte request needs 88, so it skips the freed 48-byte block at 0 and lands in the freed
  // 112-byte block at 64. The later 24-byte request needs 32 and takes the block at 0, where the
  // 16 bytes left over are not split off, so that block is charged as 48.
  const std::vector<HeapCase> cases = {
      {"8-byte header, sizes rounded up to 8",
       {{0, 1}, {1, 13}, {2, 16}, {3, 24}},
       {0, 16, 40, 64},
       kHeap - 16 - 24 - 24 - 32},
      {"first fit: the lowest free block that is large enough",
       {{0, 40}, {1, 8}, {2, 100}, {3, 8}, {0, 0}, {2, 0}, {4, 80}, {5, 24}},
       {0, 48, 64, 176, 64, 0},
       kHeap - 16 - 16 - 88 - 48},
      {"split when more than 16 bytes remain, not when 16 or fewer",
       {{0, 40}, {1, 8}, {0, 0}, {2, 16}, {3, 8}, {1, 0}, {4, 24}},
       {0, 48, 0, 24, 48},
       kHeap - 24 - 24 - 32},
      {"exactly 16 bytes left over stay with the block",
       {{0, 40}, {1, 8}, {0, 0}, {2, 24}},
       {0, 48, 0},
       kHeap - 48 - 16},
      {"freed neighbours merge on both sides",
       {{0, 24}, {1, 24}, {2, 24}, {3, 8}, {0, 0}, {2, 0}, {1, 0}, {4, 88}},
       {0, 32, 64, 96, 0},
       kHeap - 16 - 96},
      {"failures return nullptr and change nothing",
       {{0, 0x10000}, {1, 0}, {2, 0xFFF8}, {3, 1}},
       {-1, -1, 0, -1},
       0},
  };
  for (const HeapCase& c : cases) {
    SCOPED_TRACE(c.name);
    reset_kernel();
    void* slots[8] = {};
    std::vector<long> offsets;
    const std::uint8_t* base = nullptr;
    for (const Step& s : c.steps) {
      if (s.size == 0 && slots[s.slot] != nullptr) {
        vPortFree(slots[s.slot]);
        slots[s.slot] = nullptr;
        continue;
      }
      void* p = pvPortMalloc(s.size);
      slots[s.slot] = p;
      // Offsets count from the first allocation that succeeds, which in the failure case is the
      // third step.
      if (p != nullptr && base == nullptr) base = static_cast<std::uint8_t*>(p);
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % 8, 0u);
      // Frees push no offset, so each expected list has exactly one entry per allocating step.
      offsets.push_back(p == nullptr ? -1 : static_cast<std::uint8_t*>(p) - base);
    }
    EXPECT_EQ(offsets, c.offsets);
    EXPECT_EQ(xPortGetFreeHeapSize(), c.freeAtEnd);
  }
}

TEST_F(KernelTest, MinimumEverFreeKeepsTheLowestPoint) {
  EXPECT_EQ(xPortGetFreeHeapSize(), kHeap);
  void* a = pvPortMalloc(1000);
  void* b = pvPortMalloc(2000);
  vPortFree(a);
  vPortFree(b);
  EXPECT_EQ(xPortGetFreeHeapSize(), kHeap);
  // Each request takes 8 more for its header, and the minimum keeps the low point reached while
  // both blocks were live.
  EXPECT_EQ(xPortGetMinimumEverFreeHeapSize(), kHeap - 1008 - 2008);
  // kHeap - 8 plus its header is the whole heap, and only a single merged block can supply that.
  EXPECT_NE(pvPortMalloc(kHeap - 8), nullptr);  // everything merged back into one block
}

TEST_F(KernelTest, FreeingABlockTwiceIsAKernelAssertion) {
  void* a = pvPortMalloc(8);
  vPortFree(a);
  EXPECT_EXIT(vPortFree(a), testing::ExitedWithCode(sim::kExitFault), "kernel assertion failed");
}

}  // namespace
}  // namespace kernel_test
