#include "lcdif.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace sim {

namespace {

enum Reg : int {
  kCtrl, kCtrl1, kCtrl2, kTransferCount, kCurBuf, kNextBuf, kVdctrl0, kVdctrl1, kVdctrl2, kVdctrl3,
  kVdctrl4, kBmErrorStat, kCrcStat, kStat, kThres
};

constexpr std::uint32_t kRun = 1u << 0, kMaster = 1u << 5, kDotclkMode = 1u << 17, kClkgate = 1u << 30,
                        kSftrst = 1u << 31;
constexpr std::uint32_t kVsyncEdgeIrq = 1u << 8, kFrameDoneIrq = 1u << 9, kBmErrorIrq = 1u << 25;
constexpr std::uint32_t kVsyncPeriodUnit = 1u << 21;
constexpr std::uint32_t kColourBits = 0x00FFFFFFu;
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

// One line of words as the panel shows it: copied as a block, then the colour bits kept. The
// line is left to the compiler's vector loop, outside the sanitizer's per-access checks.
[[gnu::no_sanitize("undefined")]] void show_line(std::uint32_t* line, const unsigned char* words) {
  std::memcpy(line, words, LcdPanel::kWidth * sizeof *line);
  for (int x = 0; x < LcdPanel::kWidth; ++x) line[x] &= kColourBits;
}

}  // namespace

// ---- panel ----------------------------------------------------------------------------------

void LcdPanel::set_reset_line(bool high) {
  out_of_reset_ = high;
  if (!high) go_dark();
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

LcdifModel::LcdifModel(Machine& machine, const CcmModel& ccm) : BankModel(machine, layouts()), ccm_(ccm) {
  cpu().name_irq(kIrq, "LCDIF");
}

bool LcdifModel::enabled() const {
  const std::uint32_t ctrl = bank_[kCtrl];
  return (ctrl & (kRun | kDotclkMode | kMaster | kSftrst | kClkgate)) == (kRun | kDotclkMode | kMaster);
}

bool LcdifModel::gates_open() const { return ccm_.gate(2, 14) != 0 && ccm_.gate(3, 5) != 0; }

std::uint64_t LcdifModel::frame_clocks() const {
  const std::uint64_t vsync_period = bank_[kVdctrl1];
  if ((bank_[kVdctrl0] & kVsyncPeriodUnit) == 0) return vsync_period;
  return vsync_period * field(bank_[kVdctrl2], 0, 18);  // lines of HSYNC_PERIOD clocks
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

// `start` is kept exact, so that frame periods of a fractional number of core clocks do not drift.
void LcdifModel::begin_frame(double start) {
  const double hz = pixel_hz();
  const std::uint64_t clocks = frame_clocks();
  if (hz <= 0.0 || clocks == 0) {
    frame_event_ = 0;
    panel_.lose_signal();
    return;
  }
  const bool fetched = gates_open();
  if (fetched) {
    bank_[kCurBuf] = bank_[kNextBuf];
    bank_[kCtrl1] |= kVsyncEdgeIrq;
    update_line();
  } else {
    panel_.lose_signal();
  }
  const double end = start + static_cast<double>(clocks) * static_cast<double>(kCoreClockHz) / hz;
  frame_event_ = machine().scheduler().schedule_at(static_cast<Cycles>(std::llround(end)),
                                                   [this, end, fetched] { end_frame(end, fetched); });
}

void LcdifModel::end_frame(double end, bool fetched) {
  if (fetched) {
    const std::uint32_t address = bank_[kCurBuf];
    const void* words = memory_ ? memory_(address, kFrameBytes) : nullptr;
    if (words == nullptr) {
      bank_[kBmErrorStat] = address;
      bank_[kCtrl1] |= kBmErrorIrq;
    }
    bank_[kCtrl1] |= kFrameDoneIrq;
    update_line();
    panel_.scan(address, words, now());
  }
  begin_frame(end);
}

void LcdifModel::update_line() {
  const std::uint32_t ctrl1 = bank_[kCtrl1];
  // Enables sit four bits above their flags (eight to eleven), BM_ERROR's one bit above.
  const bool high = ((ctrl1 >> 4) & ctrl1 & 0xF00u) != 0 || ((ctrl1 >> 1) & ctrl1 & kBmErrorIrq) != 0;
  cpu().set_irq_line(kIrq, high);
}

}  // namespace sim
