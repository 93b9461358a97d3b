#include "models/systick.h"

namespace sim {

namespace {
constexpr std::uint32_t kCtrl = 0x0, kLoad = 0x4, kVal = 0x8, kCalib = 0xC;
// No reference clock, no exact 10 ms value.
constexpr std::uint32_t kCalibValue = SysTick_CALIB_NOREF_Msk | SysTick_CALIB_SKEW_Msk;
}  // namespace

SysTickModel::~SysTickModel() { machine().scheduler().cancel(zero_event_); }

std::uint32_t SysTickModel::current() const {
  if (!running()) return val_;
  const Cycles elapsed = now() - anchor_cycle_;
  if (elapsed <= val_) return static_cast<std::uint32_t>(val_ - elapsed);
  // Reloaded one clock after reaching zero, then counting down from LOAD every period.
  const Cycles period = Cycles{load_} + 1;
  return static_cast<std::uint32_t>(load_ - (elapsed - val_ - 1) % period);
}

void SysTickModel::anchor(std::uint32_t value) {
  val_ = value;
  anchor_cycle_ = now();
  schedule_zero();
}

void SysTickModel::schedule_zero() {
  machine().scheduler().cancel(zero_event_);
  zero_event_ = 0;
  if (!running()) return;
  Cycles delay = val_;
  if (delay == 0) {
    if (load_ == 0) return;  // a zero reload stops the counter after it reaches zero
    delay = Cycles{load_} + 1;
  }
  zero_event_ = machine().scheduler().schedule_at(anchor_cycle_ + delay, [this] { on_zero(); });
}

void SysTickModel::on_zero() {
  zero_event_ = 0;
  ctrl_ |= kCountFlag;
  if (ctrl_ & kTickInt) cpu().set_pending(kSysTick);
  anchor(0);
}

std::uint32_t SysTickModel::read(std::uint32_t offset, unsigned width) {
  if (!width_is(width, 32, offset)) return 0;
  switch (offset) {
    case kCtrl: {
      const std::uint32_t value = ctrl_;
      ctrl_ &= ~kCountFlag;  // reading CTRL clears COUNTFLAG
      return value;
    }
    case kLoad: return load_;
    case kVal: return current();
    case kCalib: return kCalibValue;
    default: return no_register(offset, width, false);
  }
}

void SysTickModel::write(std::uint32_t offset, unsigned width, std::uint32_t value) {
  if (!width_is(width, 32, offset)) return;
  switch (offset) {
    case kCtrl: {
      const bool was_running = running();
      const std::uint32_t value_now = current();
      ctrl_ = (ctrl_ & kCountFlag) | (value & (kEnable | kTickInt)) | kClkSource;
      if (running() && !was_running) anchor(value_now);
      if (!running() && was_running) {
        val_ = value_now;
        schedule_zero();
      }
      break;
    }
    case kLoad:
      // A new reload takes effect at the next reload; the count in progress is kept.
      if (running()) {
        const std::uint32_t value_now = current();
        load_ = value & SysTick_LOAD_RELOAD_Msk;
        anchor(value_now);
      } else {
        load_ = value & SysTick_LOAD_RELOAD_Msk;
      }
      break;
    case kVal:
      ctrl_ &= ~kCountFlag;
      if (running()) {
        anchor(0);
      } else {
        val_ = 0;
      }
      break;
    case kCalib: break;
    default: no_register(offset, width, true);
  }
}

}  // namespace sim
