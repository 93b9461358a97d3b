/*
 * Models the LCDIF controller and the panel it drives. Each CTRL write goes through `follow_ctrl`,
 * which starts or stops a chain of scheduled events: begin_frame, first_pixel, last_pixel,
 * end_frame, then begin_frame again. Event times are pixel-clock counts from `moments`, turned
 * into core cycles from `anchor_` by the pixel root clock. `first_pixel` fetches the frame through
 * `memory_`. `last_pixel` moves NEXT_BUF into CUR_BUF and hands the words to the panel, which
 * keeps only the shown bits and tells listeners when the shown buffer changes. CTRL1 flags with
 * their enables drive the one interrupt line.
 */
#include "models/lcdif.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace sim {

namespace {

constexpr std::uint32_t kRun = LCDIF_CTRL_RUN_MASK, kMaster = LCDIF_CTRL_MASTER_MASK,
                        kDotclkMode = LCDIF_CTRL_DOTCLK_MODE_MASK, kClkgate = LCDIF_CTRL_CLKGATE_MASK,
                        kSftrst = LCDIF_CTRL_SFTRST_MASK;
constexpr std::uint32_t kVsyncEdgeIrq = LCDIF_CTRL1_VSYNC_EDGE_IRQ_MASK,
                        kFrameDoneIrq = LCDIF_CTRL1_CUR_FRAME_DONE_IRQ_MASK,
                        kUnderflowIrq = LCDIF_CTRL1_UNDERFLOW_IRQ_MASK, kBmErrorIrq = LCDIF_CTRL1_BM_ERROR_IRQ_MASK;
// One 32-bit word per pixel.
constexpr std::uint32_t kFrameBytes = LcdPanel::kPixels * 4;

// The two clock gates of the block, as CCGR register and gate: the bus side and the pixel clock.
struct Gate {
  int ccgr, cg;
};
// gates_open requires both gates to be nonzero.
constexpr Gate kLcdGate{2, 14}, kPixelGate{3, 5};

// Each interrupt flag of CTRL1 with its enable.
struct Interrupt {
  std::uint32_t flag, enable;
};
constexpr Interrupt kInterrupts[] = {
    {LCDIF_CTRL1_VSYNC_EDGE_IRQ_MASK, LCDIF_CTRL1_VSYNC_EDGE_IRQ_EN_MASK},
    {LCDIF_CTRL1_CUR_FRAME_DONE_IRQ_MASK, LCDIF_CTRL1_CUR_FRAME_DONE_IRQ_EN_MASK},
    {LCDIF_CTRL1_UNDERFLOW_IRQ_MASK, LCDIF_CTRL1_UNDERFLOW_IRQ_EN_MASK},
    {LCDIF_CTRL1_OVERFLOW_IRQ_MASK, LCDIF_CTRL1_OVERFLOW_IRQ_EN_MASK},
    {LCDIF_CTRL1_BM_ERROR_IRQ_MASK, LCDIF_CTRL1_BM_ERROR_IRQ_EN_MASK},
};

constexpr std::uint32_t kAll = 0xFFFFFFFFu;
// CTRL resets with SFTRST and CLKGATE set, so enabled() stays false until software clears both.
constexpr auto kRegisters = register_table({
    {"CTRL", 0x000, kSftrst | kClkgate, kAll, WriteKind::Aliased},
    {"CTRL1", 0x010, LCDIF_CTRL1_BYTE_PACKING_FORMAT(0xF), kAll, WriteKind::Aliased},
    {"CTRL2", 0x020, LCDIF_CTRL2_OUTSTANDING_REQS(1), kAll, WriteKind::Aliased},
    {"TRANSFER_COUNT", 0x030, LCDIF_TRANSFER_COUNT_V_COUNT(1)},
    {"CUR_BUF", 0x040},
    {"NEXT_BUF", 0x050},
    {"VDCTRL0", 0x070, 0, kAll, WriteKind::Aliased},
    {"VDCTRL1", 0x080},
    {"VDCTRL2", 0x090},
    {"VDCTRL3", 0x0A0},
    {"VDCTRL4", 0x0B0},
    {"BM_ERROR_STAT", 0x190},
    {"CRC_STAT", 0x1A0},
    {"STAT", 0x1B0, 0x95000000u, 0},  // PRESENT, both FIFOs empty, and the reserved bit 24
    {"THRES", 0x200, LCDIF_THRES_FASTCLOCK(0x100) | LCDIF_THRES_PANIC(0xF)},
});
// A register's index in the bank, by its name.
consteval int reg(std::string_view name) { return index_of(kRegisters, name); }

// One field of the controller's set-up against what the panel (or this model) needs.
struct Need {
  // Index in the bank. `needed` is compared with the value that `field` extracts under `mask`.
  int reg;
  const char* field;
  std::uint32_t mask;
  std::uint32_t needed;
  const char* meaning;  // of the needed value
};

constexpr LcdPanel::Timing kH = LcdPanel::kHorizontal, kV = LcdPanel::kVertical;
// unsuited_fields checks these in order and adds one clause for each mismatch.
constexpr Need kNeeds[] = {
    {reg("CTRL"), "LCD_DATABUS_WIDTH", LCDIF_CTRL_LCD_DATABUS_WIDTH_MASK, 0, "16 bits: the panel has 16 data lines"},
    {reg("CTRL"), "WORD_LENGTH", LCDIF_CTRL_WORD_LENGTH_MASK, 3, "24-bit pixels, the only input this model fetches"},
    {reg("CTRL1"), "BYTE_PACKING_FORMAT", LCDIF_CTRL1_BYTE_PACKING_FORMAT_MASK, 7, "the low three bytes of each word"},
    {reg("VDCTRL0"), "ENABLE_PRESENT", LCDIF_VDCTRL0_ENABLE_PRESENT_MASK, 1, "the panel needs a data-enable signal"},
    {reg("VDCTRL0"), "VSYNC_POL", LCDIF_VDCTRL0_VSYNC_POL_MASK, 0, "VSYNC active low"},
    {reg("VDCTRL0"), "HSYNC_POL", LCDIF_VDCTRL0_HSYNC_POL_MASK, 0, "HSYNC active low"},
    {reg("VDCTRL0"), "DOTCLK_POL", LCDIF_VDCTRL0_DOTCLK_POL_MASK, 1, "data driven on the rising dot-clock edge"},
    {reg("VDCTRL0"), "ENABLE_POL", LCDIF_VDCTRL0_ENABLE_POL_MASK, 1, "data enable active high"},
    {reg("VDCTRL0"), "VSYNC_PERIOD_UNIT", LCDIF_VDCTRL0_VSYNC_PERIOD_UNIT_MASK, 1, "vertical timing in lines"},
    {reg("VDCTRL0"), "VSYNC_PULSE_WIDTH_UNIT", LCDIF_VDCTRL0_VSYNC_PULSE_WIDTH_UNIT_MASK, 1,
     "the VSYNC pulse in lines"},
    {reg("VDCTRL0"), "VSYNC_PULSE_WIDTH", LCDIF_VDCTRL0_VSYNC_PULSE_WIDTH_MASK, std::uint32_t(kV.sync),
     "the VSYNC pulse, lines"},
    {reg("VDCTRL1"), "VSYNC_PERIOD", LCDIF_VDCTRL1_VSYNC_PERIOD_MASK, std::uint32_t(kV.total()), "lines a frame"},
    {reg("VDCTRL2"), "HSYNC_PULSE_WIDTH", LCDIF_VDCTRL2_HSYNC_PULSE_WIDTH_MASK, std::uint32_t(kH.sync),
     "the HSYNC pulse, pixel clocks"},
    {reg("VDCTRL2"), "HSYNC_PERIOD", LCDIF_VDCTRL2_HSYNC_PERIOD_MASK, std::uint32_t(kH.total()), "pixel clocks a line"},
    {reg("VDCTRL3"), "HORIZONTAL_WAIT_CNT", LCDIF_VDCTRL3_HORIZONTAL_WAIT_CNT_MASK,
     std::uint32_t(kH.sync + kH.back_porch), "HSYNC pulse and back porch, pixel clocks"},
    {reg("VDCTRL3"), "VERTICAL_WAIT_CNT", LCDIF_VDCTRL3_VERTICAL_WAIT_CNT_MASK, std::uint32_t(kV.sync + kV.back_porch),
     "VSYNC pulse and back porch, lines"},
    {reg("VDCTRL4"), "SYNC_SIGNALS_ON", LCDIF_VDCTRL4_SYNC_SIGNALS_ON_MASK, 1, "the panel needs HSYNC and VSYNC"},
    {reg("VDCTRL4"), "DOTCLK_H_VALID_DATA_CNT", LCDIF_VDCTRL4_DOTCLK_H_VALID_DATA_CNT_MASK, std::uint32_t(kH.active),
     "active pixels a line"},
    {reg("TRANSFER_COUNT"), "H_COUNT", LCDIF_TRANSFER_COUNT_H_COUNT_MASK, std::uint32_t(kH.active), "pixels a line"},
    {reg("TRANSFER_COUNT"), "V_COUNT", LCDIF_TRANSFER_COUNT_V_COUNT_MASK, std::uint32_t(kV.active), "lines a frame"},
};

// One line of words as the panel shows it: copied as a block, then the bits that cross the data
// lines kept. The line is left to the compiler's vector loop, outside the sanitizer's per-access
// checks.
[[gnu::no_sanitize("undefined")]] void show_line(std::uint32_t* line, const unsigned char* words) {
  // Copies kWidth words and then masks each with kShownBits, so `line` never holds bits the panel
  // does not show.
  std::memcpy(line, words, LcdPanel::kWidth * sizeof *line);
  for (int x = 0; x < LcdPanel::kWidth; ++x) line[x] &= LcdPanel::kShownBits;
}

// Whether the frame at `words` shows as `pixels` already: a read of the whole frame, without the
// writes of a copy. Outside the sanitizer's per-access checks, as above.
[[gnu::no_sanitize("undefined")]] bool shows(const std::uint32_t* pixels, const unsigned char* words) {
  // Differences are ORed together so the loop has no early exit; the result is true only if every
  // masked word equals its stored pixel.
  std::uint32_t differ = 0;
  for (std::size_t i = 0; i < LcdPanel::kPixels; ++i) {
    std::uint32_t word;
    // memcpy reads the word from the byte pointer without an aligned or type-punned access.
    std::memcpy(&word, words + 4 * i, sizeof word);
    differ |= (word & LcdPanel::kShownBits) ^ pixels[i];
  }
  return differ == 0;
}

}  // namespace

