// The analog clock block: reset state, SET/CLR/TOG, PLL lock timing, crystal start-up and the
// frequencies its registers produce.
#include <functional>
#include <utility>

#include "support/board_fixture.h"

namespace {

using board_fixture::ModelTest;
using sim::CcmAnalogModel;

// Base address of the analog clock block; every register address below is an offset from it.
constexpr std::uint32_t kAnalog = 0x400D8000u;
constexpr std::uint32_t PLL_ARM = kAnalog + 0x000, PLL_USB1 = kAnalog + 0x010, PLL_USB2 = kAnalog + 0x020,
                        PLL_SYS = kAnalog + 0x030, PLL_SYS_NUM = kAnalog + 0x050, PLL_SYS_DENOM = kAnalog + 0x060,
                        PLL_AUDIO = kAnalog + 0x070, PLL_AUDIO_NUM = kAnalog + 0x080,
                        PLL_AUDIO_DENOM = kAnalog + 0x090, PLL_VIDEO = kAnalog + 0x0A0,
                        PLL_VIDEO_NUM = kAnalog + 0x0B0, PLL_VIDEO_DENOM = kAnalog + 0x0C0,
                        PLL_ENET = kAnalog + 0x0E0, PFD_480 = kAnalog + 0x0F0, PFD_528 = kAnalog + 0x100,
                        MISC0 = kAnalog + 0x150, MISC2 = kAnalog + 0x170, LOWPWR_CTRL = kAnalog + 0x270,
                        OSC_CONFIG2 = kAnalog + 0x2C0;
// Offsets of the write aliases: a write to SET ORs into the register, CLR clears and TOG inverts
// the written bits, so a read-modify-write is not needed.
constexpr std::uint32_t SET = 0x4, CLR = 0x8, TOG = 0xC;
// Bit 13 enables the PLL output, bit 16 bypasses it to its reference, and bit 31 reports lock and
// cannot be written.
constexpr std::uint32_t kLock = 1u << 31, kBypass = 1u << 16, kEnable = 1u << 13;

using AnalogTest = ModelTest;

// Each register is read straight after reset, and its address is printed in hex on a mismatch.
TEST_F(AnalogTest, ResetValues) {
  const struct {
    std::uint32_t address, value;
  } kResets[] = {
      {PLL_ARM, 0x00013063u},     {PLL_USB1, 0x80003040u},  // left locked by the boot ROM
      {PLL_SYS, 0x00013001u},     {PLL_SYS_DENOM, 0x12u},     {PLL_VIDEO_DENOM, 0x10A24447u},
      {PFD_480, 0x1311100Cu},     {PFD_528, 0x1018101Bu},     {MISC0, 0x04000000u},
      {MISC2, 0x00272727u},       {LOWPWR_CTRL, 0x00014009u},  // crystal up
      {OSC_CONFIG2, 0x000102E2u},
  };
  for (const auto& r : kResets) EXPECT_EQ(read(r.address), r.value) << std::hex << r.address;
}

// MISC2 from reset 0x00272727: SET 0x00808000 gives 0x00A7A727, CLR 7 gives 0x00A7A720, TOG
// 0xC0000021 gives 0xC0A7A701.
TEST_F(AnalogTest, AliasesSetClearToggleAndReadOnlyBitsIgnoreWrites) {
  write(MISC2 + SET, 0x00808000u);
  write(MISC2 + CLR, 0x00000007u);
  write(MISC2 + TOG, 0xC0000021u);
  EXPECT_EQ(read(MISC2), 0xC0A7A701u);
  EXPECT_EQ(read(MISC2 + SET), 0xC0A7A701u);  // an alias reads the register

  // Reset PLL_ARM is bypassed and powered down, so setting LOCK leaves the reset value unchanged.
  write(PLL_ARM + SET, kLock);  // powered down: LOCK is status, not a setting
  EXPECT_EQ(read(PLL_ARM), 0x00013063u);

  // STABLE bits flip when a fraction changes, and only then.
  write(PFD_528, 0x101D1020u);  // PFD0 32, PFD2 29: two fractions changed
  // From reset 0x1018101B, only bytes 0 (0x1B to 0x20) and 2 (0x18 to 0x1D) changed their
  // fraction, so only their bit 6 flipped, giving 0x60 and 0x5D.
  EXPECT_EQ(read(PFD_528), 0x105D1060u);
  // This write touches no fraction, so the read-only STABLE bits stay as they are.
  write(PFD_528 + SET, 0x40404040u);
  EXPECT_EQ(read(PFD_528), 0x105D1060u);
}

TEST_F(AnalogTest, PllLocksOnlyWhenPoweredAndEnabledAfterTheLockTime) {
  const struct {
    const char* pll;
    std::uint32_t address;
    // Per PLL: powered but output disabled, then enabled, then enabled with a changed divider,
    // then off. Bit 12 means power-down on ARM, SYS and ENET but power-on on USB2.
    std::uint32_t powered_disabled, running, retuned, powered_down;
  } kCases[] = {
      {"ARM (POWERDOWN)", PLL_ARM, 0x0064u, 0x2064u, 0x2058u, 0x3064u},
      {"USB2 (POWER)", PLL_USB2, 0x1000u, 0x3000u, 0x3002u, 0x2000u},
      {"SYS", PLL_SYS, 0x0001u, 0x2001u, 0x2000u, 0x3001u},
      {"ENET", PLL_ENET, 0x0001u, 0x2001u, 0x2003u, 0x3001u},
  };
  const sim::Cycles kLockTime = CcmAnalogModel::kLockTime;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.pll);
    write(c.address, c.powered_disabled);
    // Twice the lock time without the enable bit must still show no lock.
    advance(2 * kLockTime);
    EXPECT_EQ(read(c.address) & kLock, 0u);

