// NVIC registers (0xE000E100..0xE000E4EF): set/clear enable, set/clear pending, active bits and
// the priority bytes, over the core's exception state. 160 interrupt lines; the priority bytes
// keep their 4 implemented bits.
#pragma once

#include "cpu/register_model.h"

namespace sim {

class NvicModel : public RegisterModel {
 public:
  static constexpr std::uint32_t kBase = 0xE000E100u;
  static constexpr std::uint32_t kSize = 0x3F0u;

  using RegisterModel::RegisterModel;
  const char* name() const override { return "NVIC"; }
  std::uint32_t read(std::uint32_t offset, unsigned width) override;
  void write(std::uint32_t offset, unsigned width, std::uint32_t value) override;
};

}  // namespace sim
