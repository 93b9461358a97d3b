#include "lcdif.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace sim {

namespace {

enum Reg : int {
  kCtrl, kCtrl1, kCtrl2, kTransferCount, kCurBuf, kNextBuf, kVdctrl0, kVdctrl1, kVdctrl2, kVdctrl3,
  kVdctrl4, kBmErrorStat, kCrcStat, kStat, kThres
};

constexpr std::uint32_t kRun = 1u << 0, kMaster = 1u << 5, kDotclkMode = 1u << 17, kClkgate = 1u << 30,
                        kSftrst = 1u << 31;
constexpr std::uint32_t kVsyncEdgeIrq = 1u << 8, kFrameDoneIrq = 1u << 9, kUnderflowIrq = 1u << 10,
                        kBmErrorIrq = 1u << 25;
constexpr std::uint32_t kVsyncPeriodUnit = 1u << 21;
constexpr std::uint32_t kFrameBytes = LcdPanel::kPixels * 4;

std::vector<RegisterLayout> layouts() {
  constexpr std::uint32_t kAll = 0xFFFFFFFFu;
  constexpr WriteKind A = WriteKind::Aliased;
  return {{0x000, 0xC0000000u, kAll, A}, {0x010, 0x000F0000u, kAll, A}, {0x020, 0x00200000u, kAll, A},
          {0x030, 0x00010000u},          {0x040, 0},                    {0x050, 0},
          {0x070, 0, kAll, A},           {0x080, 0},                    {0x090, 0},
          {0x0A0, 0},                    {0x0B0, 0},                    {0x190, 0},
          {0x1A0, 0},                    {0x1B0, 0x95000000u, 0},       {0x200, 0x0100000Fu}};
}

// One field of the controller's set-up against what the panel (or this model) needs.
struct Need {
  const char* field;
  std::uint32_t value;
  std::uint32_t needed;
  const char* meaning;  // of the needed value
};

// One line of words as the panel shows it: copied as a block, then the bits that cross the data
// lines kept. The line is left to the compiler's vector loop, outside the sanitizer's per-access
// checks.
[[gnu::no_sanitize("undefined")]] void show_line(std::uint32_t* line, const unsigned char* words) {
  std::memcpy(line, words, LcdPanel::kWidth * sizeof *line);
  for (int x = 0; x < LcdPanel::kWidth; ++x) line[x] &= LcdPanel::kShownBits;
}

}  // namespace

// ---- panel ----------------------------------------------------------------------------------

void LcdPanel::set_reset_line(bool high) {
  if (high == out_of_reset_) return;
  out_of_reset_ = high;
  const Cycles now = machine_.now();
  if (!high) {
    reset_since_ = now;
    go_dark();
    return;
  }
  if (reset_since_.has_value() && now - *reset_since_ < kMinResetPulse) {
    char report[160];
    std::snprintf(report, sizeof report, "panel: reset pulse of %.3f us on lcdRst; the panel needs at least %.3f us",
                  static_cast<double>(now - *reset_since_) * 1e6 / kCoreClockHz,
                  static_cast<double>(kMinResetPulse) * 1e6 / kCoreClockHz);
    machine_.fault(report);
  }
}

void LcdPanel::scan(std::uint32_t address, const void* words, Cycles time) {
  if (!out_of_reset_) return;
  if (words == nullptr) {
    go_dark();
    return;
  }
  const auto* bytes = static_cast<const unsigned char*>(words);
  for (std::size_t row = 0; row < kHeight; ++row) {
    show_line(pixels_.data() + row * kWidth, bytes + row * kWidth * 4);
  }
  dark_ = false;
  const bool switched = shown_from_ != address;
  shown_from_ = address;
  if (!switched) return;
  ++frames_shown_;
  const Frame frame{frames_shown_, time, pixels_};
  for (const Listener& listener : listeners_) listener(frame);
}

void LcdPanel::go_dark() {
  shown_from_.reset();
  if (dark_) return;
  std::fill(pixels_.begin(), pixels_.end(), 0u);
  dark_ = true;
}

// ---- controller -----------------------------------------------------------------------------

LcdifModel::LcdifModel(Machine& machine, const CcmModel& ccm)
    : BankModel(machine, layouts()), ccm_(ccm), panel_(machine) {
  cpu().name_irq(kIrq, "LCDIF");
}