// ---- panel ----------------------------------------------------------------------------------

void LcdPanel::set_reset_line(bool high) {
  // Only a change of level acts; repeating the same level does nothing.
  if (high == out_of_reset_) return;
  out_of_reset_ = high;
  const Cycles now = machine_.now();
  if (!high) {
    // The start of reset is recorded for the pulse check, and the panel blanks.
    reset_since_ = now;
    go_dark();
    return;
  }
  // A release without a recorded start of reset is not measured.
  if (reset_since_.has_value() && now - *reset_since_ < kMinResetPulse) {
    char report[160];
    // Cycles are converted to microseconds through kCoreClockHz.
    std::snprintf(report, sizeof report, "panel: reset pulse of %.3f us on lcdRst; the panel needs at least %.3f us",
                  static_cast<double>(now - *reset_since_) * 1e6 / kCoreClockHz,
                  static_cast<double>(kMinResetPulse) * 1e6 / kCoreClockHz);
    machine_.fault(report);
  }
}

void LcdPanel::scan(std::uint32_t address, const void* words, Cycles time) {
  if (!out_of_reset_) return;
  // A null frame means the fetch failed, and the panel shows black.
  if (words == nullptr) {
    go_dark();
    return;
  }
  // Once watched, a frame needs no read at all until a write comes. Frames that change every few
  // scans (a drag) are not watched: turning their pages read-only and back costs more than reads.
  const auto* bytes = static_cast<const unsigned char*>(words);
  bool kept = false;
  // Only a scan of the same address as the last copy can keep the pixels.
  if (copied_from_ == address) {
    if (watched_) {
      // A watched frame is kept unless the memory reports a write in its range.
      kept = !memory_.written(address, kFrameBytes);
    } else if (shows(pixels_.data(), bytes)) {
      kept = true;
      // The counter rises only on unchanged scans and is reset by every copy. After
      // kScansBeforeWatch unchanged scans in a row the range is watched, if the memory offers
      // `watch`.
      if (memory_.watch && ++unchanged_scans_ == kScansBeforeWatch) {
        memory_.watch(address, kFrameBytes);
        watched_ = true;
      }
    }
  }
  if (!kept) {
    // Row by row, each row taking kWidth * 4 bytes of the source.
    for (std::size_t row = 0; row < kHeight; ++row) {
      show_line(pixels_.data() + row * kWidth, bytes + row * kWidth * 4);
    }
    copied_from_ = address;
    unchanged_scans_ = 0;
    watched_ = false;
  }
  dark_ = false;
  // Listeners hear only when the shown address changes. New content at the same address updates
  // pixels_ without a notice.
  const bool switched = shown_from_ != address;
  shown_from_ = address;
  if (!switched) return;
  ++frames_shown_;
  const Frame frame{frames_shown_, time, pixels_};
  for (const Listener& listener : listeners_) listener(frame);
}

