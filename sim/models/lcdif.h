// LCDIF (eLCDIF, 0x402B8000, IRQ 42) and the board's 800 × 480 RGB panel behind it.
//
// Registers as in the chip's map, with SET/CLR/TOG aliases on CTRL, CTRL1, CTRL2 and VDCTRL0;
// STAT is read-only. Setting CTRL.SFTRST puts every register back to its reset value (CTRL then
// reads SFTRST | CLKGATE, as at power-on); while SFTRST is set the other registers ignore writes.
//
// The scan runs while CTRL has RUN, DOTCLK_MODE and MASTER and neither SFTRST nor CLKGATE.
// Frames follow each other without a gap; one lasts VSYNC_PERIOD lines of HSYNC_PERIOD pixel
// clocks (VSYNC_PERIOD in pixel clocks when VSYNC_PERIOD_UNIT is 0) of the CCM's LCDIF pixel
// root as it stands at the frame's start (a change of the root takes effect with the next frame),
// each moment on the core cycle nearest to it. Three moments in each frame, each with its flag:
// - the frame starts with the VSYNC edge: VSYNC_EDGE_IRQ;
// - the first active pixel is due VERTICAL_WAIT_CNT lines and HORIZONTAL_WAIT_CNT clocks later:
//   a fetch from memory the chip does not serve sets BM_ERROR_IRQ (address in BM_ERROR_STAT)
//   and UNDERFLOW_IRQ, the FIFO running dry, and the panel shows black for that frame;
// - the last active pixel (TRANSFER_COUNT lines of H_COUNT pixels) has gone out: the panel
//   shows the frame read from CUR_BUF, NEXT_BUF becomes CUR_BUF and CUR_FRAME_DONE_IRQ sets.
// Interrupt line 42 is high while a flag and its enable are both set.
//
// The panel takes what crosses the 16 data lines: the controller reduces each pixel's 24 colour
// bits to RGB565 by dropping the low bits, and the panel's unused low inputs read 0. At each
// frame start it checks the controller's set-up against what it needs (data enable present and
// active high, HSYNC and VSYNC active low, data driven on the rising dot-clock edge, its syncs,
// porches and active area, a 16-bit bus) and reports each field that does not suit it. A pulse
// on its reset line (high, low, high) must stay low for at least kMinResetPulse; a shorter one is
// reported. From power-on to the line's first rise the panel's own power-on reset holds it.
//
// The pixel clock: the loader selects PLL3 PFD1 / 2 / 6 and neither program sets PLL3 or its
// PFDs, so the boot ROM's PLL3 (480 MHz) and PFD1's reset fraction (16) stand: 540 MHz / 12 =
// 45 MHz. The panel's 1,102 × 548 clocks then last 13.42 ms, 74.5 frames a second, where the
// application expects 36,233,760 Hz and 60; the panel does not check its clock.
//
// Where it differs: the block looks at its two clock gates (CCGR2 CG14, CCGR3 CG5) at each frame
// start; with one closed the frame is skipped (no fetch, no flags, the panel dark) and the next
// start comes one frame period later. With a pixel root of 0 Hz or a zero period no frame starts
// until CTRL is written again. Clearing RUN stops the scan at once. Every frame is fetched as 800
// × 480 32-bit words at CUR_BUF, of which the low three bytes are the colour: any other
// WORD_LENGTH or BYTE_PACKING_FORMAT, and vertical timing counted in pixel clocks, are reported
// as unsupported rather than modelled; the swizzles are not consulted. The frame is read at
// once when its last pixel goes out, the FIFOs under-run only on a failed fetch, no CRC is
// computed and BYPASS_COUNT is not consulted (frames always run on).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cpu/module_clock.h"
#include "device/fields/lcdif.h"
#include "device/irq.h"
#include "models/ccm.h"
#include "models/register_bank.h"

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

  // The signal the panel needs: per line and per frame a sync pulse, a back porch, the active
  // pixels or lines and a front porch, in pixel clocks and in lines.
  struct Timing {
    int sync;
    int back_porch;
    int active;
    int front_porch;
    constexpr int total() const { return sync + back_porch + active + front_porch; }
  };
  static constexpr Timing kHorizontal{46, 46, kWidth, 210};
  static constexpr Timing kVertical{23, 23, kHeight, 22};
  static constexpr Cycles kMinResetPulse = cycles_from_us(10);
  // The colour bits that cross the 16 data lines: RGB565 at the top of each colour.
  static constexpr std::uint32_t kShownBits = 0x00F8FCF8u;
  static constexpr std::uint32_t shown(std::uint32_t rgb) { return rgb & kShownBits; }

  struct Frame {
    std::uint64_t number;  // 1, 2, ... in the order the panel switched to them
    Cycles time;           // when its scan ended
    const Pixels& pixels;
  };
  using Listener = std::function<void(const Frame&)>;
  // Where the memory can tell: `watch` starts a watch of a frame's memory for writes, in place
  // of the one before; `written` tells whether the frame's memory may have been written since
  // its watch started (always, for memory not watched).
  struct MemoryWatch {
    std::function<void(std::uint32_t address, std::uint32_t bytes)> watch;
    std::function<bool(std::uint32_t address, std::uint32_t bytes)> written;
  };

  explicit LcdPanel(Machine& machine) : machine_(machine), pixels_(kPixels, 0u) {}

  // The reset line (GPIO1 pin 24): low holds the panel in reset.
  void set_reset_line(bool high);
  bool out_of_reset() const { return out_of_reset_; }
  // A frame scanned from `address`: kPixels words at `words`, or nullptr where the fetch failed.
  void scan(std::uint32_t address, const void* words, Cycles time);
  // Spares the panel reading again a frame whose memory nobody wrote. A frame read again from
  // the same memory is compared first; its memory is watched once it has shown the same for
  // kScansBeforeWatch scans, so that frames that change every few scans are never watched.
  void watch_memory(MemoryWatch memory) { memory_ = std::move(memory); }
  static constexpr int kScansBeforeWatch = 8;
  // The controller no longer drives the panel.
  void lose_signal() { go_dark(); }

  // What the panel shows now.
  const Pixels& pixels() const { return pixels_; }
  bool lit() const { return shown_from_.has_value(); }
  std::uint64_t frames_shown() const { return frames_shown_; }
  void on_switch(Listener listener) { listeners_.push_back(std::move(listener)); }

 private:
  void go_dark();

  Machine& machine_;
  bool out_of_reset_ = false;
  std::optional<Cycles> reset_since_;  // none while low from power-on: the panel's own reset
  bool dark_ = true;
  std::optional<std::uint32_t> shown_from_;
  Pixels pixels_;
  std::optional<std::uint32_t> copied_from_;  // the address pixels_ were read from
  MemoryWatch memory_;
  int unchanged_scans_ = 0;  // of the frame at copied_from_, found the same by comparing
  bool watched_ = false;     // its memory is watched for writes
  std::uint64_t frames_shown_ = 0;
  std::vector<Listener> listeners_;
};