bool LcdifModel::enabled() const {
  const std::uint32_t ctrl = bank_[kCtrl];
  return (ctrl & (kRun | kDotclkMode | kMaster | kSftrst | kClkgate)) == (kRun | kDotclkMode | kMaster);
}

bool LcdifModel::gates_open() const { return ccm_.gate(2, 14) != 0 && ccm_.gate(3, 5) != 0; }

LcdifModel::Moments LcdifModel::moments() const {
  const std::uint64_t line = field(bank_[kVdctrl2], 0, 18);
  const std::uint64_t unit = (bank_[kVdctrl0] & kVsyncPeriodUnit) != 0 ? line : 1;
  const std::uint64_t end = bank_[kVdctrl1] * unit;
  const std::uint64_t lines = std::max(field(bank_[kTransferCount], 16, 16), 1u);
  const std::uint64_t first = field(bank_[kVdctrl3], 0, 16) * unit + field(bank_[kVdctrl3], 16, 12);
  const std::uint64_t last = first + (lines - 1) * line + field(bank_[kTransferCount], 0, 16);
  return {std::min(first, end), std::min(last, end), end};
}

std::string LcdifModel::unsuited_fields() const {
  constexpr LcdPanel::Timing h = LcdPanel::kHorizontal, v = LcdPanel::kVertical;
  const std::uint32_t ctrl = bank_[kCtrl], vd0 = bank_[kVdctrl0], vd2 = bank_[kVdctrl2], vd3 = bank_[kVdctrl3],
                      vd4 = bank_[kVdctrl4], count = bank_[kTransferCount];
  const Need needs[] = {
      {"CTRL.LCD_DATABUS_WIDTH", field(ctrl, 10, 2), 0, "16 bits: the panel has 16 data lines"},
      {"CTRL.WORD_LENGTH", field(ctrl, 8, 2), 3, "24-bit pixels, the only input this model fetches"},
      {"CTRL1.BYTE_PACKING_FORMAT", field(bank_[kCtrl1], 16, 4), 7, "the low three bytes of each word"},
      {"VDCTRL0.ENABLE_PRESENT", field(vd0, 28, 1), 1, "the panel needs a data-enable signal"},
      {"VDCTRL0.VSYNC_POL", field(vd0, 27, 1), 0, "VSYNC active low"},
      {"VDCTRL0.HSYNC_POL", field(vd0, 26, 1), 0, "HSYNC active low"},
      {"VDCTRL0.DOTCLK_POL", field(vd0, 25, 1), 1, "data driven on the rising dot-clock edge"},
      {"VDCTRL0.ENABLE_POL", field(vd0, 24, 1), 1, "data enable active high"},
      {"VDCTRL0.VSYNC_PERIOD_UNIT", field(vd0, 21, 1), 1, "vertical timing in lines"},
      {"VDCTRL0.VSYNC_PULSE_WIDTH_UNIT", field(vd0, 20, 1), 1, "the VSYNC pulse in lines"},
      {"VDCTRL0.VSYNC_PULSE_WIDTH", field(vd0, 0, 18), std::uint32_t(v.sync), "the VSYNC pulse, lines"},
      {"VDCTRL1.VSYNC_PERIOD", bank_[kVdctrl1], std::uint32_t(v.total()), "lines a frame"},
      {"VDCTRL2.HSYNC_PULSE_WIDTH", field(vd2, 18, 14), std::uint32_t(h.sync), "the HSYNC pulse, pixel clocks"},
      {"VDCTRL2.HSYNC_PERIOD", field(vd2, 0, 18), std::uint32_t(h.total()), "pixel clocks a line"},
      {"VDCTRL3.HORIZONTAL_WAIT_CNT", field(vd3, 16, 12), std::uint32_t(h.sync + h.back_porch),
       "HSYNC pulse and back porch, pixel clocks"},
      {"VDCTRL3.VERTICAL_WAIT_CNT", field(vd3, 0, 16), std::uint32_t(v.sync + v.back_porch),
       "VSYNC pulse and back porch, lines"},
      {"VDCTRL4.SYNC_SIGNALS_ON", field(vd4, 18, 1), 1, "the panel needs HSYNC and VSYNC"},
      {"VDCTRL4.DOTCLK_H_VALID_DATA_CNT", field(vd4, 0, 18), std::uint32_t(h.active), "active pixels a line"},
      {"TRANSFER_COUNT.H_COUNT", field(count, 0, 16), std::uint32_t(h.active), "pixels a line"},
      {"TRANSFER_COUNT.V_COUNT", field(count, 16, 16), std::uint32_t(v.active), "lines a frame"},
  };
  std::string report;
  for (const Need& n : needs) {
    if (n.value == n.needed) continue;
    report += std::string(report.empty() ? "" : "; ") + n.field + " is " + std::to_string(n.value) + ", needs " +
              std::to_string(n.needed) + " (" + n.meaning + ")";
  }
  return report;
}