    // The retuned value changes only the divider, and it must relock after the full lock time
    // again.
    for (const std::uint32_t value : {c.running, c.retuned}) {
      const sim::Cycles start = now();
      write(c.address, value);
      const sim::Cycles locked_at = poll(c.address, kLock, kLock, 2 * kLockTime);
      ASSERT_NE(locked_at, sim::kNever);
      EXPECT_GE(locked_at - start, kLockTime);
      // The slack of two register accesses covers the write itself and the polling read that sees
      // LOCK.
      EXPECT_LE(locked_at - start, kLockTime + 2 * sim::kRegisterAccessCycles);
    }
    // Powering down clears LOCK at once, with no delay.
    write(c.address, c.powered_down);
    EXPECT_EQ(read(c.address) & kLock, 0u);
  }
}

// MISC0 bit 30 powers the crystal down; LOWPWR_CTRL bit 16 reports that it has powered up.
TEST_F(AnalogTest, CrystalReportsPowerUpThenXtalOkWhileTheDetectorIsOn) {
  constexpr std::uint32_t kPwd = 1u << 30, kXtalOkEn = 1u << 16, kXtalOk = 1u << 15, kPwrupStat = 1u << 16;
  write(MISC0 + SET, kPwd);
  EXPECT_EQ(read(LOWPWR_CTRL) & kPwrupStat, 0u);
  EXPECT_EQ(board.ccm_analog().osc_hz(), 0.0);
  write(MISC0 + SET, kXtalOkEn);
  advance(sim::cycles_from_ms(3));
  // The detector is on, but the crystal is powered down, so XTAL_OK stays clear however long the
  // test waits.
  EXPECT_EQ(read(MISC0) & kXtalOk, 0u);  // no crystal, nothing to detect

  const sim::Cycles start = now();
  write(MISC0 + CLR, kPwd);
  const sim::Cycles up = poll(LOWPWR_CTRL, kPwrupStat, kPwrupStat, sim::cycles_from_ms(3));
  EXPECT_GE(up - start, sim::cycles_from_us(500));  // XTALOSC_PWRUP_DELAY 1 at reset
  EXPECT_LE(up - start, sim::cycles_from_us(500) + 2 * sim::kRegisterAccessCycles);
  // XTAL_OK is still clear at power-up and follows at least kXtalOkTime later.
  EXPECT_EQ(read(MISC0) & kXtalOk, 0u);
  const sim::Cycles ok = poll(MISC0, kXtalOk, kXtalOk, sim::cycles_from_ms(1));
  EXPECT_GE(ok - up, CcmAnalogModel::kXtalOkTime);
  EXPECT_EQ(board.ccm_analog().osc_hz(), 24e6);

  // Turning the detector off drops XTAL_OK immediately.
  write(MISC0 + CLR, kXtalOkEn);
  EXPECT_EQ(read(MISC0) & kXtalOk, 0u);
}

