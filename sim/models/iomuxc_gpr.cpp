/*
 * Models IOMUXC_GPR as a bank of kCount plain stored registers starting at offset 0, with no write
 * hook.
 */
#include "models/iomuxc_gpr.h"

namespace sim {

namespace {

constexpr auto kRegisters = register_table({{.name = "GPR", .offset = 0, .count = IomuxcGprModel::kCount}});

}  // namespace

IomuxcGprModel::IomuxcGprModel(Machine& machine) : BankModel(machine, kRegisters) {}

}  // namespace sim
