// The watchdogs' configuration rules: WDOG's write-once enable and timeout and its power-down
// counter that can only be switched off, RTWDOG's lock and the window its unlock key opens.
#include "support/board_fixture.h"

namespace {

constexpr std::uint32_t kWdog1 = 0x400B8000u;
constexpr std::uint32_t WCR = 0x0, WRSR = 0x4, WICR = 0x6, WMCR = 0x8;
constexpr std::uint32_t kRtwdog = 0x400BC000u;
constexpr std::uint32_t CS = kRtwdog + 0x0, CNT = kRtwdog + 0x4, TOVAL = kRtwdog + 0x8;
constexpr std::uint32_t kUnlockKey = 0xD928C520u;
constexpr std::uint32_t kCsUpdate = 1u << 5, kCsEn = 1u << 7, kCsRcs = 1u << 10, kCsUlk = 1u << 11;

class WatchdogsTest : public board_fixture::ModelTest {
 protected:
  std::uint16_t read16(std::uint32_t offset) {
    return static_cast<std::uint16_t>(board.machine().read(kWdog1 + offset, 16));
  }
  void write16(std::uint32_t offset, std::uint16_t value) { board.machine().write(kWdog1 + offset, 16, value); }
};

TEST_F(WatchdogsTest, WdogEnableAndTimeoutAreWrittenOnceAndThePowerDownCounterOnlyStops) {
  EXPECT_EQ(read16(WCR), 0x0030u);
  EXPECT_EQ(read16(WRSR), 0x0010u);  // power-on reset
  EXPECT_EQ(read16(WMCR), 0x0001u);
  EXPECT_TRUE(board.wdog1().counting());

  const struct {
    const char* name;
    std::uint32_t offset;
    std::uint16_t written, read;
  } kSteps[] = {
      {"WT and WDE take the first write", WCR, 0x0534, 0x0534},
      {"then WT and WDE keep it; the other bits follow", WCR, 0x0F00, 0x0500 | 0x4},
      {"WICR keeps WIE and WICT", WICR, 0xFFFF, 0x80FF},
      {"PDE clears", WMCR, 0x0000, 0x0000},
      {"and stays cleared", WMCR, 0x0001, 0x0000},
  };
  for (const auto& s : kSteps) {
    write16(s.offset, s.written);
    EXPECT_EQ(read16(s.offset), s.read) << s.name;
  }
  EXPECT_TRUE(board.wdog1().counting());  // WDE still set
  EXPECT_TRUE(faults.empty());
}

TEST_F(WatchdogsTest, RtwdogTakesAConfigurationOnlyInsideTheUnlockWindow) {
  // The window after reset: the start-up's CS write locks the watchdog again.
  EXPECT_EQ(read(CS) & kCsUlk, kCsUlk);
  write(TOVAL, 0x1234);
  write(CS, kCsUpdate);
  EXPECT_EQ(read(CS), kCsUpdate | kCsRcs);
  EXPECT_FALSE(board.rtwdog().enabled());
  EXPECT_EQ(board.rtwdog().toval(), 0x1234u);

  // A write while locked is refused and reported.
  write(TOVAL, 0x5678);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].find("RTWDOG: configuration written while the watchdog is locked"), std::string::npos);
  EXPECT_EQ(read(TOVAL), 0x1234u);

  // The key opens the window for 128 bus clocks: the last write inside it counts, the first after
  // it does not. The key's own access takes the first kRegisterAccessCycles of the window.
  const struct {
    const char* name;
    sim::Cycles wait;  // between the key's access and the TOVAL write
    bool accepted;
  } kCases[] = {
      {"at once", 0, true},
      {"last moment inside the window", sim::RtwdogModel::kReconfigureWindow - sim::kRegisterAccessCycles - 1, true},
      {"first moment after it", sim::RtwdogModel::kReconfigureWindow - sim::kRegisterAccessCycles, false},
  };
  std::uint32_t toval = 0x100;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    faults.clear();
    write(CNT, kUnlockKey);
    advance(c.wait);
    write(TOVAL, ++toval);
    EXPECT_EQ(faults.size(), c.accepted ? 0u : 1u);
    EXPECT_EQ(board.rtwdog().toval() == toval, c.accepted);
    if (c.accepted) write(CS, kCsUpdate);  // completes the configuration and locks again
  }
  // Once a configuration has cleared UPDATE, the key opens nothing.
  write(CNT, kUnlockKey);
  write(CS, kCsEn);
  faults.clear();
  write(CNT, kUnlockKey);
  EXPECT_EQ(read(CS) & kCsUlk, 0u);
  write(TOVAL, 0x42);
  EXPECT_EQ(faults.size(), 1u);
  EXPECT_TRUE(board.rtwdog().enabled());
}

}  // namespace
