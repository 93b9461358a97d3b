// A board whose LCDIF fetches frames from two host buffers at the application's frame-buffer
// addresses, with helpers that program and start the scan as the firmware does.
#pragma once

#include <cmath>
#include <vector>

#include "support/board_fixture.h"

namespace lcdif_test {

inline constexpr std::uint32_t kLcdif = 0x402B8000u;
inline constexpr std::uint32_t CTRL = 0x000, CTRL1 = 0x010, CTRL2 = 0x020, TRANSFER_COUNT = 0x030, CUR_BUF = 0x040,
                               NEXT_BUF = 0x050, VDCTRL0 = 0x070, VDCTRL1 = 0x080, VDCTRL2 = 0x090, VDCTRL3 = 0x0A0,
                               VDCTRL4 = 0x0B0, BM_ERROR_STAT = 0x190, CRC_STAT = 0x1A0, STAT = 0x1B0, THRES = 0x200;
inline constexpr std::uint32_t SET = 4, CLR = 8, TOG = 12;
inline constexpr std::uint32_t kRun = 1u << 0, kMaster = 1u << 5, kDotclkMode = 1u << 17, kBypassCount = 1u << 19,
                               kClkgate = 1u << 30, kSftrst = 1u << 31;
inline constexpr std::uint32_t kVsyncEdge = 1u << 8, kFrameDone = 1u << 9, kUnderflow = 1u << 10,
                               kOverflow = 1u << 11, kVsyncEdgeEn = 1u << 12, kFrameDoneEn = 1u << 13,
                               kUnderflowEn = 1u << 14, kOverflowEn = 1u << 15, kBmError = 1u << 25,
                               kBmErrorEn = 1u << 26;
inline constexpr std::uint32_t kLineUnits = 3u << 20;  // VSYNC_PULSE_WIDTH_UNIT, VSYNC_PERIOD_UNIT
inline constexpr std::uint32_t kEnablePresent = 1u << 28, kVsyncPol = 1u << 27, kHsyncPol = 1u << 26,
                               kDotclkPol = 1u << 25, kEnablePol = 1u << 24;
inline constexpr std::uint32_t kSyncSignalsOn = 1u << 18;
inline constexpr std::uint32_t kWordLength24 = 3u << 8, kBytePacking = 7u << 16;

inline constexpr std::uint32_t kCcm = 0x400FC000u, kCbcmr = kCcm + 0x18, kCcgr2 = kCcm + 0x70,
                               kCcgr3 = kCcm + 0x74;
inline constexpr std::uint32_t kLcdifPodf = 7u << 23;
inline constexpr std::uint32_t kGpio1 = 0x401B8000u;

inline constexpr std::uint32_t kBuffer0 = 0x8104E200u, kBuffer1 = kBuffer0 + 0x177000u;
inline constexpr double kPanelFrameClocks = 1102.0 * 548.0;
// One frame of the panel at the loader's 45 MHz pixel clock, in core clocks.
inline constexpr double kPanelFrameCycles = kPanelFrameClocks * 600e6 / 45e6;
// The panel's last active pixel in its frame: 46 lines of sync and back porch, 92 clocks of them
// in the first active line, 480 lines of 1,102 clocks, the last one's 800 pixels.
inline constexpr double kPanelLastPixelClocks = 46.0 * 1102 + 92 + 479.0 * 1102 + 800;

class LcdifFixture : public board_fixture::ModelTest {
 protected:
  LcdifFixture() : buffers_(2, std::vector<std::uint32_t>(sim::LcdPanel::kPixels)) {
    board.lcdif().connect_memory([this](std::uint32_t address, std::uint32_t bytes) -> const void* {
      if (bytes != sim::LcdPanel::kPixels * 4) return nullptr;
      if (address == kBuffer0) return buffers_[0].data();
      if (address == kBuffer1) return buffers_[1].data();
      return nullptr;
    });
    modify(kCbcmr, kLcdifPodf, 5u << 23);  // the loader's divider: PLL3 PFD1 / 2 / 6
  }

  std::uint32_t lcdif(std::uint32_t offset) { return read(kLcdif + offset); }
  void lcdif(std::uint32_t offset, std::uint32_t value) { write(kLcdif + offset, value); }
  std::vector<std::uint32_t>& buffer(int n) { return buffers_[static_cast<std::size_t>(n)]; }

  // From a soft reset to dot-clock mode with the panel's timing on a 16-bit bus, stopped,
  // showing buffer 0.
  void program() {
    lcdif(CTRL + SET, kSftrst);
    lcdif(CTRL + CLR, kSftrst | kClkgate);
    lcdif(CTRL1, kBytePacking);
    lcdif(TRANSFER_COUNT, 480u << 16 | 800u);
    lcdif(VDCTRL0, kEnablePresent | kDotclkPol | kEnablePol | kLineUnits | 23u);
    lcdif(VDCTRL1, 548);
    lcdif(VDCTRL2, 46u << 18 | 1102u);
    lcdif(VDCTRL3, 92u << 16 | 46u);
    lcdif(VDCTRL4, kSyncSignalsOn | 800u);
    lcdif(CUR_BUF, kBuffer0);
    lcdif(NEXT_BUF, kBuffer0);
    lcdif(CTRL, kMaster | kDotclkMode | kBypassCount | kWordLength24);
  }
  // Starts the scan; returns the cycle at which the first frame began.
  sim::Cycles start() {
    const sim::Cycles at = now();
    lcdif(CTRL + SET, kRun);
    return at;
  }
  // Out of reset after a pulse of the panel's minimum length, or back into reset.
  void panel_reset_line(bool high) {
    write(kGpio1 + 0x04, 1u << 24);  // GDIR
    write(kGpio1 + 0x00, 0u);
    if (!high) return;
    advance(sim::LcdPanel::kMinResetPulse);
    write(kGpio1 + 0x00, 1u << 24);
  }
  void advance_to(sim::Cycles when) { board.machine().scheduler().advance_to(when); }
  static sim::Cycles frame_end(sim::Cycles start, int frames, double frame_cycles = kPanelFrameCycles) {
    return start + static_cast<sim::Cycles>(std::llround(frames * frame_cycles));
  }
  // When frame n (from 1) of the panel's timing sends its last active pixel: frame done.
  static sim::Cycles frame_done(sim::Cycles start, int frame) {
    return start + static_cast<sim::Cycles>(
                       std::llround((frame - 1) * kPanelFrameCycles + kPanelLastPixelClocks * 600e6 / 45e6));
  }

 private:
  std::vector<std::vector<std::uint32_t>> buffers_;
};

}  // namespace lcdif_test
