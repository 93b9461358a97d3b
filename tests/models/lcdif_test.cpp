// LCDIF and the panel: registers and soft reset, frame timing from the timing registers and the
// pixel root, each flag at its own moment of the frame, NEXT_BUF taken at frame done, the
// interrupt level, the clock gates, what the panel shows of each pixel, and the set-up and reset
// pulse the panel needs.
#include <string>
#include <vector>

#include "support/lcdif_fixture.h"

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

// Each flag with only its own enable set, so that the line rises for it alone.
TEST_F(LcdifTest, EachFlagRisesAtItsOwnMomentOfEveryFrame) {
  struct Timing {
    const char* name;
    std::uint32_t podf;
    std::uint32_t vdctrl0, vdctrl1, vdctrl2, vdctrl3, transfer_count;
    double pixel_hz;
    double first_pixel, last_pixel, end;  // pixel clocks from the frame's VSYNC edge
  };
  const Timing timings[] = {
      {"the panel at 45 MHz", 5, kLineUnits | 23u, 548, 1102, 92u << 16 | 46u, 480u << 16 | 800u, 45e6, 50784,
       kPanelLastPixelClocks, kPanelFrameClocks},
      {"short lines at 90 MHz", 2, kLineUnits, 50, 100, 10u << 16 | 5u, 40u << 16 | 80u, 90e6, 510, 4490, 5000},
      {"the last pixel exactly at the frame's end", 2, kLineUnits, 50, 100, 20u << 16 | 10u, 40u << 16 | 80u, 90e6,
       1020, 5000, 5000},
      {"period in pixel clocks: the active area cut at the end", 5, 0, 123457, 1102, 92u << 16 | 46u,
       480u << 16 | 800u, 45e6, 138, 123457, 123457},
  };
  struct Flag {
    const char* name;
    std::uint32_t flag, enable;
    double Timing::*moment;
    std::uint32_t buffer;
  };
  const Flag flags[] = {
      {"VSYNC edge at the start", kVsyncEdge, kVsyncEdgeEn, nullptr, kBuffer0},
      {"underflow at the first pixel of a fetch that fails", kUnderflow, kUnderflowEn, &Timing::first_pixel,
       0x70000000u},
      {"frame done at the last pixel", kFrameDone, kFrameDoneEn, &Timing::last_pixel, kBuffer0},
  };
  for (const Timing& t : timings) {
    for (const Flag& f : flags) {
      SCOPED_TRACE(std::string(t.name) + ": " + f.name);
      modify(kCbcmr, kLcdifPodf, t.podf << 23);
      program();
      lcdif(VDCTRL0, t.vdctrl0);
      lcdif(VDCTRL1, t.vdctrl1);
      lcdif(VDCTRL2, t.vdctrl2);
      lcdif(VDCTRL3, t.vdctrl3);
      lcdif(TRANSFER_COUNT, t.transfer_count);
      lcdif(CUR_BUF, f.buffer);
      lcdif(NEXT_BUF, f.buffer);
      lcdif(CTRL1 + SET, f.enable);
      EXPECT_DOUBLE_EQ(board.lcdif().pixel_hz(), t.pixel_hz);

      const double cycles_per_clock = 600e6 / t.pixel_hz;
      const sim::Cycles started = start();
      for (int frame = 0; frame < 3; ++frame) {
        const double offset = f.moment != nullptr ? t.*f.moment : 0.0;
        const sim::Cycles at =
            started + static_cast<sim::Cycles>(std::llround((frame * t.end + offset) * cycles_per_clock));
        if (at > now()) {
          advance_to(at - 1);
          EXPECT_FALSE(line()) << frame;
        }
        advance_to(at);
        EXPECT_TRUE(line()) << frame;
        lcdif(CTRL1 + CLR, f.flag);
        EXPECT_FALSE(line()) << frame;
      }
      lcdif(CTRL + CLR, kRun);
    }
  }
}

// The pixel root is read as each frame starts: a change in the middle of a frame times the frames
// after it, counted from the start of the first of them.
TEST_F(LcdifTest, APixelClockChangeTakesEffectWithTheNextFrame) {
  program();
  lcdif(CTRL1 + SET, kFrameDoneEn);
  const sim::Cycles started = start();
  advance_to(frame_done(started, 1) - 1000);
  modify(kCbcmr, kLcdifPodf, 2u << 23);  // 90 MHz: 6 2/3 core clocks a pixel clock
  const sim::Cycles second = frame_end(started, 1);
  const sim::Cycles done[] = {
      frame_done(started, 1),
      second + static_cast<sim::Cycles>(std::llround(kPanelLastPixelClocks * 20 / 3)),
      second + static_cast<sim::Cycles>(std::llround((kPanelFrameClocks + kPanelLastPixelClocks) * 20 / 3)),
  };
  for (const sim::Cycles at : done) {
    advance_to(at - 1);
    EXPECT_FALSE(line()) << at;
    advance_to(at);
    EXPECT_TRUE(line()) << at;
    lcdif(CTRL1 + CLR, kFrameDone);
  }
}

