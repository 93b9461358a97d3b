// DCDC (0x40080000): the converter that supplies VDD_SOC. REG3.TRG sets the target,
// 0.800 V + 25 mV per step; REG0.STS_DC_OK reads 0 from a write that changes TRG until the output
// has settled kSettleTime later.
//
// Where it differs: the converter is settled from power-on (STS_DC_OK 1, where the register
// description's reset value shows 0); the settling time does not depend on the size of the step
// or on DISABLE_STEP; the loop-tuning registers REG1/REG2, the standby target and the clock
// selection bits are stored only.
#pragma once

#include "device/fields/dcdc.h"
#include "models/register_bank.h"

namespace sim {

class DcdcModel : public BankModel {
 public:
  static constexpr std::uint32_t kBase = DCDC_BASE;
  static constexpr std::uint32_t kSize = 0x4000u;
  static constexpr Cycles kSettleTime = cycles_from_us(20);

  explicit DcdcModel(Machine& machine);
  const char* name() const override { return "DCDC"; }

  double target_volts() const;
  bool settled() const { return now() >= settled_at_; }

 protected:
  std::uint32_t value_of(int index) const override;
  void written(int index, std::uint32_t before, std::uint32_t value) override;

 private:
  Cycles settled_at_ = 0;
};

}  // namespace sim
