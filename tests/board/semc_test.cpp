// BOARD_InitSEMC after the clock set-up: the controller's registers, the SDRAM timings in
// SEMC clocks of 163,862,064 Hz, the refresh timer, the initialisation commands, and the
// driver's status passed through.
#include "board/board.h"
#include "board/clock_config.h"
#include "device/rt1052.h"
#include "drivers/fsl_semc.h"
#include "support/board_fixture.h"

namespace {

using Timings = sim::SemcModel::SdramTimings;

class InitSemcTest : public board_fixture::BoardTest {
 protected:
  InitSemcTest() {
    BOARD_InitBootClocks();
  }
};

TEST_F(InitSemcTest, ControllerAndDevice) {
  ASSERT_EQ(CLOCK_GetFreq(kCLOCK_SemcClk), 163862064u);
  EXPECT_EQ(BOARD_InitSEMC(), kStatus_Success);

  EXPECT_EQ(SEMC->BMCR0, 0x00104085u);
  EXPECT_EQ(SEMC->BMCR1, 0x200F2088u);
  EXPECT_EQ(SEMC->MCR & (SEMC_MCR_DQSMD_MASK | SEMC_MCR_MDIS_MASK), SEMC_MCR_DQSMD_MASK);
  EXPECT_EQ(SEMC->BR[0], 0x80000000u | SEMC_BR_MS(13) | SEMC_BR_VLD_MASK);  // 32 MB

  // Whole clocks of 6.1 ns that cover each time: 18 ns 3, 72 ns 12, 12 ns 2, 42 ns 7, 67 ns 11,
  // 60 ns 10.
  const Timings t = board.semc().sdram_timings();
  const struct {
    const char* name;
    unsigned actual, expected;
  } fields[] = {
      {"port bits", t.port_bits, 16},
      {"burst length", t.burst_length, 8},
      {"column bits", t.column_bits, 9},
      {"CAS latency", t.cas_latency, 3},
      {"precharge to active", t.precharge_to_active, 3},
      {"active to read/write", t.active_to_read_write, 3},
      {"refresh recovery", t.refresh_recovery, 12},
      {"write recovery", t.write_recovery, 2},
      {"CKE off", t.cke_off, 7},
      {"active to precharge", t.active_to_precharge, 7},
      {"self-refresh recovery", t.self_refresh_recovery, 11},
      {"refresh to refresh", t.refresh_to_refresh, 10},
      {"active to active", t.active_to_active, 10},
      {"prescaler", t.prescale, 10},  // 960 ns / 16 / 6 ns
      {"refresh periods", t.refresh_periods, 8},  // 7812 ns / 960 ns
      {"urgent periods", t.urgent_periods, 8},
      {"refresh burst rows", t.refresh_burst_rows, 1},
  };
  for (const auto& f : fields) EXPECT_EQ(f.actual, f.expected) << f.name;
  EXPECT_EQ(SEMC->SDRAMCR2 & SEMC_SDRAMCR2_ITO_MASK, 0u);
  EXPECT_TRUE(t.auto_refresh);

  const auto& commands = board.semc().ip_commands();
  ASSERT_EQ(commands.size(), 4u);
  const std::uint16_t sequence[] = {0xF, 0xC, 0xC, 0xA};  // precharge all, 2 x auto-refresh, mode set
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(commands[i].command, sequence[i]) << i;
    EXPECT_EQ(commands[i].address, 0x80000000u) << i;
    EXPECT_EQ(commands[i].result, sim::SemcModel::IpResult::Done) << i;
  }
  EXPECT_EQ(commands[3].data, 0x33u);  // burst of 8, CAS latency 3
  EXPECT_TRUE(board.semc().sdram_usable()) << board.semc().sdram_unusable_reason();
}

TEST_F(InitSemcTest, FailedCommandStatusIsReturned) {
  board.semc().fail_next_ip_command(1);
  EXPECT_EQ(BOARD_InitSEMC(), kStatus_SEMC_IpCommandExecutionError);
  EXPECT_EQ(board.semc().ip_commands().size(), 2u);
  EXPECT_FALSE(board.semc().sdram_usable());
}

}  // namespace
