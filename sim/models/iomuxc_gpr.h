// IOMUXC_GPR (0x400AC000): the general-purpose registers GPR0..GPR25 (SAI MCLK selection, MQS,
// ENET reference clock, watchdog masks, GPT reference clocks, ...), read back as written.
//
// Where it differs: every register resets to 0 (the register description gives 0 for GPR1, GPR2
// and GPR5 and nothing for the others) and all bits are stored; no setting has an effect, GINT
// raises no interrupt and the FlexRAM and TCM configuration registers do not change the memories.
#pragma once

#include "device/fields/iomuxc_gpr.h"
#include "models/register_bank.h"

namespace sim {

class IomuxcGprModel : public BankModel {
 public:
  static constexpr std::uint32_t kBase = IOMUXC_GPR_BASE;
  static constexpr std::uint32_t kSize = 0x4000u;
  static constexpr int kCount = 26;

  explicit IomuxcGprModel(Machine& machine);
  const char* name() const override { return "IOMUXC_GPR"; }

  std::uint32_t gpr(int n) const { return bank_[n]; }
};

}  // namespace sim
