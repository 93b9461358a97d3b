// The SDRAM controller: reset state, IP commands with their completion and errors, software
// reset, the decoded SDRAM timings, and when the SDRAM becomes usable.
#include <vector>

#include "support/board_fixture.h"

namespace {

using board_fixture::configure_sdram_controller;
using board_fixture::enable_auto_refresh;
using board_fixture::ip_command;
using board_fixture::kAutoRefresh;
using board_fixture::kIpCmdDone;
using board_fixture::kIpCmdErr;
using board_fixture::kModeSet;
using board_fixture::kPrechargeAll;
using board_fixture::kSemc;
using sim::SemcModel;

// Register addresses as absolute offsets from the SEMC base; the base registers sit four bytes
// apart, so BR1, written below by raw offset, is kSemc + 0x14.
constexpr std::uint32_t MCR = kSemc + 0x00, BR0 = kSemc + 0x10, BR8 = kSemc + 0x30, INTEN = kSemc + 0x38,
                        INTR = kSemc + 0x3C, SDRAMCR0 = kSemc + 0x40, SDRAMCR1 = kSemc + 0x44,
                        SDRAMCR2 = kSemc + 0x48, SDRAMCR3 = kSemc + 0x4C, IPCR0 = kSemc + 0x90,
                        IPCMD = kSemc + 0x9C, STS0 = kSemc + 0xC0;
// MCR bit 1 is set in MCR's reset value 0x10000002, so the module starts disabled and each test
// that needs working commands clears it first.
constexpr std::uint32_t kMdis = 1u << 1;

using SemcTest = board_fixture::ModelTest;

// Read straight after the fixture builds the board; a mismatch prints the register's address in
// hex so the failing entry can be told apart.
TEST_F(SemcTest, ResetValues) {
  const struct {
    std::uint32_t address, value;
  } kResets[] = {{MCR, 0x10000002u},      {BR0, 0x8000001Du},      {BR8, 0x00000026u},
                 {SDRAMCR0, 0x00000C26u}, {SDRAMCR3, 0x40808000u}, {INTR, 0u},
                 {STS0, 1u}};
  for (const auto& r : kResets) EXPECT_EQ(read(r.address), r.value) << std::hex << r.address;
}

// IPCMD carries the key 0xA55A in its upper half-word and the command in the lower one; right
// after the write the command is still running, so INTR stays 0 and STS0 reads 0 until at least
// kIpCommandTime clocks have passed.
TEST_F(SemcTest, IpCommandCompletesSomeClocksLaterAndItsFlagIsWriteOneToClear) {
  modify(MCR, kMdis, 0);
  write(INTEN, kIpCmdDone);
  write(IPCR0, 0x80000000u);
  const sim::Cycles start = now();
  write(IPCMD, 0xA55A0000u | kPrechargeAll);
  EXPECT_EQ(read(INTR), 0u);
  EXPECT_EQ(read(STS0), 0u);  // busy
  const sim::Cycles done = poll(INTR, kIpCmdDone, kIpCmdDone, 10 * SemcModel::kIpCommandTime);
  EXPECT_GE(done - start, SemcModel::kIpCommandTime);
  EXPECT_EQ(read(INTR), kIpCmdDone);
  EXPECT_EQ(read(STS0), 1u);
  EXPECT_TRUE(board_fixture::line_high(board, SemcModel::kIrq));

  // INTR is write-one-to-clear: a 1 on the error bit, which is not set, leaves the done flag
  // alone, and only a 1 on done clears it and drops the interrupt line that INTEN enabled.
  write(INTR, kIpCmdErr);  // not set: changes nothing
  EXPECT_EQ(read(INTR), kIpCmdDone);
  write(INTR, kIpCmdDone);
  EXPECT_EQ(read(INTR), 0u);
  EXPECT_FALSE(board_fixture::line_high(board, SemcModel::kIrq));

  // Every IP command is logged with its target address and outcome, so one command gives exactly
  // one entry.
  const auto& log = board.semc().ip_commands();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].command, kPrechargeAll);
  EXPECT_EQ(log[0].address, 0x80000000u);
  EXPECT_EQ(log[0].result, SemcModel::IpResult::Done);
}

