/*
 * Models IOMUXC as a register bank with one mux and one pad-control register per pad, laid out
 * group after group, followed by the daisy registers. Compile-time checks prove that the group
 * table matches that layout. `offset_of` turns a pad name into a register offset and `pad_of`
 * turns an offset back into a name. Every write is appended to `writes_` with its cycle, kind,
 * offset and value.
 */
#include "models/iomuxc.h"

#include <stdexcept>

namespace sim {

namespace {

// Where the three register arrays start: one mux and one pad-control register per pad, in pad
// order, then the daisy registers.
constexpr std::uint32_t kFirstMux = 0x014, kFirstPad = 0x204, kFirstDaisy = 0x3F4, kDaisyEnd = 0x654;

// A named run of pads. `first` is the index of its pad 00 among all pads, and each register is 4
// bytes wide. GPIO_AD_B0 has first 42 (after the 42 EMC pads), so its mux0 is 0x014 + 4*42 =
// 0x0BC.
struct PadGroup {
  const char* name;
  std::uint32_t pads;
  std::uint32_t first;  // pad 00's place in the arrays
  std::uint32_t mux0() const { return kFirstMux + 4 * first; }
  std::uint32_t pad0() const { return kFirstPad + 4 * first; }
};

// The order matters: the static_assert below requires each group's `first` to equal the number of
// pads in the groups listed before it.
constexpr PadGroup kGroups[] = {
    {"GPIO_EMC", 42, IOMUXC_PAD_GPIO_EMC_00},     {"GPIO_AD_B0", 16, IOMUXC_PAD_GPIO_AD_B0_00},
    {"GPIO_AD_B1", 16, IOMUXC_PAD_GPIO_AD_B1_00}, {"GPIO_B0", 16, IOMUXC_PAD_GPIO_B0_00},
    {"GPIO_B1", 16, IOMUXC_PAD_GPIO_B1_00},       {"GPIO_SD_B0", 6, IOMUXC_PAD_GPIO_SD_B0_00},
    {"GPIO_SD_B1", 12, IOMUXC_PAD_GPIO_SD_B1_00},
};

constexpr std::uint32_t kMuxReset = IOMUXC_SW_MUX_CTL_PAD_MUX_MODE(5u);  // ALT5, GPIO
constexpr std::uint32_t kMuxBits = IOMUXC_SW_MUX_CTL_PAD_MUX_MODE_MASK | IOMUXC_SW_MUX_CTL_PAD_SION_MASK;
constexpr std::uint32_t kPadReset =
    IOMUXC_SW_PAD_CTL_PAD_PKE(1u) | IOMUXC_SW_PAD_CTL_PAD_SPEED(2u) | IOMUXC_SW_PAD_CTL_PAD_DSE(6u);
constexpr std::uint32_t kPadBits = IOMUXC_SW_PAD_CTL_PAD_SRE_MASK | IOMUXC_SW_PAD_CTL_PAD_DSE_MASK |
                                   IOMUXC_SW_PAD_CTL_PAD_SPEED_MASK | IOMUXC_SW_PAD_CTL_PAD_ODE_MASK |
                                   IOMUXC_SW_PAD_CTL_PAD_PKE_MASK | IOMUXC_SW_PAD_CTL_PAD_PUE_MASK |
                                   IOMUXC_SW_PAD_CTL_PAD_PUS_MASK | IOMUXC_SW_PAD_CTL_PAD_HYS_MASK;
constexpr std::uint32_t kDaisyBits = IOMUXC_SELECT_INPUT_DAISY_MASK;

// The pads' groups follow each other in the arrays.
constexpr std::uint32_t pads_before(std::size_t group) {
  std::uint32_t pads = 0;
  // pads_before(2) = 42 + 16 = 58, the index of GPIO_AD_B1_00.
  for (std::size_t g = 0; g < group; ++g) pads += kGroups[g].pads;
  return pads;
}
constexpr bool groups_follow_each_other() {
  for (std::size_t g = 0; g < std::size(kGroups); ++g) {
    if (kGroups[g].first != pads_before(g)) return false;
  }
  return true;
}
static_assert(groups_follow_each_other());
// 42 + 4*16 + 6 + 12 = 124 pads; 0x014 + 4*124 = 0x204 and 0x204 + 4*124 = 0x3F4, which is what
// the next assert checks.
constexpr unsigned kPads = pads_before(std::size(kGroups));
static_assert(kFirstMux + 4 * kPads == kFirstPad && kFirstPad + 4 * kPads == kFirstDaisy);

// Named by the pad's number in the arrays: pad_of names the pad.
constexpr auto kRegisters = register_table({
    {.name = "SW_MUX_CTL_PAD", .offset = kFirstMux, .reset = kMuxReset, .writable = kMuxBits, .count = kPads},
    {.name = "SW_PAD_CTL_PAD", .offset = kFirstPad, .reset = kPadReset, .writable = kPadBits, .count = kPads},
    {.name = "SELECT_INPUT", .offset = kFirstDaisy, .writable = kDaisyBits, .count = (kDaisyEnd - kFirstDaisy) / 4},
});

// Offset of the mux (or pad-control) register of the pad named `pad`.
std::uint32_t offset_of(std::string_view pad, bool control) {
  // Splits at the last underscore, so "GPIO_EMC_39" gives group "GPIO_EMC" and number "39".
  const std::size_t split = pad.rfind('_');
  if (split != std::string_view::npos) {
    const std::string_view group = pad.substr(0, split);
    const std::string number(pad.substr(split + 1));
    for (const PadGroup& g : kGroups) {
      // The number must be exactly two characters, so "GPIO_EMC_9" matches no group and throws.
      if (group != g.name || number.size() != 2) continue;
      const std::uint32_t n = static_cast<std::uint32_t>(std::stoul(number));
      // The number must be below the group's count: "GPIO_SD_B0_06" fails because that group has
      // pads 00-05.
      if (n < g.pads) return (control ? g.pad0() : g.mux0()) + 4 * n;
    }
  }
  // Reached when there is no underscore, an unknown group, a wrong-length number, or a number out
  // of range.
  throw std::invalid_argument("IOMUXC has no pad " + std::string(pad));
}

}  // namespace

IomuxcModel::IomuxcModel(Machine& machine) : BankModel(machine, kRegisters) {}

std::uint32_t IomuxcModel::mux(std::string_view pad) const { return at(offset_of(pad, false)); }
std::uint32_t IomuxcModel::pad(std::string_view pad) const { return at(offset_of(pad, true)); }
// Takes a raw byte offset, which `at` resolves through bank_.find.
std::uint32_t IomuxcModel::daisy(std::uint32_t offset) const { return at(offset); }

IomuxcModel::Kind IomuxcModel::kind_of(std::uint32_t offset) {
  // Chosen by range alone: anything below the pad array is Mux, and anything at or past
  // kFirstDaisy is Daisy.
  return offset < kFirstPad ? Kind::Mux : offset < kFirstDaisy ? Kind::Pad : Kind::Daisy;
}

std::string IomuxcModel::pad_of(std::uint32_t offset) {
  const Kind kind = kind_of(offset);
  if (kind == Kind::Daisy) return {};
  for (const PadGroup& g : kGroups) {
    const std::uint32_t first = kind == Kind::Mux ? g.mux0() : g.pad0();
    // Checking offset < first first keeps the unsigned subtraction from wrapping.
    if (offset < first || (offset - first) / 4 >= g.pads) continue;
    const std::uint32_t n = (offset - first) / 4;
    // Always two decimal digits: n = 7 gives "07" and n = 12 gives "12".
    return std::string(g.name) + "_" + static_cast<char>('0' + n / 10) + static_cast<char>('0' + n % 10);
  }
  return {};
}

void IomuxcModel::written(int index, std::uint32_t, std::uint32_t value) {
  const std::uint32_t offset = bank_.offset(index);
  // Called after the bank has stored the write; the log keeps the value as written and the cycle
  // it was written in.
  writes_.push_back(Write{now(), kind_of(offset), offset, value});
}

}  // namespace sim