TEST_F(LcdifTest, NextBufIsTakenAtEachFrameDone) {
  program();
  const sim::Cycles started = start();
  lcdif(NEXT_BUF, kBuffer1);
  advance_to(frame_done(started, 1) - 1);
  EXPECT_EQ(lcdif(CUR_BUF), kBuffer0);
  advance_to(frame_done(started, 1));
  EXPECT_EQ(lcdif(CUR_BUF), kBuffer1);
}

TEST_F(LcdifTest, FlagsDriveTheInterruptLineAsALevel) {
  program();
  const sim::Cycles started = start();
  EXPECT_EQ(lcdif(CTRL1) & kVsyncEdge, kVsyncEdge);
  EXPECT_FALSE(line());

  advance_to(frame_done(started, 1));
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
  EXPECT_EQ(lcdif(CTRL1), kBytePacking | kFrameDoneEn);

  advance_to(frame_done(started, 2));
  EXPECT_TRUE(line());
  EXPECT_TRUE(board_fixture::line_high(board, sim::LcdifModel::kIrq));
}

TEST_F(LcdifTest, EachFlagDrivesTheLineWithItsOwnEnableOnly) {
  // Every flag against every enable, as software sets them: overflow has no moment of its own here.
  const std::pair<const char*, std::uint32_t> flags[] = {
      {"VSYNC edge", kVsyncEdge}, {"frame done", kFrameDone}, {"underflow", kUnderflow},
      {"overflow", kOverflow},    {"bus error", kBmError},
  };
  const std::uint32_t enables[] = {kVsyncEdgeEn, kFrameDoneEn, kUnderflowEn, kOverflowEn, kBmErrorEn};
  lcdif(CTRL + CLR, kSftrst | kClkgate);
  for (std::size_t f = 0; f < std::size(flags); ++f) {
    SCOPED_TRACE(flags[f].first);
    for (std::size_t e = 0; e < std::size(enables); ++e) {
      lcdif(CTRL1, kBytePacking | flags[f].second | enables[e]);
      EXPECT_EQ(line(), f == e) << "enable " << e;
    }
  }
  lcdif(CTRL1, kBytePacking | kOverflow | kOverflowEn);
  lcdif(CTRL1 + CLR, kOverflow);
  EXPECT_FALSE(line());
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
    EXPECT_EQ(lcdif(CUR_BUF), kBuffer0);
    EXPECT_FALSE(line());
    EXPECT_TRUE(switches.empty());
    EXPECT_FALSE(board.lcdif().panel().lit());

    modify(gates[g].second, fields[g], fields[g]);
    // At most one skipped frame, then one shown.
    EXPECT_NE(poll(kLcdif + CTRL1, kFrameDone, kFrameDone, sim::cycles_from_ms(30)), sim::kNever);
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
  EXPECT_EQ(switches[0].time, frame_done(started, 3));
  EXPECT_EQ(switches[0].first_pixel, 0x00103450u);  // RGB565 of 0x123456

  lcdif(NEXT_BUF, kBuffer1);  // taken at this frame's done, shown at the next one
  advance_to(frame_end(started, 5));
  EXPECT_EQ(switches.size(), 1u);
  advance_to(frame_end(started, 6));
  ASSERT_EQ(switches.size(), 2u);
  EXPECT_EQ(switches[1].number, 2u);
  EXPECT_EQ(panel.pixels()[0], 0x0000FC00u);
  EXPECT_EQ(panel.pixels().back(), 0x00A8CCE8u);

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
  lcdif(CUR_BUF, 0x70000000u);
  lcdif(NEXT_BUF, 0x70000000u);
  lcdif(CTRL1 + SET, kBmErrorEn);
  start();
  poll(kLcdif + CTRL1, kFrameDone, kFrameDone, sim::cycles_from_ms(20));
  EXPECT_EQ(lcdif(CTRL1) & (kBmError | kUnderflow), kBmError | kUnderflow);
  EXPECT_EQ(lcdif(BM_ERROR_STAT), 0x70000000u);
  EXPECT_TRUE(line());
  EXPECT_TRUE(switches.empty());
  EXPECT_FALSE(board.lcdif().panel().lit());
}

// The panel has 16 data lines: the top five bits of red and blue and six of green cross them.
TEST_F(LcdifTest, ThePanelShowsTheBitsOfEachColourThatCrossTheSixteenDataLines) {
  const struct {
    std::uint32_t word;
    std::uint32_t shown;
  } cases[] = {
      {0x00FFFFFFu, 0x00F8FCF8u},  // white
      {0xFF000000u, 0x00000000u},  // black, the alpha byte ignored
      {0x00070307u, 0x00000000u},  // one below the lowest step of each colour
      {0x00080408u, 0x00080408u},  // the lowest step of each colour
      {0x008F8F8Fu, 0x00888C88u},  // half-way values
      {0x12F80000u, 0x00F80000u},  // full red only
      {0x0000FC00u, 0x0000FC00u},  // full green only
  };
  panel_reset_line(true);
  program();
  for (std::size_t i = 0; i < std::size(cases); ++i) buffer(0)[i * 801] = cases[i].word;
  start();
  poll(kLcdif + CTRL1, kFrameDone, kFrameDone, sim::cycles_from_ms(20));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(board.lcdif().panel().pixels()[i * 801], cases[i].shown) << std::hex << cases[i].word;
  }
}

