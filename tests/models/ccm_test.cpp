// The clock controller: reset state, the divider handshake, and the root clocks it derives.
#include "model_test.h"

namespace {

using models_test::ModelTest;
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

}  // namespace
