// CCM (0x400FC000): the clock selectors, dividers and gates, the divider handshake, and the root
// clocks they derive from the CCM_ANALOG model's PLLs and oscillator.
//
// A write that changes SEMC_PODF, AHB_PODF, PERIPH_CLK_SEL (CBCDR) or ARM_PODF (CACRR) sets the
// field's CDHIPR busy bit for kHandshakeTime; a write of the value already there starts no
// handshake.
//
// Where it differs: the chip has no PERIPH2_CLK_SEL, so CDHIPR bit 3 never sets; a finished
// handshake sets no CISR flag (CISR stays 0) and no interrupt. Reserved bits of the other
// registers are stored as written. CSR.COSC_READY follows the crystal, which runs from power-on,
// so CSR reads 0x30 where the register description gives 0x10. Gates are stored only: no model
// stops working when its gate is closed. Low-power modes (CLPCR) and the clock outputs (CCOSR)
// have no effect.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "cpu/module_clock.h"
#include "device/fields/ccm.h"
#include "models/ccm_analog.h"

namespace sim {

enum class ClockRoot { Core, Ahb, Ipg, Perclk, Semc, LcdifPixel, Flexio1, Flexio2, Uart, Lpi2c };
enum class CcmClock : std::uint8_t;  // every clock of the tree: the roots and the clocks they come from

class CcmModel : public BankModel {
 public:
  static constexpr std::uint32_t kBase = CCM_BASE;
  static constexpr std::uint32_t kSize = 0x4000u;
  static constexpr Cycles kHandshakeTime = 100;  // about four clocks of the 24 MHz oscillator

  CcmModel(Machine& machine, CcmAnalogModel& analog);
  const char* name() const override { return "CCM"; }

  // The root clock in Hz as the selectors and dividers make it from the analog side, before
  // any gate.
  double root_hz(ClockRoot root) const;
  // The root as a clock that a model times its work by, exact as the clock it comes from on the
  // analog side (PLL, PFD or oscillator) divided by the CCM's dividers. That source is taken to
  // the nearest whole hertz: every one this board's firmware selects is whole.
  ModuleClock root_clock(ClockRoot root) const;
  // `listener` hears of each change of `root`'s rate, as a write to the CCM or CCM_ANALOG, or
  // the crystal coming up, makes it.
  void on_root_change(ClockRoot root, std::function<void()> listener);
  // CCGRn field CGk: 0 off, 1 on in run mode, 3 on in all modes but stop.
  unsigned gate(int ccgr, int cg) const;

 protected:
  std::uint32_t value_of(int index) const override;
  void written(int index, std::uint32_t before, std::uint32_t value) override;

 private:
  struct RootWatch {
    ClockRoot root;
    double hz;  // as the listener last heard
    std::function<void()> listener;
  };

  double hz(CcmClock clock) const;
  CcmClock source(CcmClock clock) const;
  void roots_may_have_changed();

  const CcmAnalogModel& analog_;
  std::vector<RootWatch> watches_;
  Cycles busy_until_[32] = {};  // per CDHIPR bit
};

}  // namespace sim
