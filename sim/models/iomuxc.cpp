#include "iomuxc.h"

#include <stdexcept>

namespace sim {

namespace {

struct PadGroup {
  const char* name;
  std::uint32_t pads;
  std::uint32_t mux0;  // SW_MUX_CTL_PAD of pad 00
  std::uint32_t pad0;  // SW_PAD_CTL_PAD of pad 00
};

constexpr PadGroup kGroups[] = {
    {"GPIO_EMC", 42, 0x014, 0x204},   {"GPIO_AD_B0", 16, 0x0BC, 0x2AC}, {"GPIO_AD_B1", 16, 0x0FC, 0x2EC},
    {"GPIO_B0", 16, 0x13C, 0x32C},    {"GPIO_B1", 16, 0x17C, 0x36C},    {"GPIO_SD_B0", 6, 0x1BC, 0x3AC},
    {"GPIO_SD_B1", 12, 0x1D4, 0x3C4},
};

constexpr std::uint32_t kFirstPad = 0x204, kFirstDaisy = 0x3F4, kDaisyEnd = 0x654;
constexpr std::uint32_t kMuxReset = 0x5, kMuxBits = 0x17;         // MUX_MODE, SION
constexpr std::uint32_t kPadReset = 0x10B0, kPadBits = 0x1F8F9;   // SRE .. HYS
constexpr std::uint32_t kDaisyBits = 0x7;

std::vector<RegisterLayout> layouts() {
  std::vector<RegisterLayout> s;
  for (const PadGroup& g : kGroups) {
    for (std::uint32_t n = 0; n < g.pads; ++n) {
      s.push_back({g.mux0 + 4 * n, kMuxReset, kMuxBits});
      s.push_back({g.pad0 + 4 * n, kPadReset, kPadBits});
    }
  }
  for (std::uint32_t offset = kFirstDaisy; offset < kDaisyEnd; offset += 4) s.push_back({offset, 0, kDaisyBits});
  return s;
}

// Offset of the mux (or pad-control) register of the pad named `pad`.
std::uint32_t offset_of(std::string_view pad, bool control) {
  const std::size_t split = pad.rfind('_');
  if (split != std::string_view::npos) {
    const std::string_view group = pad.substr(0, split);
    const std::string number(pad.substr(split + 1));
    for (const PadGroup& g : kGroups) {
      if (group != g.name || number.size() != 2) continue;
      const std::uint32_t n = static_cast<std::uint32_t>(std::stoul(number));
      if (n < g.pads) return (control ? g.pad0 : g.mux0) + 4 * n;
    }
  }
  throw std::invalid_argument("IOMUXC has no pad " + std::string(pad));
}

}  // namespace

IomuxcModel::IomuxcModel(Machine& machine) : BankModel(machine, layouts()) {}

std::uint32_t IomuxcModel::mux(std::string_view pad) const { return at(offset_of(pad, false)); }
std::uint32_t IomuxcModel::pad(std::string_view pad) const { return at(offset_of(pad, true)); }
std::uint32_t IomuxcModel::daisy(std::uint32_t offset) const { return at(offset); }

IomuxcModel::Kind IomuxcModel::kind_of(std::uint32_t offset) {
  return offset < kFirstPad ? Kind::Mux : offset < kFirstDaisy ? Kind::Pad : Kind::Daisy;
}

std::string IomuxcModel::pad_of(std::uint32_t offset) {
  const Kind kind = kind_of(offset);
  if (kind == Kind::Daisy) return {};
  for (const PadGroup& g : kGroups) {
    const std::uint32_t first = kind == Kind::Mux ? g.mux0 : g.pad0;
    if (offset < first || (offset - first) / 4 >= g.pads) continue;
    const std::uint32_t n = (offset - first) / 4;
    return std::string(g.name) + "_" + static_cast<char>('0' + n / 10) + static_cast<char>('0' + n % 10);
  }
  return {};
}

void IomuxcModel::written(int index, std::uint32_t, std::uint32_t value) {
  const std::uint32_t offset = bank_.layout(index).offset;
  writes_.push_back(Write{now(), kind_of(offset), offset, value});
}

}  // namespace sim
