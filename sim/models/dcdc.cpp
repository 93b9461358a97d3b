/*
 * Models the DCDC register bank: REG3.TRG sets the target voltage, and a write that changes it
 * clears REG0's STS_DC_OK until kSettleTime has passed.
 */
#include "models/dcdc.h"

namespace sim {

namespace {

constexpr std::uint32_t kStsDcOk = DCDC_REG0_STS_DC_OK_MASK;
constexpr auto kRegisters = register_table({
    {"REG0", 0x0, 0x14030111u, ~kStsDcOk},
    {"REG1", 0x4, 0x111AA29Cu},
    {"REG2", 0x8, 0x00004009u},
    {"REG3", 0xC, 0x0000010Eu},
});
// A register's index in the bank, by its name.
consteval int reg(std::string_view name) { return index_of(kRegisters, name); }

}  // namespace

DcdcModel::DcdcModel(Machine& machine) : BankModel(machine, kRegisters) {}

// TRG 10 gives 0.800 + 10 × 0.025 = 1.050 V.
double DcdcModel::target_volts() const { return 0.800 + 0.025 * field(bank_[reg("REG3")], DCDC_REG3_TRG_MASK); }

std::uint32_t DcdcModel::value_of(int index) const {
  return bank_[index] | (index == reg("REG0") && settled() ? kStsDcOk : 0u);
}

void DcdcModel::written(int index, std::uint32_t before, std::uint32_t) {
  // Only a changed TRG restarts settling; rewriting the same value leaves STS_DC_OK as it is.
  if (index == reg("REG3") && field(before, DCDC_REG3_TRG_MASK) != field(bank_[reg("REG3")], DCDC_REG3_TRG_MASK)) {
    settled_at_ = now() + kSettleTime;
  }
}

}  // namespace sim
