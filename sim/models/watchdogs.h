// The chip's three watchdogs, as far as they matter before the firmware switches them off.
//
// WDOG1 and WDOG2 (16-bit registers): the power-down counter runs from reset and asserts the
// watchdog output about 16 s later unless WMCR.PDE is cleared; WDE enables the counter, whose
// timeout is (WT + 1) / 2 s. RTWDOG: enabled at reset on the 32 kHz LPO clock with a timeout of
// 0x400 counts (32 ms); it takes a new configuration only within 128 bus clocks after the unlock
// key is written to CNT, or within that window after reset. A watchdog that expires ends the run
// with a fault, since the chip would reset, once the watchdogs are armed: a whole-board run arms
// them at power-on, while unit tests that never run the start-up leave them unarmed. Differences
// from the silicon: no servicing sequence is modelled (the firmware never services a watchdog),
// no interrupts, no windows.
#pragma once

#include "device/fields/rtwdog.h"
#include "device/fields/wdog.h"
#include "models/register_bank.h"

namespace sim {

class WdogModel : public BankModel {
 public:
  static constexpr std::uint32_t kWdog1Base = WDOG1_BASE;
  static constexpr std::uint32_t kWdog2Base = WDOG2_BASE;
  static constexpr std::uint32_t kSize = 0x10u;
  static constexpr Cycles kPowerDownTimeout = 16 * kCoreClockHz;

  WdogModel(Machine& machine, const char* name);
  ~WdogModel() override;
  const char* name() const override { return name_; }

  bool counting() const;
  void arm() {
    armed_ = true;
    reschedule();
  }

 protected:
  void written(int index, std::uint32_t before, std::uint32_t value) override;

 private:
  void reschedule();

  const char* name_;
  bool armed_ = false;
  bool wde_written_ = false;  // WDE and WT can be set once only
  Scheduler::EventId expiry_ = 0;
  Cycles power_down_expiry_ = kPowerDownTimeout;
  Cycles enabled_at_ = 0;
};

class RtwdogModel : public BankModel {
 public:
  static constexpr std::uint32_t kBase = RTWDOG_BASE;
  static constexpr std::uint32_t kSize = 0x10u;
  static constexpr Cycles kReconfigureWindow = 128 * 4;  // 128 bus clocks of 150 MHz

  explicit RtwdogModel(Machine& machine);
  ~RtwdogModel() override;
  const char* name() const override { return "RTWDOG"; }

  bool enabled() const;
  std::uint32_t toval() const;
  void arm() {
    armed_ = true;
    reschedule();
  }

 protected:
  std::uint32_t value_of(int index) const override;
  bool writing(int index) override;
  void written(int index, std::uint32_t before, std::uint32_t value) override;

 private:
  bool unlocked() const { return now() < unlocked_until_; }
  void reschedule();

  bool armed_ = false;
  Cycles unlocked_until_ = kReconfigureWindow;
  Cycles counting_since_ = 0;
  Scheduler::EventId expiry_ = 0;
};

}  // namespace sim
