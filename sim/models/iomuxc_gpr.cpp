#include "models/iomuxc_gpr.h"

namespace sim {

namespace {

std::vector<RegisterLayout> layouts() {
  std::vector<RegisterLayout> s;
  for (std::uint32_t n = 0; n < IomuxcGprModel::kCount; ++n) s.push_back({4 * n, 0});
  return s;
}

}  // namespace

IomuxcGprModel::IomuxcGprModel(Machine& machine) : BankModel(machine, layouts()) {}

}  // namespace sim
