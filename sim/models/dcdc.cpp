#include "models/dcdc.h"

namespace sim {

namespace {

enum Reg : int { kReg0, kReg1, kReg2, kReg3 };
constexpr std::uint32_t kStsDcOk = DCDC_REG0_STS_DC_OK_MASK;

}  // namespace

DcdcModel::DcdcModel(Machine& machine)
    : BankModel(machine, {{0x0, 0x14030111u, ~kStsDcOk}, {0x4, 0x111AA29Cu}, {0x8, 0x00004009u}, {0xC, 0x0000010Eu}}) {}

double DcdcModel::target_volts() const { return 0.800 + 0.025 * field(bank_[kReg3], DCDC_REG3_TRG_MASK); }

std::uint32_t DcdcModel::value_of(int index) const {
  return bank_[index] | (index == kReg0 && settled() ? kStsDcOk : 0u);
}

void DcdcModel::written(int index, std::uint32_t before, std::uint32_t) {
  if (index == kReg3 && field(before, DCDC_REG3_TRG_MASK) != field(bank_[kReg3], DCDC_REG3_TRG_MASK)) {
    settled_at_ = now() + kSettleTime;
  }
}

}  // namespace sim
