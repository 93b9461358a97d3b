// LCDIF (eLCDIF, 0x402B8000, IRQ 42) and the board's 800 × 480 RGB panel behind it.
//
// Registers as in the chip's map, with SET/CLR/TOG aliases on CTRL, CTRL1, CTRL2 and VDCTRL0;
// STAT is read-only. Setting CTRL.SFTRST puts every register back to its reset value (CTRL then
// reads SFTRST | CLKGATE, as at power-on); while SFTRST is set the other registers ignore writes.
//
// The scan runs while CTRL has RUN, DOTCLK_MODE and MASTER and neither SFTRST nor CLKGATE.
// Frames follow each other without a gap; one lasts HSYNC_PERIOD × VSYNC_PERIOD pixel clocks
// (VSYNC_PERIOD in pixel clocks when VSYNC_PERIOD_UNIT is 0) of the CCM's LCDIF pixel root. At a
// frame's start NEXT_BUF becomes CUR_BUF and VSYNC_EDGE_IRQ sets; at its end the frame is read
// from CUR_BUF, CUR_FRAME_DONE_IRQ sets and the panel shows the frame. Interrupt line 42 is high
// while a flag and its enable are both set.
//
// The pixel clock: the loader selects PLL3 PFD1 / 2 / 6 and neither program sets PLL3 or its
// PFDs, so the boot ROM's PLL3 (480 MHz) and PFD1's reset fraction (16) stand: 540 MHz / 12 =
// 45 MHz. The panel's 1,102 × 548 clocks then last 13.42 ms, 74.5 frames a second, where the
// application expects 36,233,760 Hz and 60.
//
// Where it differs: the block looks at its two clock gates (CCGR2 CG14, CCGR3 CG5) at each frame
// start; with one closed the frame is skipped (no fetch, no flags, the panel dark) and the next
// start comes one frame period later. With a pixel root of 0 Hz or a zero period no frame starts
// until CTRL is written again. Clearing RUN stops the scan at once. Every frame is fetched as 800
// × 480 32-bit words at CUR_BUF, whatever WORD_LENGTH, BYTE_PACKING_FORMAT, the swizzles, the
// sizes and the data bus width say; the panel shows bits 23-0 as red, green and blue at full
// depth. A fetch from memory the chip does not serve sets BM_ERROR_IRQ with the address in
// BM_ERROR_STAT and the panel shows black for that frame. The FIFOs never under- or overflow, no
// CRC is computed, BYPASS_COUNT is not consulted (frames always run on) and the bus fetch takes
// no time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "ccm.h"
#include "register_bank.h"

namespace sim {

// The panel: shows the frames the controller scans out, black while its reset line is low or
// while no frame arrives. It tells listeners of every frame it switches to: the first frame
// after a dark spell, and each frame fetched from another address than the one before.
class LcdPanel {
 public:
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 480;
  static constexpr std::size_t kPixels = std::size_t{kWidth} * kHeight;
  using Pixels = std::vector<std::uint32_t>;  // 0x00RRGGBB, rows from the top

  struct Frame {
    std::uint64_t number;  // 1, 2, ... in the order the panel switched to them
    Cycles time;           // when its scan ended
    const Pixels& pixels;
  };
  using Listener = std::function<void(const Frame&)>;

  LcdPanel() : pixels_(kPixels, 0u) {}

  // The reset line (GPIO1 pin 24): low holds the panel in reset.
  void set_reset_line(bool high);
  // A frame scanned from `address`: kPixels words at `words`, or nullptr where the fetch failed.
  void scan(std::uint32_t address, const void* words, Cycles time);
  // The controller no longer drives the panel.
  void lose_signal() { go_dark(); }

  // What the panel shows now.
  const Pixels& pixels() const { return pixels_; }
  bool lit() const { return shown_from_.has_value(); }
  std::uint64_t frames_shown() const { return frames_shown_; }
  void on_switch(Listener listener) { listeners_.push_back(std::move(listener)); }

 private:
  void go_dark();

  bool out_of_reset_ = false;
  bool dark_ = true;
  std::optional<std::uint32_t> shown_from_;
  Pixels pixels_;
  std::uint64_t frames_shown_ = 0;
  std::vector<Listener> listeners_;
};

class LcdifModel : public BankModel {
 public:
  static constexpr std::uint32_t kBase = 0x402B8000u;
  static constexpr std::uint32_t kSize = 0x4000u;
  static constexpr int kIrq = 42;

  // The memory the block fetches frames from as bus master: a host view of `bytes` bytes at chip
  // address `address`, or nullptr where no memory answers.
  using FrameMemory = std::function<const void*(std::uint32_t address, std::uint32_t bytes)>;

  LcdifModel(Machine& machine, const CcmModel& ccm);
  const char* name() const override { return "LCDIF"; }

  void connect_memory(FrameMemory memory) { memory_ = std::move(memory); }
  LcdPanel& panel() { return panel_; }

  // The pixel root as the CCM makes it, before the gates.
  double pixel_hz() const { return ccm_.root_hz(ClockRoot::LcdifPixel); }
  // Whether the scan runs (frames, or frames skipped behind a closed gate).
  bool scanning() const { return frame_event_ != 0; }

 protected:
  void written(int index, std::uint32_t before, std::uint32_t value) override;

 private:
  bool enabled() const;
  bool gates_open() const;
  std::uint64_t frame_clocks() const;
  void follow_ctrl();
  void begin_frame(double start);
  void end_frame(double end, bool fetched);
  void update_line();

  const CcmModel& ccm_;
  FrameMemory memory_;
  LcdPanel panel_;
  Scheduler::EventId frame_event_ = 0;
};

}  // namespace sim
