#include "watchdogs.h"

#include <algorithm>

namespace sim {

namespace {
constexpr std::uint32_t kWcr = 0x0, kWsr = 0x2, kWrsr = 0x4, kWicr = 0x6, kWmcr = 0x8;
constexpr std::uint32_t kCs = 0x0, kCnt = 0x4, kToval = 0x8, kWin = 0xC;
constexpr std::uint32_t kUnlockKey = 0xD928C520u;
constexpr Cycles kLpoHz = 32'000;
}  // namespace

// ---- WDOG1, WDOG2 ---------------------------------------------------------------------------

WdogModel::WdogModel(Machine& machine, const char* name) : RegisterModel(machine), name_(name) {}

WdogModel::~WdogModel() { machine().scheduler().cancel(expiry_); }

void WdogModel::reschedule() {
  machine().scheduler().cancel(expiry_);
  expiry_ = 0;
  if (!armed_) return;
  Cycles when = kNever;
  if (wmcr_ & kPde) when = power_down_expiry_;
  if (wcr_ & kWde) {
    const Cycles timeout = (Cycles{(wcr_ >> 8) & 0xFFu} + 1) * kCoreClockHz / 2;
    when = std::min(when, enabled_at_ + timeout);
  }
  if (when == kNever) return;
  expiry_ = machine().scheduler().schedule_at(when, [this] {
    expiry_ = 0;
    machine().fault(std::string(name_) + " expired: the chip would reset");
  });
}

std::uint32_t WdogModel::read(std::uint32_t offset, unsigned width) {
  if (!width_is(width, 16, offset)) return 0;
  switch (offset) {
    case kWcr: return wcr_;
    case kWsr: return 0;
    case kWrsr: return 1u << 4;  // power-on reset
    case kWicr: return wicr_;
    case kWmcr: return wmcr_;
    default: return no_register(offset, width, false);
  }
}

void WdogModel::write(std::uint32_t offset, unsigned width, std::uint32_t value) {
  if (!width_is(width, 16, offset)) return;
  switch (offset) {
    case kWcr: {
      auto next = static_cast<std::uint16_t>(value);
      if (wde_written_) next = static_cast<std::uint16_t>((next & ~(kWde | 0xFF00u)) | (wcr_ & (kWde | 0xFF00u)));
      if ((next & kWde) && !(wcr_ & kWde)) {
        wde_written_ = true;
        enabled_at_ = now();
      }
      wcr_ = next;
      reschedule();
      break;
    }
    case kWsr: break;
    case kWrsr: break;
    case kWicr: wicr_ = static_cast<std::uint16_t>(value & 0x80FFu); break;
    case kWmcr:
      wmcr_ = static_cast<std::uint16_t>(wmcr_ & value & kPde);  // PDE can only be cleared
      reschedule();
      break;
    default: no_register(offset, width, true);
  }
}

// ---- RTWDOG ---------------------------------------------------------------------------------

RtwdogModel::RtwdogModel(Machine& machine) : RegisterModel(machine) {}

RtwdogModel::~RtwdogModel() { machine().scheduler().cancel(expiry_); }

void RtwdogModel::reschedule() {
  machine().scheduler().cancel(expiry_);
  expiry_ = 0;
  if (!armed_ || !enabled()) return;
  const Cycles timeout = Cycles{toval_ & 0xFFFFu} * kCoreClockHz / kLpoHz;
  expiry_ = machine().scheduler().schedule_at(counting_since_ + timeout, [this] {
    expiry_ = 0;
    machine().fault("RTWDOG expired: the chip would reset");
  });
}

std::uint32_t RtwdogModel::read(std::uint32_t offset, unsigned width) {
  if (!width_is(width, 32, offset)) return 0;
  switch (offset) {
    case kCs: return (cs_ & ~kUlk) | (unlocked() ? kUlk : 0u);
    case kCnt: return 0;
    case kToval: return toval_;
    case kWin: return win_;
    default: return no_register(offset, width, false);
  }
}

void RtwdogModel::write(std::uint32_t offset, unsigned width, std::uint32_t value) {
  if (!width_is(width, 32, offset)) return;
  if (offset == kCnt) {
    if (value == kUnlockKey && (cs_ & kUpdate)) unlocked_until_ = now() + kReconfigureWindow;
    return;
  }
  if (offset != kCs && offset != kToval && offset != kWin) {
    no_register(offset, width, true);
    return;
  }
  if (!unlocked()) {
    machine().fault("RTWDOG: configuration written while the watchdog is locked");
    return;
  }
  switch (offset) {
    case kToval: toval_ = value & 0xFFFFu; break;
    case kWin: win_ = value & 0xFFFFu; break;
    default:
      // Writing CS completes the configuration: it takes effect and the watchdog locks again.
      cs_ = (value & 0xF3FFu & ~kUlk) | kRcs;
      unlocked_until_ = 0;
      counting_since_ = now();
      reschedule();
  }
}

}  // namespace sim