class LcdifModel : public BankModel {
 public:
  static constexpr std::uint32_t kBase = LCDIF_BASE;
  static constexpr std::uint32_t kSize = 0x4000u;
  static constexpr int kIrq = LCDIF_IRQn;

  // The memory the block fetches frames from as bus master: a host view of `bytes` bytes at chip
  // address `address`, or nullptr where no memory answers.
  using FrameMemory = std::function<const void*(std::uint32_t address, std::uint32_t bytes)>;

  LcdifModel(Machine& machine, const CcmModel& ccm);
  const char* name() const override { return "LCDIF"; }

  // `watch`, where the memory can tell, spares the panel reading a frame that did not change.
  void connect_memory(FrameMemory memory, LcdPanel::MemoryWatch watch = {}) {
    memory_ = std::move(memory);
    panel_.watch_memory(std::move(watch));
  }
  LcdPanel& panel() { return panel_; }

  // The pixel root as the CCM makes it, before the gates.
  double pixel_hz() const { return ccm_.root_hz(ClockRoot::LcdifPixel); }
  // Whether the scan runs (frames, or frames skipped behind a closed gate).
  bool scanning() const { return frame_event_ != 0; }

 protected:
  void written(int index, std::uint32_t before, std::uint32_t value) override;

 private:
  // A frame's moments in pixel clocks from its VSYNC edge.
  struct Moments {
    std::uint64_t first_pixel;
    std::uint64_t last_pixel;
    std::uint64_t end;
  };

  bool enabled() const;
  bool gates_open() const;
  Moments moments() const;
  std::string unsuited_fields() const;
  void check_panel_signal();
  void follow_ctrl();
  void begin_frame();
  void schedule(std::uint64_t clocks, void (LcdifModel::*step)());
  void first_pixel();
  void last_pixel();
  void end_frame();
  void update_line();

  const CcmModel& ccm_;
  FrameMemory memory_;
  LcdPanel panel_;
  Scheduler::EventId frame_event_ = 0;
  // The frame being scanned: its start in pixel clocks from the anchor, the scan's start or the
  // last change of its clock, kept exact so that frame periods of a fractional number of core
  // clocks do not drift; and its moments as they stood at that start.
  ModuleClock clock_;
  Cycles anchor_ = 0;
  std::uint64_t frame_start_ = 0;
  Moments frame_{};
  const void* frame_words_ = nullptr;
  std::string reported_;  // the last unsuitable set-up reported, so that it is said once
};

}  // namespace sim
