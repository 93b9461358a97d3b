// IOMUXC (0x401F8000): SW_MUX_CTL_PAD and SW_PAD_CTL_PAD of every pad of the groups GPIO_EMC,
// GPIO_AD_B0, GPIO_AD_B1, GPIO_B0, GPIO_B1, GPIO_SD_B0 and GPIO_SD_B1, and the input-select
// (daisy) registers. Registers read back what was written (MUX_MODE and SION; the pad fields
// SRE, DSE, SPEED, ODE, PKE, PUE, PUS, HYS). Every write is kept, in order, with its register.
//
// Where it differs: the multiplexer routes nothing; the GPIO model drives its levels whatever a
// pad is set to. Reset values are uniform: ALT5 (GPIO) in every mux register and 0x10B0 in every
// pad register, as the register description gives none; the boot ROM's set-up of the flash pads
// is not modelled. The daisy range 0x3F4..0x650 and the SD pad groups' addresses are recalled
// from the reference manual; each daisy register keeps a 3-bit DAISY field.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "device/fields/iomuxc.h"
#include "models/register_bank.h"

namespace sim {

class IomuxcModel : public BankModel {
 public:
  static constexpr std::uint32_t kBase = IOMUXC_BASE;
  static constexpr std::uint32_t kSize = 0x4000u;

  enum class Kind { Mux, Pad, Daisy };
  struct Write {
    Cycles cycle;
    Kind kind;
    std::uint32_t offset;
    std::uint32_t value;
  };

  explicit IomuxcModel(Machine& machine);
  const char* name() const override { return "IOMUXC"; }

  // Values by pad name, such as "GPIO_EMC_39"; an unknown name throws std::invalid_argument.
  std::uint32_t mux(std::string_view pad) const;
  std::uint32_t pad(std::string_view pad) const;
  std::uint32_t daisy(std::uint32_t offset) const;

  const std::vector<Write>& writes() const { return writes_; }
  // The pad a mux or pad-control register belongs to ("GPIO_B1_12"); empty for a daisy register.
  static std::string pad_of(std::uint32_t offset);
  static Kind kind_of(std::uint32_t offset);

 protected:
  void written(int index, std::uint32_t before, std::uint32_t value) override;

 private:
  std::uint32_t at(std::uint32_t offset) const { return bank_[bank_.find(offset).index]; }

  std::vector<Write> writes_;
};

}  // namespace sim