void LcdPanel::go_dark() {
  // Forgetting both addresses makes the next scan copy again and notify; the fill is skipped when
  // the panel is already dark.
  shown_from_.reset();
  copied_from_.reset();
  watched_ = false;
  if (dark_) return;
  std::fill(pixels_.begin(), pixels_.end(), 0u);
  dark_ = true;
}

// ---- controller -----------------------------------------------------------------------------

LcdifModel::LcdifModel(Machine& machine, const CcmModel& ccm)
    : BankModel(machine, kRegisters), ccm_(ccm), panel_(machine) {
  cpu().name_irq(kIrq, "LCDIF");
}

bool LcdifModel::enabled() const {
  const std::uint32_t ctrl = bank_[reg("CTRL")];
  // RUN, DOTCLK_MODE and MASTER must be set and SFTRST and CLKGATE clear, so the reset CTRL value
  // gives false.
  return (ctrl & (kRun | kDotclkMode | kMaster | kSftrst | kClkgate)) == (kRun | kDotclkMode | kMaster);
}

bool LcdifModel::gates_open() const {
  return ccm_.gate(kLcdGate.ccgr, kLcdGate.cg) != 0 && ccm_.gate(kPixelGate.ccgr, kPixelGate.cg) != 0;
}

// All values are in pixel clocks from the frame start. Example: HSYNC_PERIOD 100 with
// VSYNC_PERIOD_UNIT set gives unit 100, and VSYNC_PERIOD 10 gives end 1000. Vertical wait 2 and
// horizontal wait 5 give first 205. V_COUNT 3 and H_COUNT 80 give last 205 + 200 + 80 = 485.
LcdifModel::Moments LcdifModel::moments() const {
  const std::uint32_t count = bank_[reg("TRANSFER_COUNT")], vd3 = bank_[reg("VDCTRL3")];
  const std::uint64_t line = field(bank_[reg("VDCTRL2")], LCDIF_VDCTRL2_HSYNC_PERIOD_MASK);
  const std::uint64_t unit = (bank_[reg("VDCTRL0")] & LCDIF_VDCTRL0_VSYNC_PERIOD_UNIT_MASK) != 0 ? line : 1;
  const std::uint64_t end = field(bank_[reg("VDCTRL1")], LCDIF_VDCTRL1_VSYNC_PERIOD_MASK) * unit;
  // A V_COUNT of 0 counts as one line, so lines - 1 cannot wrap.
  const std::uint64_t lines = std::max(field(count, LCDIF_TRANSFER_COUNT_V_COUNT_MASK), 1u);
  const std::uint64_t first = field(vd3, LCDIF_VDCTRL3_VERTICAL_WAIT_CNT_MASK) * unit +
                              field(vd3, LCDIF_VDCTRL3_HORIZONTAL_WAIT_CNT_MASK);
  const std::uint64_t last = first + (lines - 1) * line + field(count, LCDIF_TRANSFER_COUNT_H_COUNT_MASK);
  // Both moments are clipped to the frame length so they never fall past end_frame.
  return {std::min(first, end), std::min(last, end), end};
}

