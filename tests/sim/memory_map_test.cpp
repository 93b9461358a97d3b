// The chip's memories at their real addresses, and the reports for firmware accesses that the
// map refuses. Built without AddressSanitizer, whose shadow memory covers these addresses.
#include <gtest/gtest.h>

#include <cstring>

#include "board.h"
#include "memory_map.h"

namespace {

volatile std::uint32_t* word_at(std::uint32_t address) {
  return reinterpret_cast<volatile std::uint32_t*>(std::uintptr_t{address});
}

class MemoryMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(memory_.map(error)) << error;
    memory_.install_fault_trap();
  }
  sim::Board board_;
  sim::MemoryMap memory_;
};

TEST_F(MemoryMapTest, EveryMemoryIsUsableAtItsAddress) {
  for (const sim::MemoryRegion& r : {sim::kDtcm, sim::kOcram, sim::kFlash, sim::kSdram}) {
    *word_at(r.base) = 0x11223344u;
    *word_at(r.base + r.size - 4) = 0x55667788u;
    EXPECT_EQ(*word_at(r.base), 0x11223344u) << r.name;
    EXPECT_EQ(*word_at(r.base + r.size - 4), 0x55667788u) << r.name;
  }
}

TEST_F(MemoryMapTest, RefusedAndUnmappedAccessesAreReportedWithTheAddress) {
  memory_.set_access(sim::kSdram, sim::MemoryMap::Access::None, "the SDRAM controller is not set up yet");
  EXPECT_EXIT(*word_at(0x80000010u) = 1u, ::testing::ExitedWithCode(sim::kExitFault),
              "memory access to 0x80000010: SDRAM is not accessible \\(the SDRAM controller is not set up yet\\)");
  memory_.set_access(sim::kFlash, sim::MemoryMap::Access::ReadOnly);
  EXPECT_EQ(*word_at(0x60000000u), 0u);
  EXPECT_EXIT(*word_at(0x60000000u) = 1u, ::testing::ExitedWithCode(sim::kExitFault),
              "memory access to 0x60000000: flash is read-only");
  EXPECT_EXIT((void)*word_at(0x20100000u), ::testing::ExitedWithCode(sim::kExitFault),
              "memory access to 0x20100000: no memory of the chip is mapped there");
}

TEST(MemoryMap, ARangeAlreadyTakenIsExplained) {
  sim::MemoryMap first;
  std::string error;
  ASSERT_TRUE(first.map(error)) << error;
  sim::MemoryMap second;
  EXPECT_FALSE(second.map(error));
  EXPECT_NE(error.find("cannot map DTCM at 0x20000000"), std::string::npos) << error;
}

}  // namespace
