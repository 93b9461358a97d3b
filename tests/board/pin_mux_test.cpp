// BOARD_InitBootPins: the 68 mux and 66 pad-control writes in order, the panel lines driven
// before their pads switch to GPIO, and what it leaves alone.
#include <string>

#include "board/pin_mux.h"
#include "device/rt1052.h"
#include "support/board_fixture.h"

namespace {

using Kind = sim::IomuxcModel::Kind;

// Holds one IOMUXC write as its kind, pad name and value. The defaulted == lets whole vectors be
// compared with EXPECT_EQ.
struct PinWrite {
  Kind kind;
  std::string pad;
  std::uint32_t value;
  bool operator==(const PinWrite&) const = default;
};

// Lets gtest print each write in a readable form when the two vectors differ.
std::ostream& operator<<(std::ostream& os, const PinWrite& w) {
  return os << (w.kind == Kind::Mux ? "mux " : w.kind == Kind::Pad ? "pad " : "daisy ") << w.pad << " = 0x"
            << std::hex << w.value << std::dec;
}

// Pads single-digit numbers to two digits: pad("GPIO_B0_", 5) gives "GPIO_B0_05", and 12 gives
// "GPIO_B0_12".
std::string pad(const char* group, int n) { return group + std::string(n < 10 ? "0" : "") + std::to_string(n); }

// The board's pins in the order of the writes: pad, mux value, pad-control value (0: none).
std::vector<PinWrite> expected_writes() {
  struct Pin {
    std::string pad;
    std::uint32_t mux, control;
  };
  std::vector<Pin> pins = {{"GPIO_AD_B0_11", 0x05, 0x070A0}, {"GPIO_AD_B0_12", 0x02, 0x010B0},
                           {"GPIO_AD_B0_13", 0x02, 0x010B0}, {"GPIO_AD_B1_08", 0x05, 0x030B0}};
  for (int n = 0; n < 16; ++n) pins.push_back({pad("GPIO_B0_", n), 0x00, 0x1B0B0});
  for (int n = 0; n < 4; ++n) pins.push_back({pad("GPIO_B1_", n), 0x00, 0x1B0B0});
  // These two pins have a control value of 0, so they get a mux write and no pad write. That makes
  // 4 + 16 + 4 + 2 + 42 = 68 mux writes and 66 pad writes.
  pins.push_back({"GPIO_B1_12", 0x04, 0});
  pins.push_back({"GPIO_B1_13", 0x04, 0});
  // Only GPIO_EMC_39 takes mux value 0x10; every other EMC pad takes 0.
  for (int n = 0; n < 42; ++n) pins.push_back({pad("GPIO_EMC_", n), n == 39 ? 0x10u : 0x00u, 0x110F9});

  std::vector<PinWrite> writes;
  // All mux writes come first, followed by the pad writes in the same pin order.
  for (const Pin& p : pins) writes.push_back({Kind::Mux, p.pad, p.mux});
  for (const Pin& p : pins) {
    if (p.control != 0) writes.push_back({Kind::Pad, p.pad, p.control});
  }
  return writes;
}

class PinMuxTest : public board_fixture::BoardTest {
 protected:
  // Any access within 0x4000 bytes of IOMUXC_BASE counts as an IOMUXC access.
  static bool is_iomuxc(const sim::Access& a) { return a.address >= IOMUXC_BASE && a.address < IOMUXC_BASE + 0x4000u; }
  std::size_t first_iomuxc_access() {
    for (std::size_t i = 0; i < log().size(); ++i) {
      if (is_iomuxc(log()[i])) return i;
    }
    return log().size();
  }
  // The first write to `reg` that sets `bit`.
  std::size_t write_setting(const reg32& reg, std::uint32_t bit) {
    for (std::size_t i = 0; i < log().size(); ++i) {
      const sim::Access& a = log()[i];
      if (a.op == sim::Op::Write && a.address == hw::address_of(&reg) && (a.value & bit) != 0u) return i;
    }
    return log().size();
  }
};

TEST_F(PinMuxTest, MuxWritesThenPadWritesInOrder) {
  BOARD_InitBootPins();

  std::vector<PinWrite> writes;
  for (const auto& w : board.iomuxc().writes()) {
    writes.push_back({w.kind, sim::IomuxcModel::pad_of(w.offset), w.value});
  }
  const std::vector<PinWrite> expected = expected_writes();
  ASSERT_EQ(expected.size(), 68u + 66u);
  EXPECT_EQ(writes, expected);
  EXPECT_EQ(board.iomuxc().mux("GPIO_EMC_39"), 0x10u);
}

TEST_F(PinMuxTest, PanelLinesAreDrivenBeforeAnyPadSwitches) {
  // Bit 24 set and bit 11 clear, the opposite of the levels expected at the end.
  GPIO1->DR = 1u << 24;  // the opposite levels, so both have to be written
  clear_log();

  BOARD_InitBootPins();

  const std::size_t iomuxc = first_iomuxc_access();
  // The GPIO clock gate must be written before the first IOMUXC access.
  EXPECT_LT(find(sim::Op::Write, hw::address_of(&CCM->CCGR[4])), iomuxc);
  EXPECT_EQ(CCM->CCGR[4] & CCM_CCGR_CG1_MASK, CCM_CCGR_CG1_MASK);
  EXPECT_EQ(CCM->CCGR[1] & CCM_CCGR_CG13_MASK, CCM_CCGR_CG13_MASK);
  // No GPIO1 register may be touched once pad configuration has begun.
  for (std::size_t i = iomuxc; i < log().size(); ++i) {
    EXPECT_FALSE(log()[i].address >= GPIO1_BASE && log()[i].address < GPIO1_BASE + 0x100u) << i;
  }
  // lcdEn: level 1 in DR before the pin becomes an output; lcdRst: DR bit 24 cleared first.
  EXPECT_LT(write_setting(GPIO1->DR, 1u << 11), write_setting(GPIO1->GDIR, 1u << 11));
  std::size_t rst_low = log().size();
  for (std::size_t i = 0; i < log().size(); ++i) {
    const sim::Access& a = log()[i];
    // GPIO1_BASE itself is the DR address, so this finds the first DR write with bit 24 clear.
    if (a.op == sim::Op::Write && a.address == GPIO1_BASE && (a.value & (1u << 24)) == 0u) {
      rst_low = i;
      break;
    }
  }
  EXPECT_LT(rst_low, write_setting(GPIO1->GDIR, 1u << 24));

  EXPECT_EQ(GPIO1->DR & ((1u << 11) | (1u << 24)), 1u << 11);
  EXPECT_EQ(GPIO1->GDIR & ((1u << 11) | (1u << 24)), (1u << 11) | (1u << 24));
  EXPECT_EQ(GPIO1->IMR & ((1u << 11) | (1u << 24)), 0u);
  EXPECT_TRUE(board.gpio(1).level(11));
  EXPECT_FALSE(board.gpio(1).level(24));
}

TEST_F(PinMuxTest, TouchBusPadsKeepTheirSettings) {
  // Indexed from GPIO_B1_00, so +12 and +13 are GPIO_B1_12 and GPIO_B1_13, the two pins that have
  // no pad-control entry.
  reg32& scl = IOMUXC->SW_PAD_CTL_PAD[IOMUXC_PAD_GPIO_B1_00 + 12];
  reg32& sda = IOMUXC->SW_PAD_CTL_PAD[IOMUXC_PAD_GPIO_B1_00 + 13];
  scl = 0x0001F0F1u;
  sda = 0x0000B0A9u;

  BOARD_InitBootPins();

  EXPECT_EQ(board.iomuxc().pad("GPIO_B1_12"), 0x0001F0F1u);
  EXPECT_EQ(board.iomuxc().pad("GPIO_B1_13"), 0x0000B0A9u);
  EXPECT_EQ(board.iomuxc().mux("GPIO_B1_12"), 0x04u);
  EXPECT_EQ(board.iomuxc().mux("GPIO_B1_13"), 0x04u);
}

}  // namespace
