// ELCDIF_RgbModeInit opens both clock gates, soft-resets the controller and programs dot-clock
// mode from the record, leaving the controller stopped with no interrupt enabled; the start the
// application makes afterwards then runs the scan.
#include "drivers/fsl_clock.h"
#include "drivers/fsl_elcdif.h"
#include "support/board_fixture.h"

namespace {

// Register reference to bus address, used to match entries in the access log.
std::uint32_t address(const reg32& reg) { return hw::address_of(&reg); }

// The panel's record.
constexpr elcdif_rgb_mode_config_t kPanel = {
    800, 480, 46, 210, 46, 23, 22, 23, LCDIF_VDCTRL0_ENABLE_POL_MASK | LCDIF_VDCTRL0_DOTCLK_POL_MASK,
    0x8104E200u, kELCDIF_PixelFormatXRGB8888, kELCDIF_DataBus16Bit,
};

class ElcdifTest : public board_fixture::BoardTest {
 protected:
  // Leaves the controller as something else might have: running state bits, interrupts enabled,
  // flags set, other buffers; and both of its gates closed.
  void dirty() {
    // The controller is taken out of reset and ungated first. The gates are closed only after the
    // dirtying writes, and the log is cleared last, so a test sees only the accesses made by the
    // init.
    LCDIF->CTRL_CLR = LCDIF_CTRL_SFTRST_MASK | LCDIF_CTRL_CLKGATE_MASK;
    LCDIF->CTRL1 = 0x0000FF00u | LCDIF_CTRL1_BM_ERROR_IRQ_EN_MASK;
    LCDIF->CUR_BUF = 0x20200000u;
    LCDIF->NEXT_BUF = 0x20200000u;
    LCDIF->VDCTRL3 = 0xFFFFFFFFu;
    LCDIF->CTRL = LCDIF_CTRL_RUN_MASK | LCDIF_CTRL_SHIFT_NUM_BITS(5);
    CLOCK_DisableClock(kCLOCK_Lcd);
    CLOCK_DisableClock(kCLOCK_LcdPixel);
    clear_log();
  }
};

TEST_F(ElcdifTest, RgbModeInitProgramsDotClockModeAndLeavesTheControllerStopped) {
  dirty();
  ELCDIF_RgbModeInit(LCDIF, &kPanel);

  // Both fields must read 3 even though dirty() closed them.
  EXPECT_EQ((CCM->CCGR[2] >> 28) & 3u, 3u);  // CG14, lcd
  EXPECT_EQ((CCM->CCGR[3] >> 10) & 3u, 3u);  // CG5, lcdif_pix
  EXPECT_EQ(LCDIF->CTRL, LCDIF_CTRL_MASTER_MASK | LCDIF_CTRL_DOTCLK_MODE_MASK | LCDIF_CTRL_BYPASS_COUNT_MASK |
                             LCDIF_CTRL_WORD_LENGTH(3));
  EXPECT_EQ(LCDIF->CTRL1, 0x00070000u);  // the low three bytes of each word, no interrupt
  // The panel's height goes in the upper half and its width in the lower half.
  EXPECT_EQ(LCDIF->TRANSFER_COUNT, 480u << 16 | 800u);
  // This equals 0x10300017 plus the record's two polarity bits, 0x03000000. The low field holds
  // the record's 23.
  EXPECT_EQ(LCDIF->VDCTRL0, 0x13300017u);  // DE present, units of lines, DE high, rising clock, VSYNC 23
  // The vertical total: 480 + 23 + 22 + 23 = 548 lines.
  EXPECT_EQ(LCDIF->VDCTRL1, 548u);
  // The horizontal pulse of 46 sits at bit 18. The horizontal total is 800 + 46 + 210 + 46 = 1102
  // clocks.
  EXPECT_EQ(LCDIF->VDCTRL2, 46u << 18 | 1102u);
  // The horizontal wait is 46 + 46 = 92 and the vertical wait is 23 + 23 = 46, which also
  // overwrites the all-ones value left by dirty().
  EXPECT_EQ(LCDIF->VDCTRL3, 92u << 16 | 46u);
  EXPECT_EQ(LCDIF->VDCTRL4, 1u << 18 | 800u);
  EXPECT_EQ(LCDIF->CUR_BUF, 0x8104E200u);
  EXPECT_EQ(LCDIF->NEXT_BUF, 0x8104E200u);
  EXPECT_FALSE(board.lcdif().scanning());
  EXPECT_FALSE(board.machine().cpu().irq_line(sim::LcdifModel::kIrq));
}

TEST_F(ElcdifTest, GatesOpenFirstThenTheResetThenTheProgramming) {
  dirty();
  ELCDIF_RgbModeInit(LCDIF, &kPanel);

  // Both positions start at the log's size, meaning "not found". The loop considers only writes
  // inside LCDIF's 16 KB window, and a later SFTRST write to CTRL_SET replaces an earlier one.
  std::size_t first_lcdif = log().size(), reset = log().size();
  for (std::size_t i = 0; i < log().size(); ++i) {
    const sim::Access& a = log()[i];
    if (a.op != sim::Op::Write || a.address < LCDIF_BASE || a.address >= LCDIF_BASE + 0x4000u) continue;
    if (first_lcdif == log().size()) first_lcdif = i;
    if (a.address == address(LCDIF->CTRL_SET) && (a.value & LCDIF_CTRL_SFTRST_MASK) != 0u) reset = i;
  }
  ASSERT_LT(reset, log().size());
  EXPECT_LT(find(sim::Op::Write, address(CCM->CCGR[2])), first_lcdif);
  EXPECT_LT(find(sim::Op::Write, address(CCM->CCGR[3])), first_lcdif);
  for (const reg32* reg : {&LCDIF->CTRL, &LCDIF->CTRL1, &LCDIF->TRANSFER_COUNT, &LCDIF->VDCTRL0, &LCDIF->VDCTRL1,
                           &LCDIF->VDCTRL2, &LCDIF->VDCTRL3, &LCDIF->VDCTRL4, &LCDIF->CUR_BUF, &LCDIF->NEXT_BUF}) {
    // The search starts at the reset, so a write made before it does not count as this register's
    // programming.
    EXPECT_LT(reset, find(sim::Op::Write, address(*reg), reset)) << std::hex << address(*reg);
  }
}

TEST_F(ElcdifTest, TheApplicationsStartThenScansTheBuffer) {
  ELCDIF_RgbModeInit(LCDIF, &kPanel);
  LCDIF->CTRL1_SET = LCDIF_CTRL1_CUR_FRAME_DONE_IRQ_EN_MASK;
  // The init leaves the controller stopped, so this application-side start is what begins the
  // scan.
  LCDIF->CTRL_SET = LCDIF_CTRL_RUN_MASK | LCDIF_CTRL_DOTCLK_MODE_MASK;
  EXPECT_TRUE(board.lcdif().scanning());
  // At least one frame time passes in 20 ms, which raises the frame-done and VSYNC-edge flags and,
  // with the interrupt enabled, the interrupt line.
  board.machine().scheduler().advance(sim::cycles_from_ms(20));
  EXPECT_TRUE(board.machine().cpu().irq_line(sim::LcdifModel::kIrq));
  const std::uint32_t frame_flags = LCDIF_CTRL1_CUR_FRAME_DONE_IRQ_MASK | LCDIF_CTRL1_VSYNC_EDGE_IRQ_MASK;
  EXPECT_EQ(LCDIF->CTRL1 & frame_flags, frame_flags);
  EXPECT_EQ(LCDIF->CUR_BUF, 0x8104E200u);
}

TEST_F(ElcdifTest, PixelFormatBusWidthAndPolaritiesReachTheirFields) {
  struct Case {
    elcdif_pixel_format_t format;
    elcdif_lcd_data_bus_t bus;
    std::uint32_t polarities;
    std::uint32_t ctrl_format;  // WORD_LENGTH, DATA_FORMAT_24_BIT, LCD_DATABUS_WIDTH
    std::uint32_t packing;
  };
  const Case cases[] = {
      {kELCDIF_PixelFormatRAW8, kELCDIF_DataBus8Bit, 0, 0x100u | 0x400u, 0xFu},
      {kELCDIF_PixelFormatRGB565, kELCDIF_DataBus16Bit, LCDIF_VDCTRL0_HSYNC_POL_MASK, 0x000u, 0xFu},
      {kELCDIF_PixelFormatRGB666, kELCDIF_DataBus18Bit, LCDIF_VDCTRL0_VSYNC_POL_MASK, 0x300u | 0x2u | 0x800u, 0x7u},
      {kELCDIF_PixelFormatXRGB8888, kELCDIF_DataBus24Bit, 0x0F000000u, 0x300u | 0xC00u, 0x7u},
      {kELCDIF_PixelFormatRGB888, kELCDIF_DataBus24Bit, 0xFFFFFFFFu, 0x300u | 0xC00u, 0xFu},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.format));
    elcdif_rgb_mode_config_t config = kPanel;
    config.pixelFormat = c.format;
    config.dataBus = c.bus;
    config.polarityFlags = c.polarities;
    ELCDIF_RgbModeInit(LCDIF, &config);
    // The 0xF0F mask covers the three fields listed in the case's comment, so the other CTRL bits
    // are left out of the comparison.
    EXPECT_EQ(LCDIF->CTRL & 0xF0Fu, c.ctrl_format);
    EXPECT_EQ(LCDIF->CTRL1, c.packing << 16);
    // Only the four polarity bits of the record reach VDCTRL0.
    EXPECT_EQ(LCDIF->VDCTRL0, 0x10300017u | (c.polarities & 0x0F000000u));
  }
}

TEST_F(ElcdifTest, ArgumentChecks) {
  elcdif_rgb_mode_config_t beyond = kPanel;
  // One past the last valid format, which fails the upper bound of the argument check.
  beyond.pixelFormat = static_cast<elcdif_pixel_format_t>(kELCDIF_PixelFormatRGB888 + 1);
  EXPECT_EXIT(ELCDIF_RgbModeInit(LCDIF, nullptr), ::testing::ExitedWithCode(sim::kExitFault),
              "assert failed : config != nullptr");
  EXPECT_EXIT(ELCDIF_RgbModeInit(LCDIF, &beyond), ::testing::ExitedWithCode(sim::kExitFault),
              "assert failed : config->pixelFormat <= kELCDIF_PixelFormatRGB888");
  // The address lies just past the controller's window, so it fails the check that the base equals
  // LCDIF_BASE.
  EXPECT_EXIT(ELCDIF_RgbModeInit(reinterpret_cast<LCDIF_Type*>(LCDIF_BASE + 0x4000u), &kPanel),
              ::testing::ExitedWithCode(sim::kExitFault), "assert failed : .*== LCDIF_BASE");
}

}  // namespace
