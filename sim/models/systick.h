// SysTick (0xE000E010): a 24-bit down-counter on the core clock. It does not tick: it keeps the
// cycle at which it last held a known value and schedules the clock at which it next reaches
// zero. Reaching zero sets COUNTFLAG and, with TICKINT, pends the SysTick exception; the next
// clock reloads LOAD, so one period is LOAD + 1 clocks. The chip gives it no reference clock:
// CLKSOURCE reads as one and CALIB.NOREF is set.
#pragma once

#include "core/fields/cm7_regs.h"
#include "cpu/register_model.h"

namespace sim {

class SysTickModel : public RegisterModel {
 public:
  static constexpr std::uint32_t kBase = SysTick_BASE;
  static constexpr std::uint32_t kSize = 0x10u;

  using RegisterModel::RegisterModel;
  ~SysTickModel() override;
  const char* name() const override { return "SysTick"; }
  std::uint32_t read(std::uint32_t offset, unsigned width) override;
  void write(std::uint32_t offset, unsigned width, std::uint32_t value) override;

  bool running() const { return (ctrl_ & kEnable) != 0; }

 private:
  static constexpr std::uint32_t kEnable = SysTick_CTRL_ENABLE_Msk;
  static constexpr std::uint32_t kTickInt = SysTick_CTRL_TICKINT_Msk;
  static constexpr std::uint32_t kClkSource = SysTick_CTRL_CLKSOURCE_Msk;
  static constexpr std::uint32_t kCountFlag = SysTick_CTRL_COUNTFLAG_Msk;

  std::uint32_t current() const;
  void anchor(std::uint32_t value);
  void schedule_zero();
  void on_zero();

  std::uint32_t ctrl_ = kClkSource;
  std::uint32_t load_ = 0;
  std::uint32_t val_ = 0;  // the value at anchor_cycle_ while running, the value while stopped
  Cycles anchor_cycle_ = 0;
  Scheduler::EventId zero_event_ = 0;
};

}  // namespace sim
