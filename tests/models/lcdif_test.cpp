// LCDIF and the panel: registers and soft reset, frame timing from the timing registers and the
// pixel root, NEXT_BUF taken at frame start, the flags and the interrupt level, the clock gates,
// and what the panel shows.
#include <vector>

#include "lcdif_fixture.h"

namespace {

using namespace lcdif_test;

class LcdifTest : public LcdifFixture {
 protected:
  LcdifTest() {
    board.lcdif().panel().on_switch([this](const sim::LcdPanel::Frame& frame) {
      switches.push_back({frame.number, frame.time, frame.pixels[0]});
    });
  }
  bool line() { return board.machine().cpu().irq_line(sim::LcdifModel::kIrq); }

  struct Switch {
    std::uint64_t number;
    sim::Cycles time;
    std::uint32_t first_pixel;
  };
  std::vector<Switch> switches;
};

TEST_F(LcdifTest, RegistersResetValuesAndAliases) {
  const std::pair<std::uint32_t, std::uint32_t> resets[] = {
      {CTRL, 0xC0000000u}, {CTRL1, 0x000F0000u}, {CTRL2, 0x00200000u}, {TRANSFER_COUNT, 0x00010000u},
      {CUR_BUF, 0},        {NEXT_BUF, 0},        {VDCTRL0, 0},          {VDCTRL1, 0},
      {VDCTRL2, 0},        {VDCTRL3, 0},         {VDCTRL4, 0},          {BM_ERROR_STAT, 0},
      {CRC_STAT, 0},       {STAT, 0x95000000u},  {THRES, 0x0100000Fu},
  };
  for (const auto& [offset, reset] : resets) EXPECT_EQ(lcdif(offset), reset) << offset;

  lcdif(CTRL + CLR, kSftrst | kClkgate);
  EXPECT_EQ(lcdif(CTRL), 0u);
  for (const std::uint32_t reg : {CTRL1, CTRL2, VDCTRL0}) {
    SCOPED_TRACE(reg);
    lcdif(reg, 0x00FF00F0u);
    lcdif(reg + SET, 0x0F000000u);
    lcdif(reg + CLR, 0x000000F0u);
    lcdif(reg + TOG, 0x00F000FFu);
    EXPECT_EQ(lcdif(reg), 0x0F0F00FFu);
    EXPECT_EQ(lcdif(reg + SET), 0x0F0F00FFu);  // an alias reads the register
  }
  lcdif(STAT, 0);
  EXPECT_EQ(lcdif(STAT), 0x95000000u);
  EXPECT_TRUE(faults.empty());
}

TEST_F(LcdifTest, SoftResetRestoresEveryRegisterAndHoldsTheBlock) {
  program();
  lcdif(CTRL1 + SET, kFrameDoneEn);
  lcdif(CTRL + SET, kSftrst);
  EXPECT_EQ(lcdif(CTRL), kSftrst | kClkgate);
  EXPECT_EQ(lcdif(CTRL1), 0x000F0000u);
  EXPECT_EQ(lcdif(VDCTRL1), 0u);
  EXPECT_EQ(lcdif(NEXT_BUF), 0u);

  lcdif(NEXT_BUF, kBuffer1);  // ignored in reset
  EXPECT_EQ(lcdif(NEXT_BUF), 0u);
  lcdif(CTRL + CLR, kSftrst);
  lcdif(NEXT_BUF, kBuffer1);
  EXPECT_EQ(lcdif(NEXT_BUF), kBuffer1);
}

TEST_F(LcdifTest, FramesLastTheTimingRegistersInPixelClocksOfThePixelRoot) {
  struct Case {
    const char* name;
    std::uint32_t podf;
    std::uint32_t vdctrl0, vdctrl1, vdctrl2;
    double pixel_hz;
    double frame_clocks;
  };
  const Case cases[] = {
      {"the panel at 45 MHz", 5, kLineUnits, 548, 1102, 45e6, kPanelFrameClocks},
      {"short lines at 90 MHz", 2, kLineUnits, 50, 100, 90e6, 5000},
      {"period in pixel clocks", 5, 0, 123457, 1102, 45e6, 123457},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    modify(kCbcmr, kLcdifPodf, c.podf << 23);
    program();
    lcdif(VDCTRL0, c.vdctrl0);
    lcdif(VDCTRL1, c.vdctrl1);
    lcdif(VDCTRL2, c.vdctrl2);
    lcdif(CTRL1 + SET, kFrameDoneEn);
    EXPECT_DOUBLE_EQ(board.lcdif().pixel_hz(), c.pixel_hz);

    const double frame_cycles = c.frame_clocks * 600e6 / c.pixel_hz;
    const sim::Cycles started = start();
    for (int frame = 1; frame <= 3; ++frame) {
      const sim::Cycles end = frame_end(started, frame, frame_cycles);
      advance_to(end - 1);
      EXPECT_FALSE(line()) << frame;
      advance_to(end);
      EXPECT_TRUE(line()) << frame;
      lcdif(CTRL1 + CLR, kFrameDone);
    }
  }
}

TEST_F(LcdifTest, NextBufIsTakenAtEachFrameStart) {
  program();
  start();
  EXPECT_EQ(lcdif(CUR_BUF), kBuffer0);
  lcdif(NEXT_BUF, kBuffer1);
  EXPECT_EQ(lcdif(CUR_BUF), kBuffer0);
  poll(kLcdif + CTRL1, kFrameDone, kFrameDone, sim::cycles_from_ms(20));
  EXPECT_EQ(lcdif(CUR_BUF), kBuffer1);
}

TEST_F(LcdifTest, FlagsDriveTheInterruptLineAsALevel) {
  program();
  const sim::Cycles started = start();
  EXPECT_EQ(lcdif(CTRL1) & kVsyncEdge, kVsyncEdge);
  EXPECT_FALSE(line());

  advance_to(frame_end(started, 1));
  EXPECT_EQ(lcdif(CTRL1) & kFrameDone, kFrameDone);
  EXPECT_FALSE(line());  // not enabled
  lcdif(CTRL1 + SET, kFrameDoneEn);
  EXPECT_TRUE(line());  // an enabled flag that is already set
  lcdif(CTRL1 + CLR, kFrameDoneEn);
  EXPECT_FALSE(line());
  lcdif(CTRL1 + SET, kFrameDoneEn);

  // What the frame-done handler writes: every status flag it read, through CTRL1_CLR.
  lcdif(CTRL1 + CLR, lcdif(CTRL1) & 0x02000F00u);
  EXPECT_FALSE(line());
  EXPECT_EQ(lcdif(CTRL1), 0x000F0000u | kFrameDoneEn);

  advance_to(frame_end(started, 2));
  EXPECT_TRUE(line());
  EXPECT_TRUE(models_test::line_high(board, sim::LcdifModel::kIrq));
}

TEST_F(LcdifTest, AClosedClockGateStopsTheFrames) {
  const std::pair<const char*, std::uint32_t> gates[] = {{"lcd", kCcgr2}, {"lcdif_pix", kCcgr3}};
  const std::uint32_t fields[] = {3u << 28, 3u << 10};
  panel_reset_line(true);
  for (int g = 0; g < 2; ++g) {
    SCOPED_TRACE(gates[g].first);
    switches.clear();
    program();
    lcdif(CTRL1 + SET, kFrameDoneEn);
    modify(gates[g].second, fields[g], 0);
    start();
    lcdif(NEXT_BUF, kBuffer1);
    advance(sim::cycles_from_ms(50));
    EXPECT_EQ(lcdif(CTRL1) & (kFrameDone | kVsyncEdge), 0u);
    EXPECT_EQ(lcdif(CUR_BUF), 0u);
    EXPECT_FALSE(line());
    EXPECT_TRUE(switches.empty());
    EXPECT_FALSE(board.lcdif().panel().lit());

    modify(gates[g].second, fields[g], fields[g]);
    advance(sim::cycles_from_ms(30));  // at most one skipped frame, then one shown
    EXPECT_TRUE(line());
    EXPECT_EQ(lcdif(CUR_BUF), kBuffer1);
    EXPECT_EQ(switches.size(), 1u);
  }
}

TEST_F(LcdifTest, ThePanelShowsTheColourBitsOfEachNewFrameOutOfReset) {
  buffer(0).assign(sim::LcdPanel::kPixels, 0xAB123456u);
  buffer(1).assign(sim::LcdPanel::kPixels, 0xFF00FF00u);
  buffer(1).back() = 0x01ABCDEFu;
  const sim::LcdPanel& panel = board.lcdif().panel();

  program();
  const sim::Cycles started = start();
  advance_to(frame_end(started, 2));
  EXPECT_TRUE(switches.empty());  // held in reset
  EXPECT_FALSE(panel.lit());
  EXPECT_EQ(panel.pixels()[0], 0u);

  panel_reset_line(true);
  advance_to(frame_end(started, 4));  // a new frame, then the same buffer again
  ASSERT_EQ(switches.size(), 1u);
  EXPECT_EQ(switches[0].number, 1u);
  EXPECT_EQ(switches[0].time, frame_end(started, 3));
  EXPECT_EQ(switches[0].first_pixel, 0x00123456u);

  lcdif(NEXT_BUF, kBuffer1);  // taken at the next start, shown at the end of that frame
  advance_to(frame_end(started, 5));
  EXPECT_EQ(switches.size(), 1u);
  advance_to(frame_end(started, 6));
  ASSERT_EQ(switches.size(), 2u);
  EXPECT_EQ(switches[1].number, 2u);
  EXPECT_EQ(panel.pixels()[0], 0x0000FF00u);
  EXPECT_EQ(panel.pixels().back(), 0x00ABCDEFu);

  panel_reset_line(false);
  EXPECT_FALSE(panel.lit());
  EXPECT_EQ(panel.pixels().back(), 0u);
  panel_reset_line(true);
  advance_to(frame_end(started, 7));
  EXPECT_EQ(switches.size(), 3u);  // the same buffer, but the first frame after the reset

  lcdif(CTRL + CLR, kRun);
  EXPECT_FALSE(panel.lit());
  EXPECT_EQ(panel.frames_shown(), 3u);
}

TEST_F(LcdifTest, AFetchWhereNoMemoryAnswersIsABusError) {
  panel_reset_line(true);
  program();
  lcdif(NEXT_BUF, 0x70000000u);
  lcdif(CTRL1 + SET, kBmErrorEn);
  start();
  poll(kLcdif + CTRL1, kFrameDone, kFrameDone, sim::cycles_from_ms(20));
  EXPECT_EQ(lcdif(CTRL1) & kBmError, kBmError);
  EXPECT_EQ(lcdif(BM_ERROR_STAT), 0x70000000u);
  EXPECT_TRUE(line());
  EXPECT_TRUE(switches.empty());
  EXPECT_FALSE(board.lcdif().panel().lit());
}

}  // namespace
