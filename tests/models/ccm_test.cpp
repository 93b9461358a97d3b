// The clock controller: reset state, the divider handshake, and the root clocks it derives.
#include "support/board_fixture.h"

namespace {

using board_fixture::ModelTest;
using sim::ClockRoot;

constexpr std::uint32_t kCcm = 0x400FC000u;
constexpr std::uint32_t CCR = kCcm + 0x00, CSR = kCcm + 0x08, CACRR = kCcm + 0x10, CBCDR = kCcm + 0x14,
                        CBCMR = kCcm + 0x18, CSCMR1 = kCcm + 0x1C, CSCMR2 = kCcm + 0x20, CSCDR1 = kCcm + 0x24,
                        CS1CDR = kCcm + 0x28, CDCDR = kCcm + 0x30, CSCDR2 = kCcm + 0x38, CDHIPR = kCcm + 0x48,
                        CCGR2 = kCcm + 0x70, CCGR3 = kCcm + 0x74, CMEOR = kCcm + 0x88;
constexpr std::uint32_t kAnalog = 0x400D8000u;

using CcmTest = ModelTest;

TEST_F(CcmTest, ResetValues) {
  const struct {
    std::uint32_t address, value;
  } kResets[] = {
      {CCR, 0x0401107Fu},   {CSR, 0x00000030u},  // COSC_READY: the crystal runs
      {CACRR, 0x00000001u}, {CBCDR, 0x000A8300u}, {CBCMR, 0x2DAE8324u}, {CSCMR1, 0x04900000u},
      {CDHIPR, 0u},         {CCGR2, 0xFC3FFFFFu}, {CCGR3, 0xFFFFFFCFu}, {CMEOR, 0xFFFFFFFFu},
  };
  for (const auto& r : kResets) EXPECT_EQ(read(r.address), r.value) << std::hex << r.address;
  write(CSR, 0);
  write(CDHIPR, 0xFFFFFFFFu);
  EXPECT_EQ(read(CSR), 0x30u);
  EXPECT_EQ(read(CDHIPR), 0u);
  EXPECT_EQ(board.ccm().gate(3, 2), 0u);  // the SEMC gate is off at reset
}

TEST_F(CcmTest, AChangedGuardedFieldIsBusyForTheHandshakeTime) {
  const struct {
    const char* field;
    std::uint32_t address, mask, value, busy;
  } kCases[] = {
      {"SEMC_PODF", CBCDR, 7u << 16, 1u << 16, 1u << 0},
      {"AHB_PODF", CBCDR, 7u << 10, 1u << 10, 1u << 1},
      {"PERIPH_CLK_SEL", CBCDR, 1u << 25, 1u << 25, 1u << 5},
      {"ARM_PODF", CACRR, 7u, 0u, 1u << 16},
      {"IPG_PODF (no handshake)", CBCDR, 3u << 8, 1u << 8, 0u},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.field);
    const sim::Cycles start = now();
    modify(c.address, c.mask, c.value);
    const sim::Cycles written = now() - sim::kRegisterAccessCycles;
    EXPECT_EQ(read(CDHIPR), c.busy);
    const sim::Cycles idle = poll(CDHIPR, 0xFFFFFFFFu, 0, 10 * sim::CcmModel::kHandshakeTime);
    ASSERT_NE(idle, sim::kNever);
    EXPECT_GE(idle - written, c.busy != 0 ? sim::CcmModel::kHandshakeTime : 0);
    EXPECT_LT(idle - start, 2 * sim::CcmModel::kHandshakeTime);
    modify(c.address, c.mask, c.value);  // the same value again: no handshake
    EXPECT_EQ(read(CDHIPR), 0u);
  }
}

