// SEMC_ConfigureSDRAM refuses a bad configuration before it writes anything, and reports a
// failed initialisation command with the sequence stopped there.
#include <functional>

#include "drivers/fsl_semc.h"
#include "support/board_fixture.h"

namespace {

// The SEMC clock passed to every ConfigureSDRAM call; the timing cases are sized against it, at
// about 6 ns a clock.
constexpr std::uint32_t kClockHz = 163862064u;

class SemcTest : public board_fixture::BoardTest {
 protected:
  // Each test starts from a SEMC initialised with the default configuration, so only
  // ConfigureSDRAM's own behaviour is under test.
  SemcTest() {
    semc_config_t config;
    SEMC_GetDefaultConfig(&config);
    SEMC_Init(SEMC, &config);
  }

  // The board's SDRAM: 32 MB, 16-bit, burst 8, 9 column bits, CAS latency 3.
  static semc_sdram_config_t sdram() {
    // Value-initialised, so every field not set below is zero. 32768 KB is the 32 MB part, placed
    // at the bottom of the SEMC window.
    semc_sdram_config_t c{};
    c.csxPinMux = kSEMC_MUXCSX0;
    c.address = 0x80000000u;
    c.memsize_kbytes = 32768u;
    c.portSize = kSEMC_PortSize16Bit;
    c.burstLen = kSEMC_Sdram_BurstLen8;
    c.columnAddrBitNum = kSEMC_SdramColunm_9bit;
    c.casLatency = kSEMC_LatencyThree;
    c.tPrescalePeriod_Ns = 960u;
    c.refreshPeriod_nsPerRow = 7812u;
    c.refreshUrgThreshold = 7812u;
    c.refreshBurstLen = 1u;
    return c;
  }

  // Returns true if the log holds any write to the first 0x100 bytes of SEMC's registers. Callers
  // clear the log first, so only the call under test counts.
  bool semc_written() {
    for (const sim::Access& a : log()) {
      if (a.op == sim::Op::Write && a.address >= SEMC_BASE && a.address < SEMC_BASE + 0x100u) return true;
    }
    return false;
  }
};

TEST_F(SemcTest, InvalidConfigurationsAreRefusedBeforeAnyWrite) {
  struct Case {
    const char* name;
    std::function<void(semc_sdram_config_t&)> change;
    status_t status;
  };
  // The size cases sit just outside the limits: 3 KB is under 4 KB, and 4194305 KB is one kilobyte
  // over 4 GB (4194304 KB). 959 ns is one short of sdram()'s 960 ns prescale period.
  const Case cases[] = {
      {"below the SEMC window", [](auto& c) { c.address = 0x7FFFF000u; }, kStatus_SEMC_InvalidBaseAddress},
      {"above the SEMC window", [](auto& c) { c.address = 0xE0000000u; }, kStatus_SEMC_InvalidBaseAddress},
      {"A8 as chip-select pin", [](auto& c) { c.csxPinMux = kSEMC_MUXA8; }, kStatus_SEMC_InvalidSwPinmuxSelection},
      // 6 ns per clock: 16 x 6 x 257 ns needs a prescaler of 257.
      {"prescaler above 256", [](auto& c) { c.tPrescalePeriod_Ns = 16u * 6u * 257u; },
       kStatus_SEMC_InvalidTimerSetting},
      // A prescaler field of 0 would mean 256 periods, the slowest refresh instead of a fast one.
      {"prescaler of 0", [](auto& c) { c.tPrescalePeriod_Ns = 95u; }, kStatus_SEMC_InvalidTimerSetting},
      {"refresh interval of 0 periods", [](auto& c) { c.refreshPeriod_nsPerRow = 959u; },
       kStatus_SEMC_InvalidTimerSetting},
      {"smaller than 4 KB", [](auto& c) { c.memsize_kbytes = 3u; }, kStatus_SEMC_InvalidMemorySize},
      {"larger than 4 GB", [](auto& c) { c.memsize_kbytes = 4194305u; }, kStatus_SEMC_InvalidMemorySize},
  };
  // Each case breaks one field of the otherwise valid sdram() configuration, so the returned
  // status names the check that caught it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    semc_sdram_config_t config = sdram();
    c.change(config);
    clear_log();
    EXPECT_EQ(SEMC_ConfigureSDRAM(SEMC, kSEMC_SDRAM_CS0, &config, kClockHz), c.status);
    EXPECT_FALSE(semc_written());
  }
}

TEST_F(SemcTest, FailedInitialisationCommandStopsTheSequence) {
  // fail_next_ip_command is given 0 to 3, and exactly failing + 1 commands reach the controller.
  // So whichever of the first four commands fails, the sequence halts there.
  for (unsigned failing = 0; failing < 4; ++failing) {
    SCOPED_TRACE(failing);
    board.semc().fail_next_ip_command(failing);
    // Counted from here because the controller's command list keeps growing across iterations.
    const std::size_t before = board.semc().ip_commands().size();
    const semc_sdram_config_t config = sdram();

    EXPECT_EQ(SEMC_ConfigureSDRAM(SEMC, kSEMC_SDRAM_CS0, &config, kClockHz), kStatus_SEMC_IpCommandExecutionError);
    EXPECT_EQ(board.semc().ip_commands().size() - before, failing + 1);
    // After the failure, the done and error flags are left clear, refresh stays off, and the
    // simulated part reports itself unusable.
    EXPECT_EQ(SEMC->INTR & (SEMC_INTR_IPCMDDONE_MASK | SEMC_INTR_IPCMDERR_MASK), 0u);
    EXPECT_EQ(SEMC->SDRAMCR3 & SEMC_SDRAMCR3_REN_MASK, 0u);
    EXPECT_FALSE(board.semc().sdram_usable());
  }
}

}  // namespace
