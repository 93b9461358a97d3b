// CCM_ANALOG and XTALOSC24M (0x400D8000, one register map): the seven PLLs, the two PFD banks,
// MISC0..2, and the crystal oscillator's LOWPWR_CTRL and OSC_CONFIG0..2, with SET/CLR/TOG aliases.
//
// Behaviour kept from the silicon: a PLL reports LOCK kLockTime after it is powered (POWERDOWN
// 0, or POWER 1 for the USB PLLs) and enabled, and again after its divider or fraction changes;
// LOCK drops at once when it is powered down or disabled. Clearing MISC0.XTAL_24M_PWD starts the
// crystal, which reports LOWPWR_CTRL.XTALOSC_PWRUP_STAT after the XTALOSC_PWRUP_DELAY it selects;
// MISC0.OSC_XTALOK reads 1 while OSC_XTALOK_EN is set, once the crystal is up and the detector
// has been on for kXtalOkTime.
//
// Where it differs: the boot ROM's work is taken as the power-on state: the crystal runs from
// cycle 0 and PLL_USB1 (PLL3) is powered, enabled, out of bypass and locked at 480 MHz
// (0x80003040); PFD_480 keeps its reset fractions. LOCK also waits for ENABLE, which on the chip
// only gates the output. A PFD's STABLE bit toggles the moment its FRAC changes. Spread spectrum,
// PFD_OFFSET_EN and the regulator bits of MISC1/MISC2 are stored only; OSC_CONFIG0..2 and MISC1
// are plain storage. The RC oscillator and the crystal both give exactly 24 MHz; the CLK1_N/P
// bypass input carries nothing on this board.
//
// Frequencies are computed in real arithmetic (double), not in the integer steps of a driver:
// PFD2 of the 528 MHz PLL at FRAC 29 gives 327,724,137.9 Hz.
#pragma once

#include <functional>

#include "device/fields/ccm_analog.h"
#include "models/register_bank.h"

namespace sim {

enum class Pll { Arm, Usb1, Usb2, Sys, Audio, Video, Enet };
enum class PfdBank { Pll3, Pll2 };  // PFD_480 (from PLL_USB1), PFD_528 (from PLL_SYS)

class CcmAnalogModel : public BankModel {
 public:
  static constexpr std::uint32_t kBase = CCM_ANALOG_BASE;
  static constexpr std::uint32_t kSize = 0x1000u;
  static constexpr Cycles kLockTime = cycles_from_us(50);
  static constexpr Cycles kXtalOkTime = cycles_from_us(20);
  static constexpr double kOscHz = 24'000'000.0;

  explicit CcmAnalogModel(Machine& machine);
  ~CcmAnalogModel() override;
  const char* name() const override { return "CCM_ANALOG"; }

  // `listener` hears when a frequency may have changed: after each write, and when the crystal
  // comes up.
  void on_change(std::function<void()> listener) { listener_ = std::move(listener); }

  bool locked(Pll pll) const;
  // The frequency at the PLL's output: 0 when the output is disabled, the bypass source when
  // bypassed, 0 when powered down, otherwise what its dividers make of the reference.
  double pll_hz(Pll pll) const;
  // The ENET PLL's second output (ENET_25M_REF_EN).
  double enet_25m_hz() const;
  double pfd_hz(PfdBank bank, int pfd) const;
  // The 24 MHz oscillator clock: the crystal or the RC oscillator (LOWPWR_CTRL.OSC_SEL), 0 while
  // the selected one is off.
  double osc_hz() const;
  bool crystal_up() const { return now() >= crystal_up_at_; }

 protected:
  std::uint32_t value_of(int index) const override;
  void written(int index, std::uint32_t before, std::uint32_t value) override;

 private:
  bool running(Pll pll) const;
  void restart_lock(Pll pll);
  double reference_hz(std::uint32_t control) const;
  double vco_hz(Pll pll) const;
  bool xtal_ok() const;

  void changed();

  Cycles lock_at_[7];
  Cycles crystal_up_at_ = 0;
  Scheduler::EventId crystal_up_ = 0;
  Cycles xtalok_enabled_at_ = kNever;
  std::function<void()> listener_;
};

}  // namespace sim
