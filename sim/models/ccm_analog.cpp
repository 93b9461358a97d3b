/*
 * Models the CCM_ANALOG and XTALOSC24M registers as one bank and works out from it the rates of
 * the oscillator, the seven PLLs and the PFDs. Status bits are built at read time from timestamps:
 * a PLL's LOCK from a lock deadline that writes restart, and MISC0's XTALOK and LOWPWR_CTRL's
 * PWRUP_STAT from when the crystal and the XTALOK enable came up. Powering the crystal up
 * schedules an event for when it is ready. Each write, and that event, calls the model's one
 * listener, which CcmModel registers to recheck its roots.
 */
#include "models/ccm_analog.h"

#include <algorithm>
#include <bit>

namespace sim {

namespace {

// The PLLs' control registers share the positions of their common fields; the ARM PLL's names
// stand for all of them.
constexpr std::uint32_t kPowerBit = CCM_ANALOG_PLL_ARM_POWERDOWN_MASK;  // POWERDOWN, or POWER on the USB PLLs
constexpr std::uint32_t kEnable = CCM_ANALOG_PLL_ARM_ENABLE_MASK;
constexpr std::uint32_t kBypass = CCM_ANALOG_PLL_ARM_BYPASS_MASK;
constexpr std::uint32_t kBypassClkSrc = CCM_ANALOG_PLL_ARM_BYPASS_CLK_SRC_MASK;
constexpr std::uint32_t kLock = CCM_ANALOG_PLL_ARM_LOCK_MASK;
// These asserts check that the ARM PLL's masks sit at the same positions in the other PLLs'
// control registers, so one set of masks serves all seven.
static_assert(kPowerBit == CCM_ANALOG_PLL_USB1_POWER_MASK && kPowerBit == CCM_ANALOG_PLL_SYS_POWERDOWN_MASK &&
              kPowerBit == CCM_ANALOG_PLL_ENET_POWERDOWN_MASK);
static_assert(kEnable == CCM_ANALOG_PLL_USB1_ENABLE_MASK && kEnable == CCM_ANALOG_PLL_VIDEO_ENABLE_MASK &&
              kEnable == CCM_ANALOG_PLL_ENET_ENABLE_MASK);
static_assert(kBypass == CCM_ANALOG_PLL_USB1_BYPASS_MASK && kBypass == CCM_ANALOG_PLL_ENET_BYPASS_MASK);
static_assert(kBypassClkSrc == CCM_ANALOG_PLL_SYS_BYPASS_CLK_SRC_MASK && kLock == CCM_ANALOG_PLL_ENET_LOCK_MASK);
static_assert(CCM_ANALOG_PLL_AUDIO_POST_DIV_SELECT_MASK == CCM_ANALOG_PLL_VIDEO_POST_DIV_SELECT_MASK);
static_assert(CCM_ANALOG_PLL_USB1_DIV_SELECT_MASK == CCM_ANALOG_PLL_USB2_DIV_SELECT_MASK);

// The four PFDs of a bank, one byte each; PFD0's names stand for all four.
constexpr std::uint32_t pfd_field(std::uint32_t pfd0_mask, int pfd) { return pfd0_mask << (8 * pfd); }
constexpr std::uint32_t kPfdStable =
    CCM_ANALOG_PFD_480_PFD0_STABLE_MASK | CCM_ANALOG_PFD_480_PFD1_STABLE_MASK |
    CCM_ANALOG_PFD_480_PFD2_STABLE_MASK | CCM_ANALOG_PFD_480_PFD3_STABLE_MASK;
static_assert(kPfdStable == (CCM_ANALOG_PFD_528_PFD0_STABLE_MASK | CCM_ANALOG_PFD_528_PFD1_STABLE_MASK |
                             CCM_ANALOG_PFD_528_PFD2_STABLE_MASK | CCM_ANALOG_PFD_528_PFD3_STABLE_MASK));
static_assert(pfd_field(CCM_ANALOG_PFD_480_PFD0_FRAC_MASK, 3) == CCM_ANALOG_PFD_528_PFD3_FRAC_MASK);

constexpr std::uint32_t kMisc0XtalOk = CCM_ANALOG_MISC0_OSC_XTALOK_MASK;
constexpr std::uint32_t kMisc0XtalOkEn = CCM_ANALOG_MISC0_OSC_XTALOK_EN_MASK;
constexpr std::uint32_t kMisc0Xtal24mPwd = CCM_ANALOG_MISC0_XTAL_24M_PWD_MASK;
constexpr std::uint32_t kLowpwrPwrupStat = XTALOSC24M_LOWPWR_CTRL_XTALOSC_PWRUP_STAT_MASK;
constexpr std::uint32_t kNumDenom = CCM_ANALOG_PLL_SYS_NUM_A_MASK;  // the 30 bits of a NUM or DENOM

// LOCK is left out of the PLL registers' fourth value; value_of supplies it from the lock
// deadline.
constexpr std::uint32_t kPll = ~kLock;
constexpr auto kRegisters = register_table({
    {"PLL_ARM", 0x000, 0x00013063u, kPll, WriteKind::Aliased},
    {"PLL_USB1", 0x010, 0x00003040u, kPll, WriteKind::Aliased},  // as the boot ROM leaves it
    {"PLL_USB2", 0x020, 0x00012000u, kPll, WriteKind::Aliased},
    {"PLL_SYS", 0x030, 0x00013001u, kPll, WriteKind::Aliased},
    {"PLL_SYS_SS", 0x040, 0x00000000u},
    {"PLL_SYS_NUM", 0x050, 0x00000000u, kNumDenom},
    {"PLL_SYS_DENOM", 0x060, 0x00000012u, kNumDenom},
    {"PLL_AUDIO", 0x070, 0x00011006u, kPll, WriteKind::Aliased},
    {"PLL_AUDIO_NUM", 0x080, 0x05F5E100u, kNumDenom},
    {"PLL_AUDIO_DENOM", 0x090, 0x2964619Cu, kNumDenom},
    {"PLL_VIDEO", 0x0A0, 0x0001100Cu, kPll, WriteKind::Aliased},
    {"PLL_VIDEO_NUM", 0x0B0, 0x05F5E100u, kNumDenom},
    {"PLL_VIDEO_DENOM", 0x0C0, 0x10A24447u, kNumDenom},
    {"PLL_ENET", 0x0E0, 0x00011001u, kPll, WriteKind::Aliased},
    {"PFD_480", 0x0F0, 0x1311100Cu, ~kPfdStable, WriteKind::Aliased},
    {"PFD_528", 0x100, 0x1018101Bu, ~kPfdStable, WriteKind::Aliased},
    {"MISC0", 0x150, 0x04000000u, ~(kMisc0XtalOk | CCM_ANALOG_MISC0_RTC_XTAL_SOURCE_MASK), WriteKind::Aliased},
    {"MISC1", 0x160, 0x00000000u, 0xFFFFFFFFu, WriteKind::Aliased},
    {"MISC2", 0x170, 0x00272727u, 0xFFFFFFFFu, WriteKind::Aliased},
    {"LOWPWR_CTRL", 0x270, 0x00004009u, ~kLowpwrPwrupStat, WriteKind::Aliased},
    {"OSC_CONFIG0", 0x2A0, 0x00001020u, 0xFFFFFFFFu, WriteKind::Aliased},
    {"OSC_CONFIG1", 0x2B0, 0x000002EEu, 0xFFFFFFFFu, WriteKind::Aliased},
    {"OSC_CONFIG2", 0x2C0, 0x000102E2u, 0xFFFFFFFFu, WriteKind::Aliased},
});
// A register's index in the bank, by its name.
consteval int reg(std::string_view name) { return index_of(kRegisters, name); }

// kPlls is indexed by the Pll value, both by info() and by the loops over p, so its entries must
// stay in the enum's order.
struct PllInfo {
  int control;
  int num;    // -1: no fractional part
  int denom;
  bool power_bit_powers;  // the USB PLLs' POWER bit; the others have POWERDOWN
  std::uint32_t divider;  // bits whose change makes the PLL lock again
};

constexpr PllInfo kPlls[] = {
    {reg("PLL_ARM"), -1, -1, false, CCM_ANALOG_PLL_ARM_DIV_SELECT_MASK},
    {reg("PLL_USB1"), -1, -1, true, CCM_ANALOG_PLL_USB1_DIV_SELECT_MASK},
    {reg("PLL_USB2"), -1, -1, true, CCM_ANALOG_PLL_USB2_DIV_SELECT_MASK},
    {reg("PLL_SYS"), reg("PLL_SYS_NUM"), reg("PLL_SYS_DENOM"), false, CCM_ANALOG_PLL_SYS_DIV_SELECT_MASK},
    {reg("PLL_AUDIO"), reg("PLL_AUDIO_NUM"), reg("PLL_AUDIO_DENOM"), false, CCM_ANALOG_PLL_AUDIO_DIV_SELECT_MASK},
    {reg("PLL_VIDEO"), reg("PLL_VIDEO_NUM"), reg("PLL_VIDEO_DENOM"), false, CCM_ANALOG_PLL_VIDEO_DIV_SELECT_MASK},
    {reg("PLL_ENET"), -1, -1, false, CCM_ANALOG_PLL_ENET_DIV_SELECT_MASK},
};

const PllInfo& info(Pll pll) { return kPlls[static_cast<int>(pll)]; }

bool runs(const PllInfo& pll, std::uint32_t control) {
  // POWER on the USB PLLs powers them when set; POWERDOWN on the rest powers them when clear. For
  // example, PLL_USB1 with POWER and ENABLE set runs, while PLL_ARM with POWERDOWN set does not
  // run, whatever ENABLE says.
  const bool powered = ((control & kPowerBit) != 0) == pll.power_bit_powers;
  return powered && (control & kEnable) != 0;
}

// POST_DIV_SELECT and the MISC2 dividers: 0 ÷4, 1 ÷2, 2 ÷1 (post divider) and 0 ÷1, 1 ÷2,
// 2 ÷1, 3 ÷4 (MISC2). The reserved post-divider value 3 is taken as ÷1.
double post_divider(std::uint32_t code) { return code == 0 ? 4.0 : code == 1 ? 2.0 : 1.0; }
double misc2_divider(std::uint32_t code) { return code == 1 ? 2.0 : code == 3 ? 4.0 : 1.0; }

}  // namespace

CcmAnalogModel::CcmAnalogModel(Machine& machine) : BankModel(machine, kRegisters) {
  // Only PLL_USB1 reads locked from the start; every other PLL stays unlocked until a write starts
  // it and kLockTime passes.
  for (Cycles& at : lock_at_) at = kNever;
  lock_at_[static_cast<int>(Pll::Usb1)] = 0;
}

CcmAnalogModel::~CcmAnalogModel() { machine().scheduler().cancel(crystal_up_); }

void CcmAnalogModel::changed() {
  if (listener_) listener_();
}

bool CcmAnalogModel::running(Pll pll) const { return runs(info(pll), bank_[info(pll).control]); }

bool CcmAnalogModel::locked(Pll pll) const { return now() >= lock_at_[static_cast<int>(pll)]; }

void CcmAnalogModel::restart_lock(Pll pll) {
  // A PLL that is not running gets kNever, so it reads unlocked until a later write sets it
  // running.
  lock_at_[static_cast<int>(pll)] = running(pll) ? now() + kLockTime : kNever;
}

bool CcmAnalogModel::xtal_ok() const {
  // The kNever checks come first so that kXtalOkTime is never added to kNever. XTALOK sets
  // kXtalOkTime after the later of two times: when the enable was set and when the crystal came
  // up.
  if (xtalok_enabled_at_ == kNever || crystal_up_at_ == kNever) return false;
  return now() >= std::max(xtalok_enabled_at_, crystal_up_at_) + kXtalOkTime;
}

std::uint32_t CcmAnalogModel::value_of(int index) const {
  const std::uint32_t value = bank_[index];
  for (int p = 0; p < 7; ++p) {
    if (kPlls[p].control == index) return value | (locked(static_cast<Pll>(p)) ? kLock : 0u);
  }
  if (index == reg("MISC0")) return value | (xtal_ok() ? kMisc0XtalOk : 0u);
  if (index == reg("LOWPWR_CTRL")) return value | (crystal_up() ? kLowpwrPwrupStat : 0u);
  return value;
}

void CcmAnalogModel::written(int index, std::uint32_t before, std::uint32_t) {
  const std::uint32_t after = bank_[index];
  for (int p = 0; p < 7; ++p) {
    const PllInfo& pll = kPlls[p];
    const bool control = pll.control == index;
    // Only a PLL's control, NUM or DENOM register is handled here, and the loop returns after
    // notifying, so the switch below is skipped.
    if (!control && pll.num != index && pll.denom != index) continue;
    const bool was_running = !control || runs(pll, before);
    // A control write retunes only when DIV_SELECT changes; a NUM or DENOM write retunes when its
    // value changes at all, and it always counts as running before.
    const bool retuned = control ? ((before ^ after) & pll.divider) != 0 : before != after;
    // The lock restarts when the PLL has stopped (going to kNever), has just started, or is
    // retuned. Toggling BYPASS on a running PLL, or rewriting the same NUM, keeps the lock. For
    // example, setting ENABLE on a powered PLL_SYS gives LOCK kLockTime later.
    if (!running(static_cast<Pll>(p)) || !was_running || retuned) restart_lock(static_cast<Pll>(p));
    changed();
    return;
  }
  switch (index) {
    case reg("PFD_480"):
    case reg("PFD_528"):
      // STABLE flips each time a new fraction takes effect.
      for (int k = 0; k < 4; ++k) {
        // For example, a write that changes only PFD2's FRAC flips only PFD2_STABLE.
        if (((before ^ after) & pfd_field(CCM_ANALOG_PFD_480_PFD0_FRAC_MASK, k)) != 0) {
          bank_[index] ^= pfd_field(CCM_ANALOG_PFD_480_PFD0_STABLE_MASK, k);
        }
      }
      break;
    case reg("MISC0"):
      // The crystal's timing restarts only when XTAL_24M_PWD changes. Setting it powers the
      // crystal down at once; clearing it brings the crystal up after 250 µs shifted left by
      // PWRUP_DELAY, for example 1000 µs for a delay field of 2.
      if ((before ^ after) & kMisc0Xtal24mPwd) {
        const Cycles delay =
            cycles_from_us(250u << field(bank_[reg("LOWPWR_CTRL")], XTALOSC24M_LOWPWR_CTRL_XTALOSC_PWRUP_DELAY_MASK));
        crystal_up_at_ = (after & kMisc0Xtal24mPwd) ? kNever : now() + delay;
        // Any pending power-up event is cancelled first, so a quick off-then-on pair leaves only
        // the latest one.
        machine().scheduler().cancel(crystal_up_);
        crystal_up_ = crystal_up_at_ == kNever ? 0 : machine().scheduler().schedule_at(crystal_up_at_, [this] {
          crystal_up_ = 0;
          changed();
        });
      }
      if ((before ^ after) & kMisc0XtalOkEn) xtalok_enabled_at_ = (after & kMisc0XtalOkEn) ? now() : kNever;
      break;
    default: break;
  }
  changed();
}

double CcmAnalogModel::osc_hz() const {
  const std::uint32_t lowpwr = bank_[reg("LOWPWR_CTRL")];
  // With OSC_SEL set, the RC oscillator is used and is on when RC_OSC_EN is set; otherwise the
  // crystal must be up. Either way the rate is kOscHz.
  const bool on = (lowpwr & XTALOSC24M_LOWPWR_CTRL_OSC_SEL_MASK) ? (lowpwr & XTALOSC24M_LOWPWR_CTRL_RC_OSC_EN_MASK) != 0
                                                                : crystal_up();
  return on ? kOscHz : 0.0;
}

double CcmAnalogModel::reference_hz(std::uint32_t control) const {
  return field(control, kBypassClkSrc) == 0 ? osc_hz() : 0.0;  // BYPASS_CLK_SRC 1: nothing on CLK1_N/P
}

double CcmAnalogModel::vco_hz(Pll pll) const {
  const PllInfo& p = info(pll);
  const std::uint32_t c = bank_[p.control];
  const double ref = reference_hz(c);
  double fraction = 0.0;
  if (p.num >= 0 && bank_[p.denom] != 0) {
    // NUM is a signed 30-bit value.
    constexpr int kSpare = std::countl_zero(kNumDenom);
    // Shifting left by the two spare bits and arithmetically back copies bit 29 upward, so a NUM
    // of 0x3FFFFFFF reads as -1.
    const auto num = static_cast<std::int32_t>(bank_[p.num] << kSpare) >> kSpare;
    fraction = static_cast<double>(num) / static_cast<double>(bank_[p.denom]);
  }
  switch (pll) {
    // With a 24 MHz reference, DIV_SELECT 100 gives 1200 MHz for PLL_ARM. The USB PLLs and PLL_SYS
    // give 480 or 528 MHz, before PLL_SYS adds its fraction, and PLL_ENET gives 500 MHz.
    case Pll::Arm: return ref * field(c, CCM_ANALOG_PLL_ARM_DIV_SELECT_MASK) / 2.0;
    case Pll::Usb1:
    case Pll::Usb2: return ref * ((c & CCM_ANALOG_PLL_USB1_DIV_SELECT_MASK) ? 22.0 : 20.0);
    case Pll::Sys: return ref * (((c & CCM_ANALOG_PLL_SYS_DIV_SELECT_MASK) ? 22.0 : 20.0) + fraction);
    case Pll::Audio: return ref * (field(c, CCM_ANALOG_PLL_AUDIO_DIV_SELECT_MASK) + fraction);
    case Pll::Video: return ref * (field(c, CCM_ANALOG_PLL_VIDEO_DIV_SELECT_MASK) + fraction);
    case Pll::Enet: return ref * 500.0 / 24.0;
  }
  return 0.0;
}

double CcmAnalogModel::pll_hz(Pll pll) const {
  const std::uint32_t c = bank_[info(pll).control];
  // ENABLE is checked before anything else, so a bypassed PLL with ENABLE clear gives 0 Hz. LOCK
  // is not looked at, so a running PLL gives its full rate before it reads locked.
  if ((c & kEnable) == 0) return 0.0;
  if (c & kBypass) return reference_hz(c);
  if (!runs(info(pll), c)) return 0.0;
  const std::uint32_t misc2 = bank_[reg("MISC2")];
  switch (pll) {
    case Pll::Audio:
      return vco_hz(pll) / post_divider(field(c, CCM_ANALOG_PLL_AUDIO_POST_DIV_SELECT_MASK)) /
             misc2_divider(field(misc2, CCM_ANALOG_MISC2_AUDIO_DIV_MSB_MASK) << 1 |
                           field(misc2, CCM_ANALOG_MISC2_AUDIO_DIV_LSB_MASK));
    case Pll::Video:
      return vco_hz(pll) / post_divider(field(c, CCM_ANALOG_PLL_VIDEO_POST_DIV_SELECT_MASK)) /
             misc2_divider(field(misc2, CCM_ANALOG_MISC2_VIDEO_DIV_MASK));
    case Pll::Enet: {
      constexpr double kDivider[] = {20.0, 10.0, 5.0, 4.0};  // 25, 50, 100, 125 MHz
      return vco_hz(pll) / kDivider[field(c, CCM_ANALOG_PLL_ENET_DIV_SELECT_MASK)];
    }
    default: return vco_hz(pll);
  }
}

double CcmAnalogModel::enet_25m_hz() const {
  const std::uint32_t c = bank_[reg("PLL_ENET")];
  // The 25 MHz reference needs only ENET_25M_REF_EN and power, not ENABLE, and is the VCO ÷ 20
  // whatever DIV_SELECT holds.
  if ((c & CCM_ANALOG_PLL_ENET_ENET_25M_REF_EN_MASK) == 0) return 0.0;
  if (c & kBypass) return reference_hz(c);
  if ((c & kPowerBit) != 0) return 0.0;
  return vco_hz(Pll::Enet) / 20.0;
}

double CcmAnalogModel::pfd_hz(PfdBank bank, int pfd) const {
  const std::uint32_t value = bank_[bank == PfdBank::Pll3 ? reg("PFD_480") : reg("PFD_528")];
  const std::uint32_t frac = field(value, pfd_field(CCM_ANALOG_PFD_480_PFD0_FRAC_MASK, pfd));
  // A gated PFD or a FRAC of 0 gives 0 Hz rather than dividing by zero. Otherwise the parent is
  // scaled by 18 / FRAC; for example, 480 MHz with FRAC 24 gives 360 MHz.
  if ((value & pfd_field(CCM_ANALOG_PFD_480_PFD0_CLKGATE_MASK, pfd)) != 0 || frac == 0) return 0.0;
  return pll_hz(bank == PfdBank::Pll3 ? Pll::Usb1 : Pll::Sys) * 18.0 / frac;
}

}  // namespace sim
