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

#include "register_model.h"

namespace sim {

class WdogModel : public RegisterModel {
 public:
  static constexpr std::uint32_t kWdog1Base = 0x400B8000u;
  static constexpr std::uint32_t kWdog2Base = 0x400D0000u;
  static constexpr std::uint32_t kSize = 0x10u;
  static constexpr Cycles kPowerDownTimeout = 16 * kCoreClockHz;

  WdogModel(Machine& machine, const char* name);
  ~WdogModel() override;
  const char* name() const override { return name_; }
  std::uint32_t read(std::uint32_t offset, unsigned width) override;
  void write(std::uint32_t offset, unsigned width, std::uint32_t value) override;

  bool counting() const { return (wcr_ & kWde) != 0 || (wmcr_ & kPde) != 0; }
  void arm() {
    armed_ = true;
    reschedule();
  }

 private:
  static constexpr std::uint16_t kWde = 1u << 2;
  static constexpr std::uint16_t kPde = 1u << 0;
  void reschedule();

  const char* name_;
  bool armed_ = false;
  std::uint16_t wcr_ = 0x0030u;
  std::uint16_t wicr_ = 0x0004u;
  std::uint16_t wmcr_ = kPde;
  bool wde_written_ = false;  // WDE and WT can be set once only
  Scheduler::EventId expiry_ = 0;
  Cycles power_down_expiry_ = kPowerDownTimeout;
  Cycles enabled_at_ = 0;
};

class RtwdogModel : public RegisterModel {
 public:
  static constexpr std::uint32_t kBase = 0x400BC000u;
  static constexpr std::uint32_t kSize = 0x10u;
  static constexpr Cycles kReconfigureWindow = 128 * 4;  // 128 bus clocks of 150 MHz

  explicit RtwdogModel(Machine& machine);
  ~RtwdogModel() override;
  const char* name() const override { return "RTWDOG"; }
  std::uint32_t read(std::uint32_t offset, unsigned width) override;
  void write(std::uint32_t offset, unsigned width, std::uint32_t value) override;

  bool enabled() const { return (cs_ & kEn) != 0; }
  std::uint32_t toval() const { return toval_; }
  void arm() {
    armed_ = true;
    reschedule();
  }

 private:
  static constexpr std::uint32_t kUpdate = 1u << 5;
  static constexpr std::uint32_t kEn = 1u << 7;
  static constexpr std::uint32_t kRcs = 1u << 10;
  static constexpr std::uint32_t kUlk = 1u << 11;
  bool unlocked() const { return now() < unlocked_until_; }
  void reschedule();

  bool armed_ = false;
  std::uint32_t cs_ = 0x2980u;
  std::uint32_t toval_ = 0x400u;
  std::uint32_t win_ = 0;
  Cycles unlocked_until_ = kReconfigureWindow;
  Cycles counting_since_ = 0;
  Scheduler::EventId expiry_ = 0;
};

}  // namespace sim
