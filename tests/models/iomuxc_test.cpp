// The pin multiplexer: every pad group at its addresses, fields read back, the write history;
// and the general-purpose registers next to it.
#include "support/board_fixture.h"

namespace {

using sim::IomuxcModel;

constexpr std::uint32_t kIomuxc = 0x401F8000u;
constexpr std::uint32_t kGpr = 0x400AC000u;

using IomuxcTest = board_fixture::ModelTest;

TEST_F(IomuxcTest, PadRegistersResetAndReadBackTheirFields) {
  const struct {
    const char* pad;
    std::uint32_t mux, control;  // addresses
  } kPads[] = {
      {"GPIO_EMC_00", 0x401F8014u, 0x401F8204u},    {"GPIO_EMC_41", 0x401F80B8u, 0x401F82A8u},
      {"GPIO_AD_B0_11", 0x401F80E8u, 0x401F82D8u},  {"GPIO_AD_B1_08", 0x401F811Cu, 0x401F830Cu},
      {"GPIO_B0_00", 0x401F813Cu, 0x401F832Cu},     {"GPIO_B1_15", 0x401F81B8u, 0x401F83A8u},
      {"GPIO_SD_B0_00", 0x401F81BCu, 0x401F83ACu},  {"GPIO_SD_B1_11", 0x401F8200u, 0x401F83F0u},
  };
  for (const auto& p : kPads) {
    SCOPED_TRACE(p.pad);
    EXPECT_EQ(read(p.mux), 0x5u);
    EXPECT_EQ(read(p.control), 0x10B0u);
    write(p.mux, 0xFFFFFFFFu);
    write(p.control, 0xFFFFFFFFu);
    EXPECT_EQ(board.iomuxc().mux(p.pad), 0x17u);  // MUX_MODE and SION
    EXPECT_EQ(board.iomuxc().pad(p.pad), 0x1F8F9u);
  }
  write(kIomuxc + 0x3F4, 0xFFu);  // the first daisy register
  EXPECT_EQ(read(kIomuxc + 0x3F4), 0x7u);
  EXPECT_THROW((void)board.iomuxc().mux("GPIO_B1_16"), std::invalid_argument);
}

TEST_F(IomuxcTest, WritesAreKeptInOrderWithTheirRegisters) {
  write(0x401F80E8u, 0x05);  // GPIO_AD_B0_11 mux
  write(0x401F8194u, 0x10);  // GPIO_B1_06 mux
  write(0x401F82A0u, 0x110F9);  // GPIO_EMC_39 pad control
  write(kIomuxc + 0x3F8, 1);
  const auto& writes = board.iomuxc().writes();
  ASSERT_EQ(writes.size(), 4u);
  const struct {
    IomuxcModel::Kind kind;
    const char* pad;
    std::uint32_t value;
  } kExpected[] = {{IomuxcModel::Kind::Mux, "GPIO_AD_B0_11", 0x05},
                   {IomuxcModel::Kind::Mux, "GPIO_B1_06", 0x10},
                   {IomuxcModel::Kind::Pad, "GPIO_EMC_39", 0x110F9},
                   {IomuxcModel::Kind::Daisy, "", 1}};
  for (std::size_t i = 0; i < writes.size(); ++i) {
    EXPECT_EQ(writes[i].kind, kExpected[i].kind) << i;
    EXPECT_EQ(IomuxcModel::pad_of(writes[i].offset), kExpected[i].pad) << i;
    EXPECT_EQ(writes[i].value, kExpected[i].value) << i;
  }
  EXPECT_LT(writes[0].cycle, writes[1].cycle);
}

TEST_F(IomuxcTest, GeneralPurposeRegistersReadBack) {
  for (const std::uint32_t offset : {0x04u, 0x08u, 0x14u}) EXPECT_EQ(read(kGpr + offset), 0u);
  write(kGpr + 0x04, 0x00002000u);
  write(kGpr + 0x14, 0x30000000u);
  EXPECT_EQ(board.iomuxc_gpr().gpr(1), 0x00002000u);
  EXPECT_EQ(read(kGpr + 0x14), 0x30000000u);
}

// Every block reports an access where it has no register, or of the wrong width.
TEST_F(IomuxcTest, AccessesWithoutARegisterAreReported) {
  const std::uint32_t kHoles[] = {
      0x400FC004u,            // CCM
      0x400D8044u,            // CCM_ANALOG: PLL_SYS_SS has no SET alias
      0x40080010u,            // DCDC
      kIomuxc + 0x000,        // before the first mux register
      kIomuxc + 0x654,        // after the last daisy register
      kGpr + 0x68,            // after GPR25
      0x401B8020u,            // GPIO1
      0x402F0034u,            // SEMC
  };
  for (const std::uint32_t address : kHoles) {
    faults.clear();
    (void)read(address);
    write(address, 0);
    EXPECT_EQ(faults.size(), 2u) << std::hex << address;
  }
}

// An access that meets a register at another width than it takes names the register: an array's
// by its number, the first and the last of it included.
TEST_F(IomuxcTest, AccessesOfAnotherWidthNameTheRegister) {
  const struct {
    std::uint32_t address;
    unsigned width;
    bool write;
    const char* report;
  } kCases[] = {
      {0x401B8000u, 16, false, "GPIO1: 16-bit access to DR (offset 0x00000000), a 32-bit register"},
      {0x402F003Cu, 8, true, "SEMC: 8-bit access to INTR (offset 0x0000003C), a 32-bit register"},
      {0x402F00C0u, 16, false, "SEMC: 16-bit access to STS[0] (offset 0x000000C0), a 32-bit register"},
      {0x402F00FCu, 16, false, "SEMC: 16-bit access to STS[15] (offset 0x000000FC), a 32-bit register"},
      {0x401E8068u, 32, false, "TMR4: 32-bit access to HOLD[3] (offset 0x00000068), a 16-bit register"},
      {0x401B0084u, 8, true, "FLEXIO2: 8-bit access to SHIFTCTL[1] (offset 0x00000084), a 32-bit register"},
      {kIomuxc + 0x20C, 16, false, "IOMUXC: 16-bit access to SW_PAD_CTL_PAD[2] (offset 0x0000020C), a 32-bit register"},
      {0x402F003Du, 8, false,
       "SEMC: 8-bit read of offset 0x0000003D, inside INTR (offset 0x0000003C), a 32-bit register"},
      {0x402F003Eu, 16, true,
       "SEMC: 16-bit write to offset 0x0000003E, inside INTR (offset 0x0000003C), a 32-bit register"},
      {0x401E806Bu, 8, false,
       "TMR4: 8-bit read of offset 0x0000006B, inside CNTR[3] (offset 0x0000006A), a 16-bit register"},
  };
  for (const auto& c : kCases) {
    faults.clear();
    if (c.write) {
      board.machine().write(c.address, c.width, 0);
    } else {
      (void)board.machine().read(c.address, c.width);
    }
    ASSERT_EQ(faults.size(), 1u) << c.report;
    EXPECT_NE(faults[0].find(c.report), std::string::npos) << faults[0];
  }
}

}  // namespace
