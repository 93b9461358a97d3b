// BOARD_BootClockRUN: the frequencies it produces, every selector, divider and gate it sets,
// the fields it must not touch, and the order of its supply, lock and handshake waits.
#include "board/clock_config.h"
#include "device/rt1052.h"
#include "support/board_fixture.h"

namespace {

// Returns the bus address of a register, which the failure messages print and the access-log scans
// compare against.
std::uint32_t address(const reg32& reg) { return hw::address_of(&reg); }

// Names one register field: the register, the field's mask in place, and the expected value
// counted from the field's lowest bit rather than shifted into place.
struct Field {
  reg32& reg;
  std::uint32_t mask, value;
};

class ClockConfigTest : public board_fixture::BoardTest {
 protected:
  // Shifts the masked bits down by the mask's trailing zeros, so a mask of 0x38 over a register
  // holding 0x28 gives (0x28 & 0x38) >> 3 = 5.
  static std::uint32_t field(const Field& f) { return (f.reg & f.mask) >> std::countr_zero(f.mask); }
  // Puts a value other than the expected one into the field, so the operation has to write it.
  static void seed(const Field& f) {
    // Flipping the lowest bit always gives a value that differs from the expected one and still
    // fits the mask: an expected 1 becomes 0, an expected 0 becomes 1, and 127 becomes 126. The
    // read-modify-write leaves any earlier-seeded fields of the same register in place.
    const std::uint32_t other = ((f.value ^ 1u) << std::countr_zero(f.mask)) & f.mask;
    f.reg = (f.reg & ~f.mask) | other;
  }
};

TEST_F(ClockConfigTest, FrequencyTable) {
  // The crystal frequency is set first so that the USB1 queries just below can be computed at all.
  CLOCK_SetXtalFreq(BOARD_XTAL0_CLK_HZ);
  // The USB1 PLL and its PFDs are read before the clocks are configured, because their expected
  // values are whatever they were beforehand rather than fixed numbers.
  const std::uint32_t usb1[] = {CLOCK_GetFreq(kCLOCK_Usb1PllClk), CLOCK_GetFreq(kCLOCK_Usb1PllPfd0Clk),
                                CLOCK_GetFreq(kCLOCK_Usb1PllPfd1Clk), CLOCK_GetFreq(kCLOCK_Usb1PllPfd2Clk),
                                CLOCK_GetFreq(kCLOCK_Usb1PllPfd3Clk)};
  // A value other than the expected 600 MHz, so the final check shows that BOARD_InitBootClocks
  // writes SystemCoreClock rather than finding it already correct.
  SystemCoreClock = 528000000u;
  BOARD_InitBootClocks();

  const struct {
    clock_name_t clock;
    std::uint32_t hz;
  } cases[] = {
      {kCLOCK_OscClk, 24000000u},         {kCLOCK_ArmPllClk, 1200000000u},    {kCLOCK_CpuClk, 600000000u},
      {kCLOCK_AhbClk, 600000000u},        {kCLOCK_IpgClk, 150000000u},        {kCLOCK_PerClk, 4545454u},
      {kCLOCK_SysPllClk, 528000000u},     {kCLOCK_SysPllPfd0Clk, 297000000u}, {kCLOCK_SysPllPfd1Clk, 594000000u},
      {kCLOCK_SysPllPfd2Clk, 327724128u}, {kCLOCK_SysPllPfd3Clk, 594000000u}, {kCLOCK_SemcClk, 163862064u},
      {kCLOCK_VideoPllClk, 360000000u},   {kCLOCK_AudioPllClk, 24000000u},    {kCLOCK_EnetPll0Clk, 24000000u},
      {kCLOCK_EnetPll1Clk, 24000000u},    {kCLOCK_Usb2PllClk, 24000000u},     {kCLOCK_Usb1PllClk, usb1[0]},
      {kCLOCK_Usb1PllPfd0Clk, usb1[1]},   {kCLOCK_Usb1PllPfd1Clk, usb1[2]},   {kCLOCK_Usb1PllPfd2Clk, usb1[3]},
      {kCLOCK_Usb1PllPfd3Clk, usb1[4]},
  };
  // The clock's enum value is cast to int so that a failing case reports which entry of the table
  // failed.
  for (const auto& c : cases) EXPECT_EQ(CLOCK_GetFreq(c.clock), c.hz) << "clock " << static_cast<int>(c.clock);
  EXPECT_EQ(SystemCoreClock, 600000000u);

  // Roots no query of the driver computes, as the CCM model derives them.
  EXPECT_DOUBLE_EQ(board.ccm().root_hz(sim::ClockRoot::Core), 600e6);
  // The SEMC expectation in the table above is exactly half of SysPllPfd2, 327724128 / 2 =
  // 163862064.
  EXPECT_DOUBLE_EQ(board.ccm().root_hz(sim::ClockRoot::Flexio2), 40e6);
  // Given relative to PLL3 PFD1, which the configuration never writes, so this check holds
  // whatever that PFD held before the call.
  EXPECT_DOUBLE_EQ(board.ccm().root_hz(sim::ClockRoot::LcdifPixel),
                   board.ccm_analog().pfd_hz(sim::PfdBank::Pll3, 1) / 12.0);
  EXPECT_DOUBLE_EQ(board.ccm().root_hz(sim::ClockRoot::Uart), 24e6);
}

// Seeds every listed field with a wrong value, runs the full configuration, then checks each field
// and the whole of each PLL register, status bits aside.
TEST_F(ClockConfigTest, SelectorsDividersAndRegisterEndStates) {
  // Core-path fields are shown by the frequencies; these are the rest, with the PLL end states.
  const Field fields[] = {
      {CCM->CCR, CCM_CCR_OSCNT_MASK, 127},
      {CCM->CSCDR1, CCM_CSCDR1_USDHC1_PODF_MASK, 1},   {CCM->CSCMR1, CCM_CSCMR1_USDHC1_CLK_SEL_MASK, 0},
      {CCM->CSCDR1, CCM_CSCDR1_USDHC2_PODF_MASK, 1},   {CCM->CSCMR1, CCM_CSCMR1_USDHC2_CLK_SEL_MASK, 0},
      {CCM->CBCDR, CCM_CBCDR_SEMC_PODF_MASK, 1},       {CCM->CBCDR, CCM_CBCDR_SEMC_ALT_CLK_SEL_MASK, 0},
      {CCM->CBCDR, CCM_CBCDR_SEMC_CLK_SEL_MASK, 1},    {CCM->CSCDR3, CCM_CSCDR3_CSI_PODF_MASK, 1},
      {CCM->CSCDR3, CCM_CSCDR3_CSI_CLK_SEL_MASK, 0},   {CCM->CBCMR, CCM_CBCMR_LPSPI_PODF_MASK, 4},
      {CCM->CBCMR, CCM_CBCMR_LPSPI_CLK_SEL_MASK, 2},   {CCM->CSCDR1, CCM_CSCDR1_TRACE_PODF_MASK, 3},
      {CCM->CBCMR, CCM_CBCMR_TRACE_CLK_SEL_MASK, 2},   {CCM->CS1CDR, CCM_CS1CDR_SAI1_CLK_PRED_MASK, 3},
      {CCM->CS1CDR, CCM_CS1CDR_SAI1_CLK_PODF_MASK, 1}, {CCM->CSCMR1, CCM_CSCMR1_SAI1_CLK_SEL_MASK, 0},
      {CCM->CS2CDR, CCM_CS2CDR_SAI2_CLK_PRED_MASK, 3}, {CCM->CS2CDR, CCM_CS2CDR_SAI2_CLK_PODF_MASK, 1},
      {CCM->CSCMR1, CCM_CSCMR1_SAI2_CLK_SEL_MASK, 0},  {CCM->CS1CDR, CCM_CS1CDR_SAI3_CLK_PRED_MASK, 3},
      {CCM->CS1CDR, CCM_CS1CDR_SAI3_CLK_PODF_MASK, 1}, {CCM->CSCMR1, CCM_CSCMR1_SAI3_CLK_SEL_MASK, 0},
      {CCM->CSCDR2, CCM_CSCDR2_LPI2C_CLK_PODF_MASK, 0}, {CCM->CSCDR2, CCM_CSCDR2_LPI2C_CLK_SEL_MASK, 0},
      {CCM->CSCMR2, CCM_CSCMR2_CAN_CLK_PODF_MASK, 1},  {CCM->CSCMR2, CCM_CSCMR2_CAN_CLK_SEL_MASK, 2},
      {CCM->CSCDR1, CCM_CSCDR1_UART_CLK_PODF_MASK, 0}, {CCM->CSCDR1, CCM_CSCDR1_UART_CLK_SEL_MASK, 1},
      {CCM->CSCDR2, CCM_CSCDR2_LCDIF_PRED_MASK, 1},    {CCM->CBCMR, CCM_CBCMR_LCDIF_PODF_MASK, 5},
      {CCM->CSCDR2, CCM_CSCDR2_LCDIF_PRE_CLK_SEL_MASK, 5}, {CCM->CDCDR, CCM_CDCDR_SPDIF0_CLK_PRED_MASK, 1},
      {CCM->CDCDR, CCM_CDCDR_SPDIF0_CLK_PODF_MASK, 7}, {CCM->CDCDR, CCM_CDCDR_SPDIF0_CLK_SEL_MASK, 3},
      {CCM->CDCDR, CCM_CDCDR_FLEXIO1_CLK_PRED_MASK, 1}, {CCM->CDCDR, CCM_CDCDR_FLEXIO1_CLK_PODF_MASK, 7},
      {CCM->CDCDR, CCM_CDCDR_FLEXIO1_CLK_SEL_MASK, 3}, {CCM->CS1CDR, CCM_CS1CDR_FLEXIO2_CLK_PRED_MASK, 1},
      {CCM->CS1CDR, CCM_CS1CDR_FLEXIO2_CLK_PODF_MASK, 5}, {CCM->CSCMR2, CCM_CSCMR2_FLEXIO2_CLK_SEL_MASK, 3},
      {CCM->CCSR, CCM_CCSR_PLL3_SW_CLK_SEL_MASK, 0},   {CCM->CSCMR1, CCM_CSCMR1_PERCLK_CLK_SEL_MASK, 0},
      {CCM->CBCMR, CCM_CBCMR_PERIPH_CLK2_SEL_MASK, 0},
      {CCM->CCOSR, CCM_CCOSR_CLKO1_DIV_MASK, 0},       {CCM->CCOSR, CCM_CCOSR_CLKO1_SEL_MASK, 1},
      {CCM->CCOSR, CCM_CCOSR_CLKO2_DIV_MASK, 0},       {CCM->CCOSR, CCM_CCOSR_CLKO2_SEL_MASK, 0x12},
      {CCM->CCOSR, CCM_CCOSR_CLK_OUT_SEL_MASK, 0},     {CCM->CCOSR, CCM_CCOSR_CLKO1_EN_MASK, 0},
      {CCM->CCOSR, CCM_CCOSR_CLKO2_EN_MASK, 0},        {DCDC->REG3, DCDC_REG3_TRG_MASK, 0x13},
      {XTALOSC24M->OSC_CONFIG2, XTALOSC24M_OSC_CONFIG2_ENABLE_1M_MASK, 1},
      {XTALOSC24M->OSC_CONFIG2, XTALOSC24M_OSC_CONFIG2_MUX_1M_MASK, 0},
      {XTALOSC24M->LOWPWR_CTRL, XTALOSC24M_LOWPWR_CTRL_OSC_SEL_MASK, 0},
      {CCM_ANALOG->MISC1, CCM_ANALOG_MISC1_LVDS1_CLK_SEL_MASK, 0},
      {CCM_ANALOG->MISC2, CCM_ANALOG_MISC2_VIDEO_DIV_MASK, 0},
      {CCM_ANALOG->MISC2, CCM_ANALOG_MISC2_AUDIO_DIV_LSB_MASK, 0},
      {CCM_ANALOG->MISC2, CCM_ANALOG_MISC2_AUDIO_DIV_MSB_MASK, 0},
      {IOMUXC_GPR->GPR1, IOMUXC_GPR_GPR1_SAI1_MCLK1_SEL_MASK, 0}, {IOMUXC_GPR->GPR1, IOMUXC_GPR_GPR1_SAI1_MCLK2_SEL_MASK, 0},
      {IOMUXC_GPR->GPR1, IOMUXC_GPR_GPR1_SAI1_MCLK3_SEL_MASK, 0}, {IOMUXC_GPR->GPR1, IOMUXC_GPR_GPR1_SAI2_MCLK3_SEL_MASK, 0},
      {IOMUXC_GPR->GPR1, IOMUXC_GPR_GPR1_SAI3_MCLK3_SEL_MASK, 0}, {IOMUXC_GPR->GPR1, IOMUXC_GPR_GPR1_ENET1_CLK_SEL_MASK, 0},
      {IOMUXC_GPR->GPR2, IOMUXC_GPR_GPR2_MQS_OVERSAMPLE_MASK, 0}, {IOMUXC_GPR->GPR2, IOMUXC_GPR_GPR2_MQS_CLK_DIV_MASK, 0},
      {IOMUXC_GPR->GPR5, IOMUXC_GPR_GPR5_VREF_1M_CLK_GPT1_MASK, 0},
      {IOMUXC_GPR->GPR5, IOMUXC_GPR_GPR5_VREF_1M_CLK_GPT2_MASK, 0},
  };
  // Seeding goes field by field, so a field the call fails to write keeps its seeded value and
  // fails its check below.
  for (const Field& f : fields) seed(f);
  // MQS_EN and MQS_SW_RST share GPR2 with the MQS divider fields. They are set here and checked
  // afterwards, so writing those neighbouring fields must not clear them.
  IOMUXC_GPR->GPR2 |= IOMUXC_GPR_GPR2_MQS_EN_MASK | IOMUXC_GPR_GPR2_MQS_SW_RST_MASK;

  BOARD_BootClockRUN();

  for (const Field& f : fields) {
    // The failure message prints the register address in hex together with the mask, which
    // identifies the field among several in the same register.
    EXPECT_EQ(field(f), f.value) << "register " << std::hex << address(f.reg) << " mask " << f.mask;
  }
  // Both bits must still be set after the call.
  EXPECT_EQ(IOMUXC_GPR->GPR2 & (IOMUXC_GPR_GPR2_MQS_EN_MASK | IOMUXC_GPR_GPR2_MQS_SW_RST_MASK),
            IOMUXC_GPR_GPR2_MQS_EN_MASK | IOMUXC_GPR_GPR2_MQS_SW_RST_MASK);

  // The PFDs' STABLE bits are status, not set-up.
  constexpr std::uint32_t kPfdStable = 0x40404040u;
  // Each row gives a register's full expected contents; status lists the bits that are excluded
  // from the comparison.
  const struct {
    reg32& reg;
    // A status of 0 by default means that every bit of the register is compared.
    std::uint32_t value, status = 0;
  } plls[] = {
      {CCM_ANALOG->PLL_ARM, CCM_ANALOG_PLL_ARM_LOCK_MASK | CCM_ANALOG_PLL_ARM_ENABLE_MASK |
                                CCM_ANALOG_PLL_ARM_DIV_SELECT(100)},
      {CCM_ANALOG->PLL_SYS, CCM_ANALOG_PLL_SYS_LOCK_MASK | CCM_ANALOG_PLL_SYS_ENABLE_MASK |
                                CCM_ANALOG_PLL_SYS_DIV_SELECT(1)},
      {CCM_ANALOG->PFD_528, CCM_ANALOG_PFD_528_PFD0_FRAC(32) | CCM_ANALOG_PFD_528_PFD1_FRAC(16) |
                                CCM_ANALOG_PFD_528_PFD2_FRAC(29) | CCM_ANALOG_PFD_528_PFD3_FRAC(16),
       kPfdStable},
      {CCM_ANALOG->PLL_AUDIO, CCM_ANALOG_PLL_AUDIO_POWERDOWN_MASK | CCM_ANALOG_PLL_AUDIO_BYPASS_MASK |
                                  CCM_ANALOG_PLL_AUDIO_ENABLE_MASK},
      {CCM_ANALOG->PLL_VIDEO, CCM_ANALOG_PLL_VIDEO_LOCK_MASK | CCM_ANALOG_PLL_VIDEO_ENABLE_MASK |
                                  CCM_ANALOG_PLL_VIDEO_DIV_SELECT(30) | CCM_ANALOG_PLL_VIDEO_POST_DIV_SELECT(1)},
      {CCM_ANALOG->PLL_ENET, CCM_ANALOG_PLL_ENET_LOCK_MASK | CCM_ANALOG_PLL_ENET_ENET_25M_REF_EN_MASK |
                                 CCM_ANALOG_PLL_ENET_BYPASS_MASK | CCM_ANALOG_PLL_ENET_ENABLE_MASK |
                                 CCM_ANALOG_PLL_ENET_DIV_SELECT(1)},
      {CCM_ANALOG->PLL_USB2, CCM_ANALOG_PLL_USB2_BYPASS_MASK | CCM_ANALOG_PLL_USB2_ENABLE_MASK},
  };
  // Masking out only the status bits makes any other stray bit, such as a leftover BYPASS or
  // POWERDOWN, fail the comparison.
  for (const auto& p : plls) {
    EXPECT_EQ(p.reg & ~p.status, p.value) << "register " << std::hex << address(p.reg);
  }
}

// The gates switched off, by CCGR register and gate number.
constexpr struct {
  // ccgr is the CCGR register index from 0 to 6, and cg is a two-bit gate within it, numbered 0 to
  // 15.
  int ccgr, cg;
} kGatesOff[] = {
    {1, 8},  {1, 4},  {2, 11}, {2, 12}, {2, 7}, {1, 10}, {1, 11}, {0, 12}, {0, 13}, {1, 6},  {6, 1},
    {6, 2},  {3, 2},  {2, 1},  {1, 0},  {1, 1}, {1, 2},  {1, 3},  {0, 11}, {5, 9},  {5, 10}, {5, 11},
    {2, 3},  {2, 4},  {2, 5},  {0, 7},  {0, 9}, {0, 8},  {0, 10}, {5, 12}, {0, 14}, {0, 6},  {1, 12},
    {3, 1},  {3, 3},  {5, 13}, {6, 7},  {3, 5}, {5, 7},  {5, 1},  {3, 0},
};
// Guards the table's length, so an entry dropped or added by mistake fails to compile.
static_assert(std::size(kGatesOff) == 41);

// Checks that the listed gates end fully off, that every other bit of CCGR0 to CCGR6 is unchanged,
// and that the USB1 PLL and PFD_480 registers are never written.
TEST_F(ClockConfigTest, GatesOffAndEverythingElseOfTheirRegistersKept) {
  // The FlexSPI root and gate, the LPI2C4 gate, PLL_USB1 and PFD_480 are left as found.
  CCM->CSCMR1 = (CCM->CSCMR1 & ~(CCM_CSCMR1_FLEXSPI_PODF_MASK | CCM_CSCMR1_FLEXSPI_CLK_SEL_MASK)) |
                CCM_CSCMR1_FLEXSPI_PODF(5) | CCM_CSCMR1_FLEXSPI_CLK_SEL(2);
  // CG5 and CG12 of CCGR6 are not in kGatesOff. Setting them to 1, neither fully on nor fully off,
  // makes the second check below catch any rewrite of them.
  CCM->CCGR[6] = (CCM->CCGR[6] & ~(CCM_CCGR_CG5_MASK | CCM_CCGR_CG12_MASK)) | CCM_CCGR_CG5(1) | CCM_CCGR_CG12(1);
  std::uint32_t ccgr_before[7];
  // The snapshot is taken after the set-up writes, so those writes count as the state the call
  // must keep.
  for (int i = 0; i < 7; ++i) ccgr_before[i] = CCM->CCGR[i];
  const std::uint32_t flexspi_before = CCM->CSCMR1 & (CCM_CSCMR1_FLEXSPI_PODF_MASK | CCM_CSCMR1_FLEXSPI_CLK_SEL_MASK);
  // The log is cleared so that the write scan below sees only the call's own accesses.
  clear_log();

  BOARD_BootClockRUN();

  std::uint32_t off[7] = {};
  // Each gate covers two bits, so for example {1, 8} adds 3 << 16 = 0x30000 to off[1].
  for (const auto& g : kGatesOff) off[g.ccgr] |= 3u << (2 * g.cg);
  for (int i = 0; i < 7; ++i) {
    // Both bits of every listed gate must be zero.
    EXPECT_EQ(CCM->CCGR[i] & off[i], 0u) << "CCGR" << i;
    // All bits outside the listed gates must match the snapshot exactly.
    EXPECT_EQ(CCM->CCGR[i] & ~off[i], ccgr_before[i] & ~off[i]) << "CCGR" << i;
  }
  EXPECT_EQ(CCM->CSCMR1 & (CCM_CSCMR1_FLEXSPI_PODF_MASK | CCM_CSCMR1_FLEXSPI_CLK_SEL_MASK), flexspi_before);
  for (const sim::Access& a : log()) {
    // Each range runs from the register to its _TOG alias, so a write through the SET or CLR alias
    // lying between them also counts.
    const bool usb1 = a.address >= address(CCM_ANALOG->PLL_USB1) && a.address <= address(CCM_ANALOG->PLL_USB1_TOG);
    const bool pfd480 = a.address >= address(CCM_ANALOG->PFD_480) && a.address <= address(CCM_ANALOG->PFD_480_TOG);
    EXPECT_FALSE(a.op == sim::Op::Write && (usb1 || pfd480)) << std::hex << a.address;
  }
}

// Reads the access log to check which writes wait on the CDHIPR handshake, and how the core's
// source switch, the supply settling and the PLL locks are ordered.
TEST_F(ClockConfigTest, HandshakesSupplyAndLocksAreAwaitedInOrder) {
  BOARD_BootClockRUN();

  // Writes that the next access follows with a CDHIPR poll.
  std::vector<std::uint32_t> awaited;
  const std::uint32_t cdhipr = address(CCM->CDHIPR);
  // A write counts as awaited when the very next logged access, of any kind, is to CDHIPR.
  for (std::size_t i = 0; i + 1 < log().size(); ++i) {
    if (log()[i].op == sim::Op::Write && log()[i + 1].address == cdhipr) awaited.push_back(log()[i].address);
  }
  const std::uint32_t cbcdr = address(CCM->CBCDR), cacrr = address(CCM->CACRR);
  // PERIPH_CLK_SEL, AHB_PODF, ARM_PODF, SEMC_PODF, PERIPH_CLK_SEL.
  EXPECT_EQ(awaited, (std::vector<std::uint32_t>{cbcdr, cbcdr, cacrr, cbcdr, cbcdr}));

  // Core on the oscillator, supply up, PLLs locked, then back onto the PLL path.
  auto first_read_with = [&](const reg32& reg, std::uint32_t bit) {
    // The first read that showed the bit set marks when the poll succeeded. It returns
    // log().size() when no such read exists, which then fails the orderings that expect it to come
    // earlier.
    for (std::size_t i = 0; i < log().size(); ++i) {
      if (log()[i].op == sim::Op::Read && log()[i].address == address(reg) && (log()[i].value & bit) != 0u) return i;
    }
    return log().size();
  };
  // The first and the last awaited CBCDR writes switch PERIPH_CLK_SEL.
  std::vector<std::size_t> periph_sel;
  // These indices also include the AHB_PODF and SEMC_PODF writes. By the sequence checked above,
  // the front and back entries are the two PERIPH_CLK_SEL switches.
  for (std::size_t i = 0; i + 1 < log().size(); ++i) {
    if (log()[i].op == sim::Op::Write && log()[i].address == cbcdr && log()[i + 1].address == cdhipr) {
      periph_sel.push_back(i);
    }
  }
  const std::size_t supply = first_read_with(DCDC->REG0, DCDC_REG0_STS_DC_OK_MASK);
  const std::size_t arm = first_read_with(CCM_ANALOG->PLL_ARM, CCM_ANALOG_PLL_ARM_LOCK_MASK);
  const std::size_t sys = first_read_with(CCM_ANALOG->PLL_SYS, CCM_ANALOG_PLL_SYS_LOCK_MASK);
  // Stops the test here, before front() and back() could be called on an empty vector.
  ASSERT_FALSE(periph_sel.empty());
  // The core must already be off the PLL path when the DCDC target voltage is written.
  EXPECT_LT(periph_sel.front(), find(sim::Op::Write, address(DCDC->REG3)));
  EXPECT_LT(supply, arm);
  EXPECT_LT(arm, periph_sel.back());
  EXPECT_LT(sys, periph_sel.back());
  // The first switch sets PERIPH_CLK_SEL and the last one clears it.
  EXPECT_EQ(log()[periph_sel.front()].value & CCM_CBCDR_PERIPH_CLK_SEL_MASK, CCM_CBCDR_PERIPH_CLK_SEL_MASK);
  EXPECT_EQ(log()[periph_sel.back()].value & CCM_CBCDR_PERIPH_CLK_SEL_MASK, 0u);

  // MISC2.VIDEO_DIV is written between the read that forms the new PLL_VIDEO value and its write.
  const std::size_t denom = find(sim::Op::Write, address(CCM_ANALOG->PLL_VIDEO_DENOM));
  // Each lookup starts from the DENOM write's index, so it only finds accesses made after the
  // video PLL's fraction has been set.
  const std::size_t read = find(sim::Op::Read, address(CCM_ANALOG->PLL_VIDEO), denom);
  const std::size_t misc2 = find(sim::Op::Write, address(CCM_ANALOG->MISC2), denom);
  const std::size_t video = find(sim::Op::Write, address(CCM_ANALOG->PLL_VIDEO), denom);
  EXPECT_LT(read, misc2);
  EXPECT_LT(misc2, video);
  // Compared without shifting, which relies on DIV_SELECT occupying the lowest bits of PLL_VIDEO.
  EXPECT_EQ(log()[video].value & CCM_ANALOG_PLL_VIDEO_DIV_SELECT_MASK, 30u);
}

}  // namespace