// Said once for each set-up that does not suit the panel, while the panel takes the signal.
void LcdifModel::check_panel_signal() {
  if (!panel_.out_of_reset()) return;
  std::string unsuited = unsuited_fields();
  if (unsuited.empty() || unsuited == reported_) return;
  reported_ = unsuited;
  machine().fault("LCDIF set-up does not suit the panel: " + unsuited);
}

void LcdifModel::written(int index, std::uint32_t before, std::uint32_t) {
  if (index != kCtrl) {
    if (bank_[kCtrl] & kSftrst) {
      bank_[index] = before;  // held in reset
      return;
    }
    if (index == kCtrl1) update_line();
    return;
  }
  if ((bank_[kCtrl] & kSftrst) && !(before & kSftrst)) {
    bank_.reset();
    update_line();
  }
  follow_ctrl();
}

void LcdifModel::follow_ctrl() {
  if (enabled() == scanning()) return;
  if (enabled()) {
    begin_frame(static_cast<double>(now()));
    return;
  }
  machine().scheduler().cancel(frame_event_);
  frame_event_ = 0;
  panel_.lose_signal();
}

void LcdifModel::begin_frame(double start) {
  const double hz = pixel_hz();
  frame_ = moments();
  if (hz <= 0.0 || frame_.end == 0) {
    frame_event_ = 0;
    panel_.lose_signal();
    return;
  }
  frame_start_ = start;
  cycles_per_clock_ = static_cast<double>(kCoreClockHz) / hz;
  if (!gates_open()) {
    panel_.lose_signal();
    schedule(frame_.end, &LcdifModel::end_frame);
    return;
  }
  bank_[kCtrl1] |= kVsyncEdgeIrq;
  update_line();
  check_panel_signal();
  schedule(frame_.first_pixel, &LcdifModel::first_pixel);
}

void LcdifModel::schedule(std::uint64_t clocks, void (LcdifModel::*step)()) {
  const double at = frame_start_ + static_cast<double>(clocks) * cycles_per_clock_;
  frame_event_ = machine().scheduler().schedule_at(static_cast<Cycles>(std::llround(at)), [this, step] { (this->*step)(); });
}

void LcdifModel::first_pixel() {
  const std::uint32_t address = bank_[kCurBuf];
  frame_words_ = memory_ ? memory_(address, kFrameBytes) : nullptr;
  if (frame_words_ == nullptr) {
    bank_[kBmErrorStat] = address;
    bank_[kCtrl1] |= kBmErrorIrq | kUnderflowIrq;
    update_line();
  }
  schedule(frame_.last_pixel, &LcdifModel::last_pixel);
}

void LcdifModel::last_pixel() {
  const std::uint32_t address = bank_[kCurBuf];
  bank_[kCurBuf] = bank_[kNextBuf];
  bank_[kCtrl1] |= kFrameDoneIrq;
  update_line();
  panel_.scan(address, frame_words_, now());
  schedule(frame_.end, &LcdifModel::end_frame);
}

void LcdifModel::end_frame() {
  begin_frame(frame_start_ + static_cast<double>(frame_.end) * cycles_per_clock_);
}

void LcdifModel::update_line() {
  const std::uint32_t ctrl1 = bank_[kCtrl1];
  // Enables sit four bits above their flags (eight to eleven), BM_ERROR's one bit above.
  const bool high = ((ctrl1 >> 4) & ctrl1 & 0xF00u) != 0 || ((ctrl1 >> 1) & ctrl1 & kBmErrorIrq) != 0;
  cpu().set_irq_line(kIrq, high);
}

}  // namespace sim