// Each case builds its own Board so no state carries over; every failure still raises done,
// together with error, and the log marks the command as Error.
TEST(SemcIpCommand, ErrorsAreReportedWithTheCompletion) {
  const struct {
    const char* why;
    bool enable;
    std::uint32_t br0;
    std::uint16_t command;
    std::uint32_t address;
    // Number of commands let through before the injected one fails: 0 fails the very next command.
    int fail_after;  // -1: no injected failure
  } kCases[] = {
      {"module still disabled", false, 0x8000001Bu, kPrechargeAll, 0x80000000u, -1},
      {"address in no chip select", true, 0x8000001Bu, kPrechargeAll, 0x82000000u, -1},
      {"chip select 0 not valid", true, 0x8000001Au, kPrechargeAll, 0x80000000u, -1},
      {"not an SDRAM command", true, 0x8000001Bu, 0x3, 0x80000000u, -1},
      {"injected failure", true, 0x8000001Bu, kPrechargeAll, 0x80000000u, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    sim::Board board;
    if (c.enable) board_fixture::modify32(board, MCR, kMdis, 0);
    board_fixture::write32(board, BR0, c.br0);
    if (c.fail_after >= 0) board.semc().fail_next_ip_command(static_cast<unsigned>(c.fail_after));
    // BR0 0x8000001B maps chip select 0 at 0x80000000, so 0x82000000 falls outside it, and
    // 0x8000001A differs only in bit 0, which makes chip select 0 invalid.
    EXPECT_EQ(ip_command(board, c.command, c.address), kIpCmdDone | kIpCmdErr);
    EXPECT_EQ(board.semc().ip_commands().back().result, SemcModel::IpResult::Error);
  }
}

// With 2, precharge-all and the first auto-refresh complete normally, the second auto-refresh gets
// done plus error, and the fourth command is clean again, so the injection hits one command only.
TEST_F(SemcTest, InjectedFailureHitsTheChosenCommandOnly) {
  configure_sdram_controller(board);
  board.semc().fail_next_ip_command(2);
  EXPECT_EQ(ip_command(board, kPrechargeAll, 0x80000000u), kIpCmdDone);
  EXPECT_EQ(ip_command(board, kAutoRefresh, 0x80000000u), kIpCmdDone);
  EXPECT_EQ(ip_command(board, kAutoRefresh, 0x80000000u), kIpCmdDone | kIpCmdErr);
  EXPECT_EQ(ip_command(board, kAutoRefresh, 0x80000000u), kIpCmdDone);
}

// Without the key in the upper half-word nothing starts: after ten command times no flag is
// raised, yet the command is still logged, as IgnoredWithoutKey.
TEST_F(SemcTest, CommandWithoutTheKeyIsIgnored) {
  configure_sdram_controller(board);
  write(IPCR0, 0x80000000u);
  write(IPCMD, kPrechargeAll);
  advance(10 * SemcModel::kIpCommandTime);
  EXPECT_EQ(read(INTR), 0u);
  EXPECT_EQ(board.semc().ip_commands().back().result, SemcModel::IpResult::IgnoredWithoutKey);
}

// The command aimed at 0x70000000 is still running when MCR bit 0 (software reset) is written;
// after ten command times INTR is still 0, so the reset drops it without a late completion flag.
TEST_F(SemcTest, SoftwareResetRestoresEveryRegister) {
  configure_sdram_controller(board);
  write(INTEN, 3);
  write(SDRAMCR3, 0x08080A01u);
  write(IPCR0, 0x70000000u);
  write(IPCMD, 0xA55A0000u | kPrechargeAll);  // in flight when the reset comes
  write(MCR, 1u);
  advance(10 * SemcModel::kIpCommandTime);
  const struct {
    std::uint32_t address, value;
  } kResets[] = {{MCR, 0x10000002u}, {BR0, 0x8000001Du}, {SDRAMCR0, 0x00000C26u}, {SDRAMCR3, 0x40808000u},
                 {INTEN, 0u},        {INTR, 0u},         {IPCR0, 0u},             {STS0, 1u}};
  for (const auto& r : kResets) EXPECT_EQ(read(r.address), r.value) << std::hex << r.address;
}

// The refresh fields count prescaler periods: prescaler 10 gives 160 clocks per period, and
// refresh 8 and urgent 8 give 8 × 160 = 1280 clocks each.
TEST_F(SemcTest, TimingsDecodeIntoClocks) {
  write(SDRAMCR0, 0x00000F31u);  // 16-bit, burst 8, 9 columns, CAS latency 3
  write(SDRAMCR1, 0x00662B22u);
  write(SDRAMCR2, 0x0009090Au);
  write(SDRAMCR3, 0x08080A01u);  // refresh on, 1 row, prescaler 10, refresh 8, urgent 8
  const SemcModel::SdramTimings t = board.semc().sdram_timings();
  EXPECT_EQ(t.port_bits, 16u);
  EXPECT_EQ(t.burst_length, 8u);
  EXPECT_EQ(t.column_bits, 9u);
  EXPECT_EQ(t.cas_latency, 3u);
  const unsigned kClocks[] = {t.precharge_to_active, t.active_to_read_write, t.refresh_recovery, t.write_recovery,
                              t.cke_off, t.active_to_precharge, t.self_refresh_recovery, t.refresh_to_refresh,
                              t.active_to_active};
  const unsigned kExpected[] = {3, 3, 12, 2, 7, 7, 11, 10, 10};
  // The index in the failure message picks out which timing in kClocks went wrong.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(kClocks[i], kExpected[i]) << i;
  EXPECT_EQ(t.idle_timeout_periods, 256u);  // ITO 0
  EXPECT_TRUE(t.auto_refresh);
  EXPECT_EQ(t.refresh_burst_rows, 1u);
  EXPECT_EQ(t.prescaler_clocks(), 160u);
  EXPECT_EQ(t.refresh_clocks(), 1280u);
  EXPECT_EQ(t.urgent_clocks(), 1280u);
}

// One IP command of an initialisation sequence: the code, the address written to IPCR0, and the
// data a mode set carries.
struct Command {
  std::uint16_t code;
  std::uint32_t address;
  std::uint32_t data;
};

// The SDRAM becomes usable only after precharge-all, two auto-refreshes and a mode set of 0x33 at
// chip select 0 of 32 MB with auto-refresh enabled; dropping, reordering or retargeting any step
// leaves it unusable and sends no report.
TEST(SemcSdram, UsableOnlyAfterTheWholeInitialisation) {
  const Command pall{kPrechargeAll, 0x80000000u, 0}, aref{kAutoRefresh, 0x80001000u, 0},
      mrs{kModeSet, 0x80000000u, 0x33};
  const struct {
    const char* what;
    bool refresh;
    std::vector<Command> commands;
    std::uint32_t br0;
    bool usable;
  } kCases[] = {
      {"full sequence", true, {pall, aref, aref, mrs}, 0x8000001Bu, true},
      {"one auto-refresh", true, {pall, aref, mrs}, 0x8000001Bu, false},
      {"mode set before the refreshes", true, {pall, mrs, aref, aref}, 0x8000001Bu, false},
      {"no precharge-all", true, {aref, aref, mrs}, 0x8000001Bu, false},
      {"to chip select 1", true, {{kPrechargeAll, 0x90000000u, 0}, {kAutoRefresh, 0x90000000u, 0},
                                  {kAutoRefresh, 0x90000000u, 0}, {kModeSet, 0x90000000u, 0x33}},
       0x8000001Bu, false},
      {"CAS latency 2 in the mode register", true, {pall, aref, aref, {kModeSet, 0x80000000u, 0x23}}, 0x8000001Bu, false},
      {"auto-refresh off", false, {pall, aref, aref, mrs}, 0x8000001Bu, false},
      {"chip select 0 of 64 MB", true, {pall, aref, aref, mrs}, 0x8000001Du, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    sim::Board board;
    std::vector<bool> heard;
    // The listener records each change report; a case that never becomes usable must hear nothing,
    // not a false.
    board.semc().on_sdram_change([&](bool usable) { heard.push_back(usable); });
    configure_sdram_controller(board);
    board_fixture::write32(board, BR0, c.br0);
    board_fixture::write32(board, kSemc + 0x14, 0x9000001Bu);  // BR1: 32 MB at 0x90000000
    for (const Command& command : c.commands) {
      EXPECT_EQ(ip_command(board, command.code, command.address, command.data), kIpCmdDone);
    }
    if (c.refresh) enable_auto_refresh(board);
    // On failure the model's own reason for being unusable is printed.
    EXPECT_EQ(board.semc().sdram_usable(), c.usable) << board.semc().sdram_unusable_reason();
    EXPECT_EQ(heard, c.usable ? std::vector<bool>{true} : std::vector<bool>{});
  }
}

// A mode set that fails does not count: enabling auto-refresh afterwards still reports nothing,
// and the repeated mode set completes the sequence and raises a single true.
TEST_F(SemcTest, SdramStopsBeingUsableOnResetAndNotBeforeTheLastStep) {
  std::vector<bool> heard;
  board.semc().on_sdram_change([&](bool usable) { heard.push_back(usable); });
  configure_sdram_controller(board);
  ip_command(board, kPrechargeAll, 0x80000000u);
  ip_command(board, kAutoRefresh, 0x80000000u);
  ip_command(board, kAutoRefresh, 0x80000000u);
  board.semc().fail_next_ip_command();
  EXPECT_EQ(ip_command(board, kModeSet, 0x80000000u, 0x33), kIpCmdDone | kIpCmdErr);
  enable_auto_refresh(board);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(ip_command(board, kModeSet, 0x80000000u, 0x33), kIpCmdDone);
  EXPECT_EQ(heard, std::vector<bool>{true});
  write(MCR, 1u);  // SWRST
  // A software reset takes the SDRAM away again and reports it as false.
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  EXPECT_FALSE(board.semc().sdram_usable());
}

}  // namespace