std::string LcdifModel::unsuited_fields() const {
  std::string report;
  for (const Need& n : kNeeds) {
    const std::uint32_t value = field(bank_[n.reg], n.mask);
    if (value == n.needed) continue;
    // Each clause reads like "CTRL.WORD_LENGTH is 0, needs 3 (24-bit pixels, ...)", separated by
    // "; ".
    report += std::string(report.empty() ? "" : "; ") + bank_.name(n.reg) + "." + n.field + " is " +
              std::to_string(value) + ", needs " + std::to_string(n.needed) + " (" + n.meaning + ")";
  }
  return report;
}

// Said once for each set-up that does not suit the panel, while the panel takes the signal.
void LcdifModel::check_panel_signal() {
  if (!panel_.out_of_reset()) return;
  std::string unsuited = unsuited_fields();
  // `reported_` is not cleared when the set-up becomes suitable, so the same unsuitable set-up is
  // reported only once; a different one is reported again.
  if (unsuited.empty() || unsuited == reported_) return;
  reported_ = unsuited;
  machine().fault("LCDIF set-up does not suit the panel: " + unsuited);
}

void LcdifModel::written(int index, std::uint32_t before, std::uint32_t) {
  if (index != reg("CTRL")) {
    if (bank_[reg("CTRL")] & kSftrst) {
      // While CTRL holds SFTRST, a write to any other register is undone.
      bank_[index] = before;  // held in reset
      return;
    }
    if (index == reg("CTRL1")) update_line();
    return;
  }
  // Only setting SFTRST (0 to 1) resets the whole bank, CTRL included; update_line then drops the
  // interrupt line with the cleared flags.
  if ((bank_[reg("CTRL")] & kSftrst) && !(before & kSftrst)) {
    bank_.reset();
    update_line();
  }
  follow_ctrl();
}

