// The system control block over the bus: the priority bytes of SHPR1..3 at every access width,
// the floating-point control's defined bits, and reads of registers that only take writes.
#include "support/board_fixture.h"

namespace {

constexpr std::uint32_t kShpr1 = 0xE000ED18u, kShpr2 = 0xE000ED1Cu, kShpr3 = 0xE000ED20u;
constexpr std::uint32_t kFpccr = 0xE000EF34u;

class ScbTest : public board_fixture::ModelTest {
 protected:
  std::uint32_t read_at(std::uint32_t address, unsigned width) { return board.machine().read(address, width); }
  void write_at(std::uint32_t address, unsigned width, std::uint32_t value) {
    board.machine().write(address, width, value);
  }
};

TEST_F(ScbTest, PriorityBytesTakeEveryWidthAndKeepTheirNeighbours) {
  // Each case starts from SHPR1..3 all 0x80 in their implemented bytes. Bytes 7..10 and 13 have no
  // exception behind them and read 0; the low four bits of a priority are not implemented.
  struct Case {
    const char* name;
    std::uint32_t address;
    unsigned width;
    std::uint32_t value;
    std::uint32_t shpr1, shpr2, shpr3;
  };
  const Case kCases[] = {
      {"byte: PendSV", kShpr3 + 2, 8, 0xFF, 0x00808080u, 0x80000000u, 0x80F00080u},
      {"byte: SysTick, the last one", kShpr3 + 3, 8, 0x10, 0x00808080u, 0x80000000u, 0x10800080u},
      {"byte: MemManage, the first one", kShpr1, 8, 0x00, 0x00808000u, 0x80000000u, 0x80800080u},
      {"byte: reserved", kShpr2, 8, 0xFF, 0x00808080u, 0x80000000u, 0x80800080u},
      {"half: UsageFault and a reserved byte", kShpr1 + 2, 16, 0xFFFF, 0x00F08080u, 0x80000000u, 0x80800080u},
      {"half: DebugMonitor and a reserved byte", kShpr3, 16, 0x3412, 0x00808080u, 0x80000000u, 0x80800010u},
      {"word: SVCall alone in SHPR2", kShpr2, 32, 0xFFFFFFFFu, 0x00808080u, 0xF0000000u, 0x80800080u},
      {"word: SHPR3", kShpr3, 32, 0x20406080u, 0x00808080u, 0x80000000u, 0x20400080u},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    for (const std::uint32_t shpr : {kShpr1, kShpr2, kShpr3}) write(shpr, 0x80808080u);
    write_at(c.address, c.width, c.value);
    EXPECT_EQ(read(kShpr1), c.shpr1);
    EXPECT_EQ(read(kShpr2), c.shpr2);
    EXPECT_EQ(read(kShpr3), c.shpr3);
    for (unsigned byte = 0; byte < 12; ++byte) {
      const std::uint32_t word = byte < 4 ? c.shpr1 : byte < 8 ? c.shpr2 : c.shpr3;
      const std::uint32_t priority = (word >> (8 * (byte % 4))) & 0xFFu;
      EXPECT_EQ(read_at(kShpr1 + byte, 8), priority) << "byte " << byte;
      // The core takes its system exceptions at the priorities the bytes show.
      if (priority != 0) {
        EXPECT_EQ(board.machine().cpu().priority(4 + static_cast<int>(byte)), static_cast<int>(priority));
      }
    }
  }
  EXPECT_TRUE(faults.empty());
}

TEST_F(ScbTest, FloatingPointControlKeepsOnlyItsDefinedBits) {
  // LSPACT 0, USER 1, THREAD 3, HFRDY 4, MMRDY 5, BFRDY 6, MONRDY 8, LSPEN 30, ASPEN 31.
  const struct {
    std::uint32_t written, read;
  } kCases[] = {
      {0xFFFFFFFFu, 0xC000017Bu},
      {0x00000200u, 0x00000000u},  // bit 9 is reserved
      {0x00000000u, 0x00000000u},
      {0x40000001u, 0x40000001u},
  };
  EXPECT_EQ(read(kFpccr), 0xC0000000u);  // automatic and lazy state saving from reset
  for (const auto& c : kCases) {
    write(kFpccr, c.written);
    EXPECT_EQ(read(kFpccr), c.read) << std::hex << c.written;
  }
}

TEST_F(ScbTest, ReadsOfWriteOnlyRegistersAreReported) {
  const std::pair<std::uint32_t, const char*> kWriteOnly[] = {
      {0xE000EF00u, "STIR at 0xE000EF00"},
      {0xE000EF50u, "ICIALLU at 0xE000EF50"},
      {0xE000EF60u, "DCISW at 0xE000EF60"},
      {0xE000EF78u, "BPIALL at 0xE000EF78"},  // the last
  };
  for (const auto& [address, name] : kWriteOnly) {
    faults.clear();
    EXPECT_EQ(read(address), 0u);
    ASSERT_EQ(faults.size(), 1u) << std::hex << address;
    EXPECT_NE(faults[0].find(std::string("read of write-only register ") + name), std::string::npos) << faults[0];
  }
  faults.clear();
  (void)read_at(0xE000ED14u, 8);  // CCR takes 32-bit accesses only
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].find("8-bit access to CCR (offset 0x00000014), a 32-bit register"), std::string::npos)
      << faults[0];
}

}  // namespace
