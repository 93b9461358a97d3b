// TMR4 counting the IP bus clock: compare and rollover flags at the counts they fall on, the
// reload of LENGTH, flags that clear by writing 0, the interrupt line, and 16-bit registers.
#include <cmath>

#include "support/board_fixture.h"

namespace {

constexpr std::uint32_t kTmr4 = 0x401E8000u;
constexpr std::uint32_t COMP1 = 0x00, COMP2 = 0x02, LOAD = 0x06, CNTR = 0x0A, CTRL = 0x0C, SCTRL = 0x0E,
                        CSCTRL = 0x14, ENBL = 0x1E;
constexpr std::uint16_t kTcf = 1u << 15, kTof = 1u << 13, kTcfie = 1u << 14, kTcf1 = 1u << 4, kTcf2 = 1u << 5;
constexpr std::uint16_t kLength = 1u << 5;
constexpr std::uint16_t kCountIpgDividedBy2 = 1u << 13 | 9u << 9;  // CM 1, PCS 9
constexpr int kTmr4Irq = 136;

class TmrTest : public board_fixture::ModelTest {
 protected:
  std::uint16_t read16(std::uint32_t offset) {
    return static_cast<std::uint16_t>(board.machine().read(kTmr4 + offset, 16));
  }
  void write16(std::uint32_t offset, std::uint16_t value) { board.machine().write(kTmr4 + offset, 16, value); }
  // Virtual time of `counts` counts of the divided IP bus clock.
  sim::Cycles counts(std::uint64_t n) {
    const double ipg_hz = board.ccm().root_hz(sim::ClockRoot::Ipg);
    return static_cast<sim::Cycles>(static_cast<double>(n * 2 * sim::kCoreClockHz) / ipg_hz);
  }
};

TEST_F(TmrTest, CompareRolloverAndReload) {
  struct Case {
    const char* name;
    std::uint16_t comp1, comp2, load, start, ctrl;
    std::uint64_t after;  // counts from the start
    std::uint16_t sctrl_flags, csctrl_flags, counter;
  };
  const Case cases[] = {
      {"LENGTH reloads on the count into COMP1", 100, 0, 7, 0, kLength, 100, kTcf, kTcf1, 7},
      {"and counts on from LOAD", 100, 0, 7, 0, kLength, 150, kTcf, kTcf1, 57},
      {"without LENGTH it counts past COMP1", 100, 0, 7, 0, 0, 150, kTcf, kTcf1, 150},
      {"COMP2 on the way", 100, 40, 0, 0, kLength, 50, 0, kTcf2, 50},
      {"rollover above COMP1", 16, 0, 0, 0xFFF0, kLength, 16, kTof, kTcf2, 0},
      {"then COMP1", 16, 0, 0, 0xFFF0, kLength, 32, kTcf | kTof, kTcf1 | kTcf2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write16(CTRL, 0);
    write16(SCTRL, 0);
    write16(CSCTRL, 0);
    write16(COMP1, c.comp1);
    write16(COMP2, c.comp2);
    write16(LOAD, c.load);
    write16(CNTR, c.start);
    write16(CTRL, kCountIpgDividedBy2 | c.ctrl);
    const sim::Cycles started = now() - sim::kRegisterAccessCycles;
    board.machine().scheduler().advance_to(started + counts(c.after));
    EXPECT_EQ(read16(SCTRL) & (kTcf | kTof), c.sctrl_flags);
    EXPECT_EQ(read16(CSCTRL) & (kTcf1 | kTcf2), c.csctrl_flags);
    EXPECT_EQ(board.tmr4().counter(0), c.counter);
  }
  EXPECT_TRUE(faults.empty());
}

// After about seven minutes of counting, the count times the core clock no longer fits 64 bits:
// the counter keeps counting on the same clocks across that point.
TEST_F(TmrTest, TheCounterKeepsItsClocksPastTheReachOf64BitProducts) {
  using Wide = unsigned __int128;
  const std::uint64_t rate = static_cast<std::uint64_t>(std::llround(board.ccm().root_hz(sim::ClockRoot::Ipg))) >> 1;
  // The clock of the n-th count: the first at or after n counts.
  const auto clock_of = [rate](std::uint64_t n) {
    return static_cast<sim::Cycles>((Wide{n} * sim::kCoreClockHz + rate - 1) / rate);
  };
  const std::uint64_t limit = ~std::uint64_t{0} / sim::kCoreClockHz;  // the last count whose product fits
  const std::uint64_t wrap = (limit / 0x10000 + 1) * 0x10000;           // the first rollover past it
  struct Case {
    const char* name;
    std::uint64_t count;
    sim::Cycles extra;  // clocks after that count's
  };
  const Case cases[] = {
      {"the count before the limit", limit - 1, 0},
      {"the limit", limit, 0},
      {"half-way to the next count", limit, (clock_of(limit + 1) - clock_of(limit)) / 2},
      {"one clock before the next", limit, clock_of(limit + 1) - clock_of(limit) - 1},
      {"the count past the limit", limit + 1, 0},
      {"the rollover after it", wrap, 0},
      {"one count later", wrap + 1, 0},
  };
  write16(COMP1, 0xFFFF);
  write16(COMP2, 0xFFFF);
  write16(CTRL, kCountIpgDividedBy2);
  const sim::Cycles started = now() - sim::kRegisterAccessCycles;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    board.machine().scheduler().advance_to(started + clock_of(c.count) + c.extra);
    EXPECT_EQ(board.tmr4().counter(0), static_cast<std::uint16_t>(c.count));
  }
  EXPECT_EQ(read16(SCTRL) & kTof, kTof);
  EXPECT_TRUE(faults.empty());
}

TEST_F(TmrTest, FlagsClearByWritingZeroAndDriveTheLine) {
  write16(COMP1, 10);
  write16(SCTRL, kTcfie);
  write16(CTRL, kCountIpgDividedBy2 | kLength);
  advance(counts(10));
  EXPECT_TRUE(board_fixture::line_high(board, kTmr4Irq));
  write16(SCTRL, kTcf | kTcfie);  // a 1 keeps the flag
  EXPECT_EQ(read16(SCTRL), kTcf | kTcfie);
  EXPECT_TRUE(board_fixture::line_high(board, kTmr4Irq));
  write16(SCTRL, kTcfie);
  EXPECT_EQ(read16(SCTRL), kTcfie);
  EXPECT_FALSE(board_fixture::line_high(board, kTmr4Irq));

  write16(ENBL, 0xE);  // channel 0 disabled: the counter holds
  const std::uint16_t held = board.tmr4().counter(0);
  advance(counts(25));
  EXPECT_EQ(board.tmr4().counter(0), held);
  EXPECT_EQ(read16(ENBL), 0xEu);
  EXPECT_TRUE(faults.empty());
}

// A change of the IP bus clock reaches a counting channel at once: the counts up to it stand and
// the rest come at the new rate, from the change on. A CCM write that leaves the clock as it was
// leaves the count alone, the part of a count gone by included.
TEST_F(TmrTest, ACountingChannelFollowsTheIpBusClock) {
  constexpr std::uint32_t kCbcdr = 0x400FC014u, kIpgPodf = 3u << 8, kCcgr2 = 0x400FC070u;
  // Core clocks a count lasts at IPG / 2.
  const auto count_cycles = [this] {
    return static_cast<sim::Cycles>(std::llround(2 * 600e6 / board.ccm().root_hz(sim::ClockRoot::Ipg)));
  };
  const struct {
    const char* name;
    std::uint32_t address, mask, value;
    bool changes;
  } kCases[] = {
      {"IPG_PODF from 4 to 2", kCbcdr, kIpgPodf, 1u << 8, true},
      {"IPG_PODF from 4 to 3", kCbcdr, kIpgPodf, 2u << 8, true},
      {"a clock gate", kCcgr2, 3u << 28, 0, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    modify(kCbcdr, kIpgPodf, 3u << 8);
    write16(CTRL, 0);
    write16(SCTRL, 0);
    write16(CNTR, 0);
    write16(COMP1, 1000);
    const sim::Cycles before = count_cycles();
    write16(CTRL, kCountIpgDividedBy2 | kLength);
    const sim::Cycles started = now() - sim::kRegisterAccessCycles;
    board.machine().scheduler().advance_to(started + 300 * before + before / 2);
    modify(c.address, c.mask, c.value);
    const sim::Cycles changed = now() - sim::kRegisterAccessCycles;
    EXPECT_EQ(board.tmr4().counter(0), 300);
    const sim::Cycles compare = c.changes ? changed + 700 * count_cycles() : started + 1000 * before;
    ASSERT_NE(count_cycles() == before, c.changes);
    board.machine().scheduler().advance_to(compare - 1);
    EXPECT_EQ(read16(SCTRL) & kTcf, 0);
    board.machine().scheduler().advance_to(compare);
    EXPECT_EQ(read16(SCTRL) & kTcf, kTcf);
  }
  EXPECT_TRUE(faults.empty());
}

TEST_F(TmrTest, AccessesAndModesOutsideTheModelAreReported) {
  read(kTmr4 + CTRL);                           // 32 bits
  write16(CTRL, 1u << 13 | 2u << 9);            // counting a pin
  write16(0x20 + ENBL, 0);                      // ENBL lives in channel 0's slot only
  ASSERT_EQ(faults.size(), 3u);
  EXPECT_NE(faults[0].find("32-bit access"), std::string::npos) << faults[0];
  EXPECT_NE(faults[1].find("TMR4 channel 0: CTRL 0x00002400 selects a way of counting that is not modelled"),
            std::string::npos)
      << faults[1];
  EXPECT_NE(faults[2].find("no register"), std::string::npos) << faults[2];
}

}  // namespace