void LcdifModel::follow_ctrl() {
  // Acts only when enabled() and scanning() disagree.
  if (enabled() == scanning()) return;
  if (enabled()) {
    // Clearing the stored clock makes begin_frame see a change and anchor the frame count at now.
    clock_ = ModuleClock();
    begin_frame();
    return;
  }
  // frame_event_ 0 marks that no frame event is pending.
  machine().scheduler().cancel(frame_event_);
  frame_event_ = 0;
  panel_.lose_signal();
}

void LcdifModel::begin_frame() {
  const ModuleClock clock = ccm_.root_clock(ClockRoot::LcdifPixel);
  frame_ = moments();
  // With the pixel clock off or a zero-length frame, no event is scheduled and the chain stops.
  if (clock.off() || frame_.end == 0) {
    frame_event_ = 0;
    panel_.lose_signal();
    return;
  }
  if (clock != clock_) {
    // The scan starts, or its clock changed: frames count from this one's start.
    clock_ = clock;
    anchor_ = now();
    frame_start_ = 0;
  }
  // With the gates closed the panel gets no signal, but frame timing goes on so later frames stay
  // in step.
  if (!gates_open()) {
    panel_.lose_signal();
    schedule(frame_.end, &LcdifModel::end_frame);
    return;
  }
  // The VSYNC edge flag is raised at every frame start that has open gates.
  bank_[reg("CTRL1")] |= kVsyncEdgeIrq;
  update_line();
  check_panel_signal();
  schedule(frame_.first_pixel, &LcdifModel::first_pixel);
}

void LcdifModel::schedule(std::uint64_t clocks, void (LcdifModel::*step)()) {
  // Each time is computed from anchor_ plus the total clocks since it, rounded to the nearest
  // cycle, so rounding does not add up over frames.
  const Cycles at = clock_.after(anchor_, frame_start_ + clocks, ModuleClock::Rounding::Nearest);
  // The event id is kept so that follow_ctrl can cancel it.
  frame_event_ = machine().scheduler().schedule_at(at, [this, step] { (this->*step)(); });
}

void LcdifModel::first_pixel() {
  const std::uint32_t address = bank_[reg("CUR_BUF")];
  // Without a memory callback the fetch counts as failed. BM_ERROR_STAT gets the address, and
  // last_pixel still runs and gives the panel a null frame, which blanks it.
  frame_words_ = memory_ ? memory_(address, kFrameBytes) : nullptr;
  if (frame_words_ == nullptr) {
    bank_[reg("BM_ERROR_STAT")] = address;
    bank_[reg("CTRL1")] |= kBmErrorIrq | kUnderflowIrq;
    update_line();
  }
  schedule(frame_.last_pixel, &LcdifModel::last_pixel);
}

void LcdifModel::last_pixel() {
  const std::uint32_t address = bank_[reg("CUR_BUF")];
  // The panel gets the address just fetched, while CUR_BUF moves on to NEXT_BUF for the next
  // frame.
  bank_[reg("CUR_BUF")] = bank_[reg("NEXT_BUF")];
  bank_[reg("CTRL1")] |= kFrameDoneIrq;
  update_line();
  panel_.scan(address, frame_words_, now());
  schedule(frame_.end, &LcdifModel::end_frame);
}

void LcdifModel::end_frame() {
  // frame_start_ counts pixel clocks since anchor_, one frame length at a time.
  frame_start_ += frame_.end;
  begin_frame();
}

void LcdifModel::update_line() {
  const std::uint32_t ctrl1 = bank_[reg("CTRL1")];
  // The line is high while any CTRL1 flag has its enable bit set.
  const bool high = std::any_of(std::begin(kInterrupts), std::end(kInterrupts), [ctrl1](const Interrupt& i) {
    return (ctrl1 & i.flag) != 0 && (ctrl1 & i.enable) != 0;
  });
  cpu().set_irq_line(kIrq, high);
}

}  // namespace sim
