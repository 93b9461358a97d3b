/*
 * Models the chip's WDOG1/WDOG2 and RTWDOG as register banks whose written() hooks recompute one
 * pending expiry event through reschedule(). Nothing is scheduled until arm() sets armed_, so
 * register writes before that only store state. An expiry clears the event id and faults the
 * machine. RTWDOG writes go through writing(): CNT is always accepted; any other register is
 * accepted only inside the unlock window that a key written to CNT opens. A CS write ends that
 * window and restarts the countdown.
 */
#include "models/watchdogs.h"

#include <algorithm>

namespace sim {

namespace {

constexpr std::uint32_t kWde = WDOG_WCR_WDE_MASK;
constexpr std::uint32_t kWriteOnce = WDOG_WCR_WDE_MASK | WDOG_WCR_WT_MASK;
constexpr std::uint32_t kPde = WDOG_WMCR_PDE_MASK;
constexpr Cycles kLpoHz = 32'000;

constexpr auto kWdogRegisters = register_table({
    {"WCR", 0x0, WDOG_WCR_WDA_MASK | WDOG_WCR_SRS_MASK, 0xFFFFu, WriteKind::Plain, 16},
    {"WSR", 0x2, 0, 0, WriteKind::Plain, 16},  // no servicing sequence is modelled
    {"WRSR", 0x4, WDOG_WRSR_POR_MASK, 0, WriteKind::Plain, 16},  // power-on reset
    {"WICR", 0x6, WDOG_WICR_WICT(4u), WDOG_WICR_WIE_MASK | WDOG_WICR_WICT_MASK, WriteKind::Plain, 16},
    {"WMCR", 0x8, kPde, 0, WriteKind::Plain, 16},  // PDE can only be cleared
});
// A register's index in the bank, by its name.
consteval int wdog(std::string_view name) { return index_of(kWdogRegisters, name); }

// CS without RCS and ULK, which the watchdog sets.
constexpr std::uint32_t kCsWritable =
    RTWDOG_CS_STOP_MASK | RTWDOG_CS_WAIT_MASK | RTWDOG_CS_DBG_MASK | RTWDOG_CS_TST_MASK | RTWDOG_CS_UPDATE_MASK |
    RTWDOG_CS_INT_MASK | RTWDOG_CS_EN_MASK | RTWDOG_CS_CLK_MASK | RTWDOG_CS_PRES_MASK | RTWDOG_CS_CMD32EN_MASK |
    RTWDOG_CS_FLG_MASK | RTWDOG_CS_WIN_MASK;
constexpr auto kRtwdogRegisters = register_table({
    {"CS", 0x0, RTWDOG_CS_CMD32EN_MASK | RTWDOG_CS_ULK_MASK | RTWDOG_CS_CLK(1u) | RTWDOG_CS_EN_MASK, kCsWritable},
    {"CNT", 0x4, 0, 0},  // takes the unlock key, reads 0
    {"TOVAL", 0x8, 0x400u, 0xFFFFu},
    {"WIN", 0xC, 0, 0xFFFFu},
});
// A register's index in the bank, by its name.
consteval int rtwdog(std::string_view name) { return index_of(kRtwdogRegisters, name); }

}  // namespace

// ---- WDOG1, WDOG2 ---------------------------------------------------------------------------

WdogModel::WdogModel(Machine& machine, const char* name) : BankModel(machine, kWdogRegisters), name_(name) {}

WdogModel::~WdogModel() { machine().scheduler().cancel(expiry_); }

// The counter runs if either the WDE timeout or the power-down counter is on.
bool WdogModel::counting() const { return (bank_[wdog("WCR")] & kWde) != 0 || (bank_[wdog("WMCR")] & kPde) != 0; }

void WdogModel::reschedule() {
  machine().scheduler().cancel(expiry_);
  expiry_ = 0;
  if (!armed_) return;
  // With both timeouts on, the earlier wins: WT = 3 gives (3 + 1) / 2 = 2 s of core clocks after
  // enabled_at_, against power_down_expiry_ at 16 s.
  Cycles when = kNever;
  if (bank_[wdog("WMCR")] & kPde) when = power_down_expiry_;
  if (bank_[wdog("WCR")] & kWde) {
    const Cycles timeout = (Cycles{field(bank_[wdog("WCR")], WDOG_WCR_WT_MASK)} + 1) * kCoreClockHz / 2;
    when = std::min(when, enabled_at_ + timeout);
  }
  // Neither timeout enabled leaves no event pending.
  if (when == kNever) return;
  expiry_ = machine().scheduler().schedule_at(when, [this] {
    // Clearing the spent id keeps a later reschedule or the destructor from cancelling it.
    expiry_ = 0;
    machine().fault(std::string(name_) + " expired: the chip would reset");
  });
}

void WdogModel::written(int index, std::uint32_t before, std::uint32_t value) {
  switch (index) {
    case wdog("WCR"): {
      std::uint32_t& wcr = bank_[wdog("WCR")];
      // Once WDE has been set, WDE and WT keep their earlier bits whatever is written; other bits
      // still change.
      if (wde_written_) wcr = (wcr & ~kWriteOnce) | (before & kWriteOnce);
      // Only a 0 to 1 change of WDE restarts the timeout from now.
      if ((wcr & kWde) && !(before & kWde)) {
        wde_written_ = true;
        enabled_at_ = now();
      }
      reschedule();
      break;
    }
    case wdog("WMCR"):
      // ANDing with the written value means PDE can go from 1 to 0 but never back to 1.
      bank_[wdog("WMCR")] &= value;
      reschedule();
      break;
    default: break;
  }
}

// ---- RTWDOG ---------------------------------------------------------------------------------

RtwdogModel::RtwdogModel(Machine& machine) : BankModel(machine, kRtwdogRegisters) {}

RtwdogModel::~RtwdogModel() { machine().scheduler().cancel(expiry_); }

bool RtwdogModel::enabled() const { return (bank_[rtwdog("CS")] & RTWDOG_CS_EN_MASK) != 0; }
std::uint32_t RtwdogModel::toval() const { return bank_[rtwdog("TOVAL")]; }

void RtwdogModel::reschedule() {
  machine().scheduler().cancel(expiry_);
  expiry_ = 0;
  if (!armed_ || !enabled()) return;
  // TOVAL counts of the 32 kHz clock in core clocks: the reset value 0x400 = 1024 counts is 1024 /
  // 32000 s = 32 ms.
  const Cycles timeout = Cycles{bank_[rtwdog("TOVAL")]} * kCoreClockHz / kLpoHz;
  expiry_ = machine().scheduler().schedule_at(counting_since_ + timeout, [this] {
    expiry_ = 0;
    machine().fault("RTWDOG expired: the chip would reset");
  });
}

std::uint32_t RtwdogModel::value_of(int index) const {
  if (index != rtwdog("CS")) return bank_[index];
  // ULK is not stored; it is worked out from the unlock window each time CS is read.
  return (bank_[rtwdog("CS")] & ~RTWDOG_CS_ULK_MASK) | (unlocked() ? RTWDOG_CS_ULK_MASK : 0u);
}

bool RtwdogModel::writing(int index) {
  // CNT stays writable while locked so that the key can open the window; a write to any other
  // register while locked faults and returns false.
  if (index == rtwdog("CNT") || unlocked()) return true;
  machine().fault("RTWDOG: configuration written while the watchdog is locked");
  return false;
}

void RtwdogModel::written(int index, std::uint32_t, std::uint32_t value) {
  switch (index) {
    case rtwdog("CNT"):
      // The key opens a window of kReconfigureWindow cycles only when CS.UPDATE is set.
      if (value == RTWDOG_UPDATE_KEY && (bank_[rtwdog("CS")] & RTWDOG_CS_UPDATE_MASK)) {
        unlocked_until_ = now() + kReconfigureWindow;
      }
      break;
    case rtwdog("CS"):
      // Writing CS completes the configuration: it takes effect and the watchdog locks again.
      bank_[rtwdog("CS")] |= RTWDOG_CS_RCS_MASK;
      unlocked_until_ = 0;
      // The timeout counts from this CS write, not from reset.
      counting_since_ = now();
      reschedule();
      break;
    default: break;
  }
}

}  // namespace sim
