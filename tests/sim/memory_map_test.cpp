// The chip's memories at their real addresses, and the reports for firmware accesses that the
// map refuses. Built without AddressSanitizer, whose shadow memory covers these addresses.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "cpu/memory_map.h"
#include "models/board.h"

namespace {

// The pointer's numeric value is the chip address itself; dereferencing it is valid only because
// map() placed the memories at those host addresses.
volatile std::uint32_t* word_at(std::uint32_t address) {
  return reinterpret_cast<volatile std::uint32_t*>(std::uintptr_t{address});
}

class MemoryMapTest : public ::testing::Test {
 protected:
  // map() reports failure through its error text, which becomes the test's failure message; the
  // fault trap is installed only after mapping, so refused accesses then end the process with a
  // report.
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(memory_.map(error)) << error;
    memory_.install_fault_trap();
  }
  // Declared first, board_ is constructed before memory_ and destroyed after it.
  sim::Board board_;
  sim::MemoryMap memory_;
};

TEST_F(MemoryMapTest, EveryMemoryIsUsableAtItsAddress) {
  // Writing the first and the last aligned word, base + size - 4, checks that both the base and
  // the full size are mapped.
  for (const sim::MemoryRegion& r : {sim::kDtcm, sim::kOcram, sim::kFlash, sim::kSdram}) {
    *word_at(r.base) = 0x11223344u;
    *word_at(r.base + r.size - 4) = 0x55667788u;
    EXPECT_EQ(*word_at(r.base), 0x11223344u) << r.name;
    EXPECT_EQ(*word_at(r.base + r.size - 4), 0x55667788u) << r.name;
  }
}

TEST_F(MemoryMapTest, RefusedAndUnmappedAccessesAreReportedWithTheAddress) {
  // The reason given here appears in parentheses in the report; the expected text escapes them
  // because EXPECT_EXIT matches a regular expression.
  memory_.set_access(sim::kSdram, sim::MemoryMap::Access::None, "the SDRAM controller is not set up yet");
  EXPECT_EXIT(*word_at(0x80000010u) = 1u, ::testing::ExitedWithCode(sim::kExitFault),
              "memory access to 0x80000010: SDRAM is not accessible \\(the SDRAM controller is not set up yet\\)");
  memory_.set_access(sim::kFlash, sim::MemoryMap::Access::ReadOnly);
  // Reading read-only flash is allowed and reads 0 here; only the write below faults.
  EXPECT_EQ(*word_at(0x60000000u), 0u);
  EXPECT_EXIT(*word_at(0x60000000u) = 1u, ::testing::ExitedWithCode(sim::kExitFault),
              "memory access to 0x60000000: flash is read-only");
  EXPECT_EXIT((void)*word_at(0x20100000u), ::testing::ExitedWithCode(sim::kExitFault),
              "memory access to 0x20100000: no memory of the chip is mapped there");
}

// Signed so an offset can fall before the range, as -1 does, or be the sentinel.
struct WatchCase {
  const char* name;
  std::uint32_t start, bytes;  // the range watched
  std::int64_t offset;         // of the byte written, from the range's start; none when kNoWrite
  bool written;
};
constexpr std::int64_t kNoWrite = -1000;

// Worked number: the last case writes start + 0x2DCB, OCRAM base + 0x3FFF, the byte just before
// base + 0x4000. Each case re-arms the watch and first checks that it reports no write yet.
TEST_F(MemoryMapTest, AWatchedRangeTellsWhetherAWriteReachedIt) {
  // Three whole pages and parts of the pages on either side.
  const std::uint32_t start = sim::kOcram.base + 0x1234, bytes = 0x3100;
  // Whole pages only: nothing of the range shares a page.
  const std::uint32_t aligned = sim::kOcram.base + 0x8000, pages = 0x3000;
  // The whole pages come first, while the map has never kept edge bytes.
  const std::vector<WatchCase> cases = {
      {"whole pages, no write", aligned, pages, kNoWrite, false},
      {"whole pages, the first byte", aligned, pages, 0, true},
      {"whole pages, the last byte", aligned, pages, pages - 1, true},
      {"whole pages, the byte before", aligned, pages, -1, false},
      {"whole pages, the byte after", aligned, pages, pages, false},
      {"no write", start, bytes, kNoWrite, false},
      {"a whole page inside", start, bytes, 0x1800, true},
      {"the first byte, in a page shared with what lies before", start, bytes, 0, true},
      {"the last byte, in a page shared with what lies after", start, bytes, bytes - 1, true},
      {"the byte before, on the range's first page", start, bytes, -1, false},
      {"the byte after, on the range's last page", start, bytes, bytes, false},
      {"the last byte of a whole page", start, bytes, 0x2DCB, true},
  };
  for (const WatchCase& c : cases) {
    SCOPED_TRACE(c.name);
    memory_.watch_writes(c.start, c.bytes);
    EXPECT_FALSE(memory_.written_since_watch(c.start, c.bytes));
    if (c.offset != kNoWrite) {
      auto* byte = reinterpret_cast<volatile std::uint8_t*>(std::intptr_t{c.start} + c.offset);
      const std::uint8_t before = *byte;
      *byte = static_cast<std::uint8_t>(before + 1);
      EXPECT_EQ(*byte, static_cast<std::uint8_t>(before + 1)) << "the write went through";
    }
    EXPECT_EQ(memory_.written_since_watch(c.start, c.bytes), c.written);
  }
  // Each of the following answers true although nothing is written after re-arming: a different
  // range, an access change to the memory, read-only memory, and a range running past the memory's
  // end.
  memory_.watch_writes(start, bytes);
  EXPECT_TRUE(memory_.written_since_watch(start + 4, bytes)) << "another range";
  memory_.set_access(sim::kOcram, sim::MemoryMap::Access::ReadWrite);
  EXPECT_TRUE(memory_.written_since_watch(start, bytes)) << "the memory's access set again";
  memory_.set_access(sim::kFlash, sim::MemoryMap::Access::ReadOnly);
  memory_.watch_writes(sim::kFlash.base, bytes);
  EXPECT_TRUE(memory_.written_since_watch(sim::kFlash.base, bytes)) << "read-only memory is not watched";
  memory_.watch_writes(sim::kOcram.base + sim::kOcram.size - 4, 8);
  EXPECT_TRUE(memory_.written_since_watch(sim::kOcram.base + sim::kOcram.size - 4, 8)) << "a range past the memory";
}

// Without the fixture, only `first` holds the chip's addresses, so the second map must fail on
// them and name the region it could not place.
TEST(MemoryMap, ARangeAlreadyTakenIsExplained) {
  sim::MemoryMap first;
  std::string error;
  ASSERT_TRUE(first.map(error)) << error;
  sim::MemoryMap second;
  EXPECT_FALSE(second.map(error));
  EXPECT_NE(error.find("cannot map DTCM at 0x20000000"), std::string::npos) << error;
}

}  // namespace