TEST_F(CcmTest, RootClocksOfTheRunMode) {
  // Analog side: ARM PLL 1.2 GHz, SYS PLL 528 MHz with PFD0..3 = 32, 16, 29, 16.
  write(kAnalog + 0x000, 0x2064u);
  write(kAnalog + 0x030, 0x2001u);
  write(kAnalog + 0x050, 0);
  write(kAnalog + 0x060, 1);
  write(kAnalog + 0x100, 0x101D1020u);
  // Core and AHB on the 24 MHz oscillator through PERIPH_CLK2 first.
  modify(CBCMR, 3u << 12, 1u << 12);
  modify(CBCDR, 1u << 25, 1u << 25);
  EXPECT_DOUBLE_EQ(board.ccm().root_hz(ClockRoot::Core), 24e6);

  modify(CBCMR, 3u << 18 | 7u << 23, 3u << 18 | 5u << 23);  // PRE_PERIPH_CLK_SEL 3, LCDIF_PODF 5
  modify(CBCDR, 1u << 25 | 7u << 10 | 3u << 8 | 7u << 16 | 3u << 6, 3u << 8 | 1u << 16 | 1u << 6);
  modify(CACRR, 7u, 1u);
  modify(CSCMR1, 0x7Fu, 32u);                                // PERCLK from IPG ÷33
  modify(CSCMR2, 3u << 19, 3u << 19);                        // FLEXIO2 from pll3_sw_clk
  modify(CS1CDR, 7u << 9 | 7u << 25, 1u << 9 | 5u << 25);    // ÷2 ÷6
  modify(CDCDR, 3u << 7 | 7u << 9 | 7u << 12, 3u << 7 | 7u << 9 | 1u << 12);  // FLEXIO1 ÷2 ÷8
  modify(CSCDR2, 7u << 9 | 7u << 12 | 7u << 15 | 1u << 18 | 0x3Fu << 19, 1u << 12 | 5u << 15);
  modify(CSCDR1, 0x7Fu, 1u << 6);                            // UART from the oscillator

  const struct {
    const char* root;
    ClockRoot id;
    double hz;
  } kRoots[] = {
      {"core", ClockRoot::Core, 600e6},
      {"AHB", ClockRoot::Ahb, 600e6},
      {"IPG", ClockRoot::Ipg, 150e6},
      {"PERCLK", ClockRoot::Perclk, 150e6 / 33},
      {"SEMC", ClockRoot::Semc, 528e6 * 18 / 29 / 2},  // 163,862,068.97
      {"LCDIF pixel (PLL3 PFD1 at reset ÷12)", ClockRoot::LcdifPixel, 540e6 / 12},
      {"FlexIO1", ClockRoot::Flexio1, 30e6},
      {"FlexIO2", ClockRoot::Flexio2, 40e6},
      {"UART", ClockRoot::Uart, 24e6},
      {"LPI2C", ClockRoot::Lpi2c, 60e6},
  };
  for (const auto& r : kRoots) EXPECT_NEAR(board.ccm().root_hz(r.id), r.hz, 1e-3) << r.root;

  // As clocks to time by: the analog source in whole hertz over the CCM's dividers, exact where
  // that source is whole.
  const struct {
    const char* root;
    ClockRoot id;
    sim::ModuleClock clock;
  } kClocks[] = {
      {"IPG: PLL2 PFD0 at 600 MHz / 4", ClockRoot::Ipg, {600'000'000, 4}},
      {"PERCLK: the same / 33", ClockRoot::Perclk, {600'000'000, 4 * 33}},
      {"SEMC: PLL2 PFD2 at 327,724,137.9 Hz, the nearest hertz, / 2", ClockRoot::Semc, {327'724'138, 2}},
      {"FlexIO1: PLL3 / 16", ClockRoot::Flexio1, {480'000'000, 16}},
      {"LPI2C: PLL3 / 8", ClockRoot::Lpi2c, {480'000'000, 8}},
  };
  for (const auto& c : kClocks) EXPECT_TRUE(board.ccm().root_clock(c.id) == c.clock) << c.root;
  modify(CS1CDR, 7u << 9 | 7u << 25, 6u << 25);  // FlexIO2: PLL3 / 7, not a whole number of hertz
  EXPECT_TRUE(board.ccm().root_clock(ClockRoot::Flexio2) == sim::ModuleClock(480'000'000, 7));
  EXPECT_FALSE(board.ccm().root_clock(ClockRoot::Flexio2) == sim::ModuleClock(68'571'429));
}