TEST_F(LcdifTest, ASetUpThatDoesNotSuitThePanelIsReportedByItsFieldOnce) {
  const struct {
    const char* field;  // nullptr: the panel's own set-up
    std::uint32_t offset;
    std::uint32_t value;
    double frame_cycles = kPanelFrameCycles;
  } cases[] = {
      {nullptr, CTRL1, kBytePacking},
      {"VDCTRL0.HSYNC_POL", VDCTRL0 + SET, kHsyncPol},
      {"VDCTRL0.VSYNC_POL", VDCTRL0 + SET, kVsyncPol},
      {"VDCTRL0.ENABLE_POL", VDCTRL0 + CLR, kEnablePol},
      {"VDCTRL0.DOTCLK_POL", VDCTRL0 + CLR, kDotclkPol},
      {"VDCTRL0.ENABLE_PRESENT", VDCTRL0 + CLR, kEnablePresent},
      {"CTRL.LCD_DATABUS_WIDTH", CTRL + SET, 3u << 10},  // 24 data lines
      {"VDCTRL0.VSYNC_PULSE_WIDTH", VDCTRL0 + CLR, 1u},  // 22 lines
      {"VDCTRL2.HSYNC_PULSE_WIDTH", VDCTRL2, 47u << 18 | 1102u},
      {"VDCTRL2.HSYNC_PERIOD", VDCTRL2, 46u << 18 | 1101u},  // a front porch of 209
      {"VDCTRL3.HORIZONTAL_WAIT_CNT", VDCTRL3, 93u << 16 | 46u},
      {"VDCTRL3.VERTICAL_WAIT_CNT", VDCTRL3, 92u << 16 | 45u},
      {"VDCTRL1.VSYNC_PERIOD", VDCTRL1, 549},
      {"VDCTRL4.DOTCLK_H_VALID_DATA_CNT", VDCTRL4, kSyncSignalsOn | 799u},
      {"TRANSFER_COUNT.V_COUNT", TRANSFER_COUNT, 481u << 16 | 800u},
      {"TRANSFER_COUNT.H_COUNT", TRANSFER_COUNT, 480u << 16 | 801u},
      {"CTRL.WORD_LENGTH", CTRL + CLR, 1u << 8},
      {"CTRL1.BYTE_PACKING_FORMAT", CTRL1, 0xFu << 16},  // all four bytes
      {"VDCTRL0.VSYNC_PULSE_WIDTH_UNIT", VDCTRL0 + CLR, 1u << 20},
      {"VDCTRL0.VSYNC_PERIOD_UNIT", VDCTRL0 + CLR, 1u << 21, 548 * 600e6 / 45e6},  // frames of 548 clocks
      {"VDCTRL4.SYNC_SIGNALS_ON", VDCTRL4, 800u},
  };
  panel_reset_line(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field != nullptr ? c.field : "the panel's set-up");
    faults.clear();
    program();
    lcdif(c.offset, c.value);
    const sim::Cycles started = start();
    advance_to(frame_end(started, 2, c.frame_cycles));
    if (c.field == nullptr) {
      EXPECT_TRUE(faults.empty()) << faults.front();
    } else {
      ASSERT_EQ(faults.size(), 1u);  // the second frame says nothing new
      EXPECT_NE(faults[0].find(std::string(c.field) + " is "), std::string::npos) << faults[0];
      EXPECT_EQ(faults[0].find(';'), std::string::npos) << faults[0];  // that field alone
    }
    lcdif(CTRL + CLR, kRun);
  }
}

TEST_F(LcdifTest, ThePanelTakesNoSignalInResetAndSaysNothingOfItsSetUpThen) {
  program();
  lcdif(VDCTRL0 + SET, kHsyncPol);
  const sim::Cycles started = start();
  advance_to(frame_end(started, 2));
  EXPECT_TRUE(faults.empty());
}

TEST_F(LcdifTest, AResetPulseShorterThanThePanelsMinimumIsReported) {
  const struct {
    const char* name;
    sim::Cycles low;
    bool reported;
  } cases[] = {
      {"none at all", 0, true},
      {"one core clock short", sim::LcdPanel::kMinResetPulse - 1, true},
      {"exactly the minimum", sim::LcdPanel::kMinResetPulse, false},
      {"the application's 4,097 no-ops and more", sim::cycles_from_us(30), false},
  };
  sim::LcdPanel& panel = board.lcdif().panel();
  panel.set_reset_line(true);  // low from power-on: the panel's own reset, not a pulse
  ASSERT_TRUE(faults.empty());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    faults.clear();
    advance(1000);
    panel.set_reset_line(false);
    advance(c.low);
    panel.set_reset_line(true);
    EXPECT_EQ(faults.size(), c.reported ? 1u : 0u);
    if (c.reported && !faults.empty()) {
      EXPECT_NE(faults[0].find("reset pulse"), std::string::npos) << faults[0];
    }
  }
}

}  // namespace