TEST(AnalogFrequencies, FollowTheRegisters) {
  using Query = std::function<double(const CcmAnalogModel&)>;
  // Query wraps each model accessor so that the cases of the table can share one type.
  const auto pll = [](sim::Pll p) { return Query([p](const CcmAnalogModel& a) { return a.pll_hz(p); }); };
  const auto pfd = [](sim::PfdBank b, int n) { return Query([b, n](const CcmAnalogModel& a) { return a.pfd_hz(b, n); }); };
  const Query enet25 = [](const CcmAnalogModel& a) { return a.enet_25m_hz(); };
  using Writes = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
  // SYS PLL with DIV_SELECT 1 gives 24 MHz × 22 = 528 MHz. NUM 0 and DENOM 1 remove the fractional
  // part.
  const Writes sys528 = {{PLL_SYS, 0x2001u}, {PLL_SYS_NUM, 0}, {PLL_SYS_DENOM, 1}};
  const Writes pfd528 = {{PLL_SYS, 0x2001u}, {PLL_SYS_NUM, 0}, {PLL_SYS_DENOM, 1}, {PFD_528, 0x101D1020u}};
  // DIV_SELECT 30 with a post-divider of 2: 24 MHz × 30 ÷ 2 = 360 MHz. NUM 0 cancels the reset
  // DENOM.
  const Writes video = {{PLL_VIDEO_NUM, 0}, {PLL_VIDEO_DENOM, 1}, {PLL_VIDEO, 0x0008201Eu}};
  const struct {
    const char* what;
    Writes writes;
    Query query;
    // Worked values: SYS with ×20 + 1/4 gives 24 × 20.25 = 486 MHz. NUM 0x3FFFFFFF counts as −1,
    // so 24 × (22 − 0.5) = 516 MHz. A PFD gives its PLL × 18 ÷ FRAC, so 528 × 18 ÷ 32 = 297 MHz.
    // Audio gives 24 × 30.5 = 732 MHz, then ÷4 = 183 MHz.
    double hz;
  } kCases[] = {
      {"ARM PLL, DIV_SELECT 100", {{PLL_ARM, 0x2064u}}, pll(sim::Pll::Arm), 1.2e9},
      {"ARM PLL bypassed", {{PLL_ARM, 0x12064u}}, pll(sim::Pll::Arm), 24e6},
      {"ARM PLL powered down", {{PLL_ARM, 0x3064u}}, pll(sim::Pll::Arm), 0.0},
      {"ARM PLL output disabled", {{PLL_ARM, 0x0064u}}, pll(sim::Pll::Arm), 0.0},
      {"ARM PLL bypassed, crystal off", {{PLL_ARM, 0x12064u}, {MISC0 + SET, 1u << 30}}, pll(sim::Pll::Arm), 0.0},
      {"ARM PLL bypassed, RC oscillator", {{PLL_ARM, 0x12064u}, {MISC0 + SET, 1u << 30}, {LOWPWR_CTRL + SET, 1u << 4}},
       pll(sim::Pll::Arm), 24e6},
      {"SYS PLL 528 MHz", sys528, pll(sim::Pll::Sys), 528e6},
      {"SYS PLL ×20 + 1/4", {{PLL_SYS, 0x2000u}, {PLL_SYS_NUM, 1}, {PLL_SYS_DENOM, 4}}, pll(sim::Pll::Sys), 486e6},
      {"SYS PLL, negative NUM", {{PLL_SYS, 0x2001u}, {PLL_SYS_NUM, 0x3FFFFFFFu}, {PLL_SYS_DENOM, 2}},
       pll(sim::Pll::Sys), 516e6},
      {"PFD_528 PFD0 FRAC 32", pfd528, pfd(sim::PfdBank::Pll2, 0), 297e6},
      {"PFD_528 PFD2 FRAC 29", pfd528, pfd(sim::PfdBank::Pll2, 2), 528e6 * 18 / 29},  // 327,724,137.9
      {"PFD_528 PFD2 gated", {{PFD_528, 0x109D1020u}}, pfd(sim::PfdBank::Pll2, 2), 0.0},
      {"USB1 PLL as the boot ROM leaves it", {}, pll(sim::Pll::Usb1), 480e6},
      {"PFD_480 PFD1 at reset FRAC 16", {}, pfd(sim::PfdBank::Pll3, 1), 540e6},
      {"USB2 PLL off and bypassed", {{PLL_USB2, 0}, {PLL_USB2 + SET, kBypass | kEnable}}, pll(sim::Pll::Usb2), 24e6},
      {"video PLL ×30 ÷2", video, pll(sim::Pll::Video), 360e6},
      {"video PLL with VIDEO_DIV ÷4", {{PLL_VIDEO, 0x0008201Eu}, {PLL_VIDEO_NUM, 0}, {MISC2 + SET, 0xC0000000u}},
       pll(sim::Pll::Video), 90e6},
      {"audio PLL ×30.5 ÷1, MISC2 ÷4",
       {{PLL_AUDIO, 0x0010201Eu}, {PLL_AUDIO_NUM, 1}, {PLL_AUDIO_DENOM, 2}, {MISC2 + SET, 0x00808000u}},
       pll(sim::Pll::Audio), 183e6},
      {"audio PLL off and bypassed", {{PLL_AUDIO, 0x1000u}, {PLL_AUDIO + SET, kBypass}, {PLL_AUDIO + SET, kEnable}},
       pll(sim::Pll::Audio), 24e6},
      {"ENET PLL DIV_SELECT 1", {{PLL_ENET, 0x00202001u}}, pll(sim::Pll::Enet), 50e6},
      {"ENET PLL 25 MHz output", {{PLL_ENET, 0x00202001u}}, enet25, 25e6},
      {"ENET PLL bypassed", {{PLL_ENET, 0x00202001u}, {PLL_ENET + SET, kBypass}}, pll(sim::Pll::Enet), 24e6},
      {"ENET 25 MHz output bypassed", {{PLL_ENET, 0x00202001u}, {PLL_ENET + SET, kBypass}}, enet25, 24e6},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    // Each case gets a fresh board, so its writes start from the reset values and not from an
    // earlier case.
    sim::Board board;
    for (const auto& [address, value] : c.writes) board_fixture::write32(board, address, value);
    // The tolerance of 1 mHz allows for results that are not whole, such as 528e6 × 18 ÷ 29.
    EXPECT_NEAR(c.query(board.ccm_analog()), c.hz, 1e-3);
  }
}

}  // namespace