// Selector values with nothing behind them stop the root; the next value up runs it again.
TEST_F(CcmTest, SelectionsWithoutASourceGiveNoClock) {
  const struct {
    const char* name;
    std::uint32_t address, mask, none, some;
    ClockRoot root;
  } kCases[] = {
      {"LCDIF_CLK_SEL 1: only the pre-muxed clock is modelled", CSCDR2, 7u << 9, 1u << 9, 0, ClockRoot::LcdifPixel},
      {"LCDIF_PRE_CLK_SEL 6, past PLL3 PFD1", CSCDR2, 7u << 15, 6u << 15, 5u << 15, ClockRoot::LcdifPixel},
      {"LCDIF_PRE_CLK_SEL 7, the last", CSCDR2, 7u << 15, 7u << 15, 5u << 15, ClockRoot::LcdifPixel},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    modify(c.address, c.mask, c.some);
    EXPECT_GT(board.ccm().root_hz(c.root), 0.0);
    modify(c.address, c.mask, c.none);
    EXPECT_EQ(board.ccm().root_hz(c.root), 0.0);
    modify(c.address, c.mask, c.some);
  }
  // PERIPH_CLK2_SEL 3 has no source: the core stops when it runs from periph_clk2.
  modify(CBCMR, 3u << 12, 3u << 12);
  modify(CBCDR, 1u << 25, 1u << 25);
  EXPECT_EQ(board.ccm().root_hz(ClockRoot::Core), 0.0);
  modify(CBCMR, 3u << 12, 2u << 12);  // PLL2's bypass clock, the oscillator
  EXPECT_DOUBLE_EQ(board.ccm().root_hz(ClockRoot::Core), 24e6);
}

// A root's listener hears of each change of its rate, whichever register makes it on either side
// of the clock tree, and of no write that leaves the rate as it was.
TEST_F(CcmTest, ListenersHearOfEachChangeOfTheirRoot) {
  int ipg = 0, pixel = 0;
  board.ccm().on_root_change(ClockRoot::Ipg, [&ipg] { ++ipg; });
  board.ccm().on_root_change(ClockRoot::LcdifPixel, [&pixel] { ++pixel; });
  constexpr std::uint32_t kPfd480 = kAnalog + 0xF0, kPfd528 = kAnalog + 0x100;
  const struct {
    const char* name;
    std::uint32_t address, mask, value;
    int ipg, pixel;  // changes heard
  } kCases[] = {
      {"IPG_PODF from 4 to 2", CBCDR, 3u << 8, 1u << 8, 1, 0},
      {"IPG_PODF written again the same", CBCDR, 3u << 8, 1u << 8, 0, 0},
      {"a clock gate", CCGR2, 3u << 28, 0, 0, 0},
      {"LCDIF_PODF", CBCMR, 7u << 23, 5u << 23, 0, 1},
      {"PLL3 PFD1's fraction, behind the pixel root", kPfd480, 0x3Fu << 8, 20u << 8, 0, 1},
      {"PLL2 PFD2's fraction, behind neither", kPfd528, 0x3Fu << 16, 20u << 16, 0, 0},
  };
  for (const auto& c : kCases) {
    ipg = pixel = 0;
    modify(c.address, c.mask, c.value);
    EXPECT_EQ(ipg, c.ipg) << c.name;
    EXPECT_EQ(pixel, c.pixel) << c.name;
  }

  // Every root stops with the crystal, and runs again when it has come up, 500 us after it is
  // powered again, not at that write.
  constexpr std::uint32_t kMisc0 = kAnalog + 0x150, kXtal24mPwd = 1u << 30;
  const double ipg_hz = board.ccm().root_hz(ClockRoot::Ipg);
  ipg = pixel = 0;
  write(kMisc0 + 4, kXtal24mPwd);
  EXPECT_EQ(ipg, 1);
  EXPECT_EQ(pixel, 1);
  EXPECT_EQ(board.ccm().root_hz(ClockRoot::Ipg), 0.0);
  EXPECT_EQ(read(CSR), 0x10u);  // COSC_READY clear
  write(kMisc0 + 8, kXtal24mPwd);
  const sim::Cycles up = now() - sim::kRegisterAccessCycles + sim::cycles_from_us(500);
  EXPECT_EQ(ipg, 1);
  board.machine().scheduler().advance_to(up - 1);
  EXPECT_EQ(ipg, 1);
  board.machine().scheduler().advance_to(up);
  EXPECT_EQ(ipg, 2);
  EXPECT_EQ(pixel, 2);
  EXPECT_EQ(read(CSR), 0x30u);
  EXPECT_EQ(board.ccm().root_hz(ClockRoot::Ipg), ipg_hz);
}

}  // namespace
