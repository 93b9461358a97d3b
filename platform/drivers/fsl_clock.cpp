/*
 * Brings up the 24 MHz oscillator, the PLLs and the PFDs, sets clock muxes, dividers and gates,
 * and works out clock frequencies by reading the CCM and CCM_ANALOG registers back. Muxes and
 * dividers arrive as packed codes that unpack() turns into a register offset, shift, mask and busy
 * bit for set_field. Every PLL set-up runs the same order: bypass to the reference, program the
 * loop, wait for lock, leave bypass. The frequency getters call down the clock tree
 * (CLOCK_GetFreq, ahb_hz, periph_hz, CLOCK_GetPllFreq, pll_locked_hz) until they reach osc_hz,
 * which scales everything from g_xtalFreq.
 */
#include "drivers/fsl_clock.h"

#include "drivers/fw_assert.h"
#include "hw/reg_at.h"

// Being a static, it starts at 0, so every frequency derived from the oscillator reads 0 until a
// value is stored here.
volatile std::uint32_t g_xtalFreq;

namespace {

// ---- packed field codes ---------------------------------------------------------------------

struct CcmField {
  std::uint32_t offset, shift, mask, busyShift;
};

// Bits 0-7 give the register offset from CCM_BASE, bits 8-12 the shift, bits 13-25 the unshifted
// mask and bits 26-31 the CDHIPR busy bit; e.g. (1 << 26) | (7 << 13) | (10 << 8) | 0x14 =
// 0x0400EA14 unpacks to offset 0x14, shift 10, mask 7, busy bit 1.
constexpr CcmField unpack(std::uint32_t tuple) {
  return {tuple & 0xFFu, (tuple >> 8) & 0x1Fu, (tuple >> 13) & 0x1FFFu, tuple >> 26};
}

// The value is masked before shifting so it cannot spill into neighbouring fields (9 with mask 7
// writes 1); when a busy bit is given, the call then loops until that CDHIPR bit reads 0, with no
// limit on the wait.
void set_field(std::uint32_t tuple, std::uint32_t value) {
  const CcmField field = unpack(tuple);
  reg32& reg = reg32_at(CCM_BASE + field.offset);
  reg = (reg & ~(field.mask << field.shift)) | ((value & field.mask) << field.shift);
  if (field.busyShift != CCM_NO_BUSY_WAIT) {
    while ((CCM->CDHIPR & (1u << field.busyShift)) != 0u) {
    }
  }
}

// The mask's trailing zero count is the field's shift, e.g. value 0x1230 with mask 0xF0 gives 3.
std::uint32_t field_of(std::uint32_t value, std::uint32_t mask) {
  return (value & mask) >> std::countr_zero(mask);
}

// ---- PLL programming ------------------------------------------------------------------------

// Every PLL control register has the same bypass, enable and lock bits as PLL_ARM.
constexpr std::uint32_t kPllBypass = CCM_ANALOG_PLL_ARM_BYPASS_MASK;
constexpr std::uint32_t kPllBypassSrc = CCM_ANALOG_PLL_ARM_BYPASS_CLK_SRC_MASK;
constexpr std::uint32_t kPllLock = CCM_ANALOG_PLL_ARM_LOCK_MASK;

// The PLL's control register, or with `alias` 4 or 8 its SET or CLR register.
reg32& pll_control(const CCM_ANALOG_Type* base, clock_pll_t pll, std::uint32_t alias = 0u) {
  const auto address = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(base));
  // The upper 16 bits of a clock_pll_t hold the control register's offset from the CCM_ANALOG
  // base; its low 5 bits are the output-enable bit that CLOCK_GetPllFreq tests.
  return reg32_at(address + (static_cast<std::uint32_t>(pll) >> 16) + alias);
}

// The first step of every PLL set-up: run the output from the reference while it changes.
void bypass_to_source(reg32& control, std::uint8_t src) {
  // The old source field is cleared before the new one is OR-ed in, so bits from both sources
  // never mix.
  control = (control & ~kPllBypassSrc) | kPllBypass | CCM_ANALOG_PLL_ARM_BYPASS_CLK_SRC(src);
}

// The last step: out of bypass once the loop has locked.
void leave_bypass_when_locked(reg32& control) {
  // Loops until LOCK is set, with no limit on the wait, and only then clears BYPASS.
  while ((control & kPllLock) == 0u) {
  }
  control &= ~kPllBypass;
}

// ---- frequencies ----------------------------------------------------------------------------

std::uint32_t osc_hz() { return g_xtalFreq; }

std::uint32_t times_fraction(std::uint32_t ref, std::uint32_t num, std::uint32_t denom) {
  // The 64-bit product keeps, e.g., 24000000 x 0x3FFFFFFF from overflowing; a zero denominator
  // yields 0 instead of a division by zero.
  return denom == 0u ? 0u : static_cast<std::uint32_t>(static_cast<std::uint64_t>(ref) * num / denom);
}

// Output of a PFD: divide before multiply, as the hardware's divider does.
std::uint32_t pfd_hz(std::uint32_t pll_hz, std::uint32_t pfd_register, clock_pfd_t pfd) {
  // Each PFD owns one byte of the register, so PFD2 is bits 16-23. A set gate bit or a zero
  // fraction gives 0; e.g. 528 MHz with fraction 24 gives 528000000 / 24 x 18 = 396 MHz.
  const std::uint32_t byte = pfd_register >> (8u * pfd);
  if ((byte & CCM_ANALOG_PFD_528_PFD0_CLKGATE_MASK) != 0u) return 0u;
  const std::uint32_t frac = byte & CCM_ANALOG_PFD_528_PFD0_FRAC_MASK;
  return frac == 0u ? 0u : pll_hz / frac * 18u;
}

// With a 24 MHz reference: ARM with divider 88 gives 24 MHz x 88 / 2 = 1056 MHz; SYS with divider
// 1 gives 24 MHz x 22 = 528 MHz plus the fraction; USB with divider 0 gives 480 MHz.
std::uint32_t pll_locked_hz(clock_pll_t pll, std::uint32_t control) {
  const std::uint32_t ref = osc_hz();
  switch (pll) {
    case kCLOCK_PllArm:
      return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ref) *
                                        field_of(control, CCM_ANALOG_PLL_ARM_DIV_SELECT_MASK) / 2u);
    case kCLOCK_PllSys:
      return ref * (20u + 2u * field_of(control, CCM_ANALOG_PLL_SYS_DIV_SELECT_MASK)) +
             times_fraction(ref, CCM_ANALOG->PLL_SYS_NUM & CCM_ANALOG_PLL_SYS_NUM_A_MASK,
                            CCM_ANALOG->PLL_SYS_DENOM & CCM_ANALOG_PLL_SYS_DENOM_B_MASK);
    case kCLOCK_PllUsb1:
    case kCLOCK_PllUsb2:
      return ref * (20u + 2u * field_of(control, CCM_ANALOG_PLL_USB1_DIV_SELECT_MASK));
    case kCLOCK_PllAudio:
    case kCLOCK_PllVideo: {
      const bool video = pll == kCLOCK_PllVideo;
      const std::uint32_t num = video ? CCM_ANALOG->PLL_VIDEO_NUM : CCM_ANALOG->PLL_AUDIO_NUM;
      const std::uint32_t denom = video ? CCM_ANALOG->PLL_VIDEO_DENOM : CCM_ANALOG->PLL_AUDIO_DENOM;
      std::uint32_t hz = ref * field_of(control, CCM_ANALOG_PLL_VIDEO_DIV_SELECT_MASK) +
                         times_fraction(ref, num & CCM_ANALOG_PLL_VIDEO_NUM_A_MASK,
                                        denom & CCM_ANALOG_PLL_VIDEO_DENOM_B_MASK);
      // Post divider 0: /4, 1: /2, 2: /1; the MISC2 divider 0: /1, 1: /2, 2: /1, 3: /4.
      constexpr std::uint32_t kPostShift[] = {2u, 1u, 0u, 0u};
      constexpr std::uint32_t kMisc2Shift[] = {0u, 1u, 0u, 2u};
      // E.g. a video divider of 31 gives 744 MHz, and post field 0 shifts that down to 186 MHz.
      hz >>= kPostShift[field_of(control, CCM_ANALOG_PLL_VIDEO_POST_DIV_SELECT_MASK)];
      const std::uint32_t misc2 = CCM_ANALOG->MISC2;
      // The audio divider is split over two MISC2 fields; MSB 1 and LSB 1 combine to 3, which
      // shifts by 2 (divide by 4).
      const std::uint32_t misc2_div =
          video ? field_of(misc2, CCM_ANALOG_MISC2_VIDEO_DIV_MASK)
                : (field_of(misc2, CCM_ANALOG_MISC2_AUDIO_DIV_MSB_MASK) << 1) |
                      field_of(misc2, CCM_ANALOG_MISC2_AUDIO_DIV_LSB_MASK);
      return hz >> kMisc2Shift[misc2_div];
    }
    case kCLOCK_PllEnet: {
      constexpr std::uint32_t kEnetHz[] = {25000000u, 50000000u, 100000000u, 125000000u};
      // The ENET PLL's rate comes straight from this table, indexed by the divider field, not from
      // the reference.
      return kEnetHz[field_of(control, CCM_ANALOG_PLL_ENET_DIV_SELECT_MASK)];
    }
    case kCLOCK_PllEnet25M:
      return 25000000u;
  }
  // Reached only for a pll value that no case above matches.
  return 0u;
}

std::uint32_t periph_hz() {
  const std::uint32_t cbcdr = CCM->CBCDR;
  const std::uint32_t cbcmr = CCM->CBCMR;
  // A set PERIPH_CLK_SEL takes the clk2 path; otherwise the pre-periph mux picks a PLL or PFD.
  if ((cbcdr & CCM_CBCDR_PERIPH_CLK_SEL_MASK) != 0u) {
    std::uint32_t clk2;
    switch (field_of(cbcmr, CCM_CBCMR_PERIPH_CLK2_SEL_MASK)) {
      case 0u:
        // Source 0 is PLL3 (USB1), or the oscillator when PLL3_SW_CLK_SEL is set.
        clk2 = (CCM->CCSR & CCM_CCSR_PLL3_SW_CLK_SEL_MASK) != 0u ? osc_hz() : CLOCK_GetPllFreq(kCLOCK_PllUsb1);
        break;
      case 1u:  // the oscillator
      case 2u:  // the system PLL's bypass clock, the oscillator as well
        clk2 = osc_hz();
        break;
      default: clk2 = 0u; break;
    }
    return clk2 / (field_of(cbcdr, CCM_CBCDR_PERIPH_CLK2_PODF_MASK) + 1u);
  }
  switch (field_of(cbcmr, CCM_CBCMR_PRE_PERIPH_CLK_SEL_MASK)) {
    case 0u: return CLOCK_GetPllFreq(kCLOCK_PllSys);
    case 1u: return CLOCK_GetFreq(kCLOCK_SysPllPfd2Clk);
    case 2u: return CLOCK_GetFreq(kCLOCK_SysPllPfd0Clk);
    default:
      // Choice 3 is the ARM PLL after the ARM_PODF divider.
      return CLOCK_GetPllFreq(kCLOCK_PllArm) / (field_of(CCM->CACRR, CCM_CACRR_ARM_PODF_MASK) + 1u);
  }
}

// Each stage divides by its field plus one: periph 600 MHz with AHB_PODF 0 gives 600 MHz, and
// IPG_PODF 3 then gives 150 MHz for ipg_hz.
std::uint32_t ahb_hz() { return periph_hz() / (field_of(CCM->CBCDR, CCM_CBCDR_AHB_PODF_MASK) + 1u); }

std::uint32_t ipg_hz() { return ahb_hz() / (field_of(CCM->CBCDR, CCM_CBCDR_IPG_PODF_MASK) + 1u); }

std::uint32_t perclk_hz() {
  const std::uint32_t cscmr1 = CCM->CSCMR1;
  // A set PERCLK_CLK_SEL picks the oscillator, otherwise the IPG clock.
  const std::uint32_t source = (cscmr1 & CCM_CSCMR1_PERCLK_CLK_SEL_MASK) != 0u ? osc_hz() : ipg_hz();
  return source / (field_of(cscmr1, CCM_CSCMR1_PERCLK_PODF_MASK) + 1u);
}

std::uint32_t semc_hz() {
  const std::uint32_t cbcdr = CCM->CBCDR;
  std::uint32_t source;
  // SEMC_CLK_SEL clear uses the periph clock; when set, SEMC_ALT_CLK_SEL chooses the system PFD2
  // or the USB1 PFD1.
  if ((cbcdr & CCM_CBCDR_SEMC_CLK_SEL_MASK) == 0u) {
    source = periph_hz();
  } else if ((cbcdr & CCM_CBCDR_SEMC_ALT_CLK_SEL_MASK) == 0u) {
    source = CLOCK_GetFreq(kCLOCK_SysPllPfd2Clk);
  } else {
    source = CLOCK_GetFreq(kCLOCK_Usb1PllPfd1Clk);
  }
  return source / (field_of(cbcdr, CCM_CBCDR_SEMC_PODF_MASK) + 1u);
}

}  // namespace

// ---- oscillator -----------------------------------------------------------------------------

void CLOCK_InitExternalClk(bool bypassXtalOsc) {
  // Only the crystal path is supported; asking to bypass the crystal oscillator fails the
  // assertion.
  FW_ASSERT(!bypassXtalOsc);
  // The order matters: power the crystal up, wait for its power-up status, turn on the XTALOK
  // detector, wait for OK, then turn the detector off again.
  CCM_ANALOG->MISC0_CLR = CCM_ANALOG_MISC0_XTAL_24M_PWD_MASK;
  while ((XTALOSC24M->LOWPWR_CTRL & XTALOSC24M_LOWPWR_CTRL_XTALOSC_PWRUP_STAT_MASK) == 0u) {
  }
  CCM_ANALOG->MISC0_SET = CCM_ANALOG_MISC0_OSC_XTALOK_EN_MASK;
  while ((CCM_ANALOG->MISC0 & CCM_ANALOG_MISC0_OSC_XTALOK_MASK) == 0u) {
  }
  CCM_ANALOG->MISC0_CLR = CCM_ANALOG_MISC0_OSC_XTALOK_EN_MASK;
}

void CLOCK_InitRcOsc24M() { XTALOSC24M->LOWPWR_CTRL |= XTALOSC24M_LOWPWR_CTRL_RC_OSC_EN_MASK; }

void CLOCK_SwitchOsc(clock_osc_t osc) {
  if (osc == kCLOCK_RcOsc) {
    // The SET and CLR aliases change only OSC_SEL, without a read-modify-write of LOWPWR_CTRL.
    XTALOSC24M->LOWPWR_CTRL_SET = XTALOSC24M_LOWPWR_CTRL_OSC_SEL_MASK;
  } else {
    XTALOSC24M->LOWPWR_CTRL_CLR = XTALOSC24M_LOWPWR_CTRL_OSC_SEL_MASK;
  }
}

// ---- roots and gates ------------------------------------------------------------------------

void CLOCK_SetMux(clock_mux_t mux, std::uint32_t value) { set_field(mux, value); }

// Dividers use the same packed code and busy wait as muxes.
void CLOCK_SetDiv(clock_div_t divider, std::uint32_t value) { set_field(divider, value); }

void CLOCK_ControlGate(clock_ip_name_t name, clock_gate_value_t value) {
  // A gate name packs the CCGR index above bit 8 and the bit position in its low 5 bits; e.g.
  // 0x0106 is bits 6-7 of CCGR1. Each gate is two bits wide, and the index is asserted to be below
  // 7 before CCGR is indexed.
  const std::uint32_t index = static_cast<std::uint32_t>(name) >> 8;
  const std::uint32_t shift = static_cast<std::uint32_t>(name) & 0x1Fu;
  FW_ASSERT(index < 7u);
  reg32& ccgr = CCM->CCGR[index];
  ccgr = (ccgr & ~(3u << shift)) | (static_cast<std::uint32_t>(value) << shift);
}

// ---- PLLs -----------------------------------------------------------------------------------

void CLOCK_InitArmPll(const clock_arm_pll_config_t* config) {
  reg32& control = CCM_ANALOG->PLL_ARM;
  bypass_to_source(control, config->src);
  // POWERDOWN and the old divider are cleared and ENABLE set in one write, while the output still
  // runs from the reference.
  control = (control & ~(CCM_ANALOG_PLL_ARM_DIV_SELECT_MASK | CCM_ANALOG_PLL_ARM_POWERDOWN_MASK)) |
            CCM_ANALOG_PLL_ARM_ENABLE_MASK | CCM_ANALOG_PLL_ARM_DIV_SELECT(config->loopDivider);
  leave_bypass_when_locked(control);
}

void CLOCK_InitSysPll(const clock_sys_pll_config_t* config) {
  reg32& control = CCM_ANALOG->PLL_SYS;
  bypass_to_source(control, config->src);
  control = (control & ~(CCM_ANALOG_PLL_SYS_DIV_SELECT_MASK | CCM_ANALOG_PLL_SYS_POWERDOWN_MASK)) |
            CCM_ANALOG_PLL_SYS_ENABLE_MASK | CCM_ANALOG_PLL_SYS_DIV_SELECT(config->loopDivider);
  // The fraction and spread-spectrum settings are written while still in bypass, before waiting
  // for lock.
  CCM_ANALOG->PLL_SYS_NUM = CCM_ANALOG_PLL_SYS_NUM_A(config->numerator);
  CCM_ANALOG->PLL_SYS_DENOM = CCM_ANALOG_PLL_SYS_DENOM_B(config->denominator);
  CCM_ANALOG->PLL_SYS_SS = CCM_ANALOG_PLL_SYS_SS_STEP(config->ss_step) |
                           CCM_ANALOG_PLL_SYS_SS_ENABLE(config->ss_enable) |
                           CCM_ANALOG_PLL_SYS_SS_STOP(config->ss_stop);
  leave_bypass_when_locked(control);
}

void CLOCK_InitEnetPll(const clock_enet_pll_config_t* config) {
  reg32& control = CCM_ANALOG->PLL_ENET;
  bypass_to_source(control, config->src);
  // Both output enables are cleared first so the two config flags alone decide them; the whole
  // value goes out in one write.
  std::uint32_t value = control & ~(CCM_ANALOG_PLL_ENET_DIV_SELECT_MASK | CCM_ANALOG_PLL_ENET_POWERDOWN_MASK |
                                    CCM_ANALOG_PLL_ENET_ENABLE_MASK | CCM_ANALOG_PLL_ENET_ENET_25M_REF_EN_MASK);
  value |= CCM_ANALOG_PLL_ENET_DIV_SELECT(config->loopDivider);
  if (config->enableClkOutput) value |= CCM_ANALOG_PLL_ENET_ENABLE_MASK;
  if (config->enableClkOutput25M) value |= CCM_ANALOG_PLL_ENET_ENET_25M_REF_EN_MASK;
  control = value;
  leave_bypass_when_locked(control);
}

void CLOCK_InitSysPfd(clock_pfd_t pfd, std::uint8_t pfdFrac) {
  const std::uint32_t shift = 8u * pfd;
  const std::uint32_t others =
      CCM_ANALOG->PFD_528 & ~((CCM_ANALOG_PFD_528_PFD0_FRAC_MASK | CCM_ANALOG_PFD_528_PFD0_CLKGATE_MASK) << shift);
  // Gate the output while the fraction changes, so no shortened cycle reaches the clock root.
  CCM_ANALOG->PFD_528 = others | (CCM_ANALOG_PFD_528_PFD0_CLKGATE_MASK << shift);
  // Because others has this PFD's gate bit cleared, this second write both loads the fraction and
  // ungates the output.
  CCM_ANALOG->PFD_528 = others | (CCM_ANALOG_PFD_528_PFD0_FRAC(pfdFrac) << shift);
}

// Every bit other than POWERDOWN is written as 0.
void CLOCK_DeinitAudioPll() { CCM_ANALOG->PLL_AUDIO = CCM_ANALOG_PLL_AUDIO_POWERDOWN_MASK; }

void CLOCK_DeinitUsb2Pll() { CCM_ANALOG->PLL_USB2 = 0u; }

void CLOCK_SetPllBypass(CCM_ANALOG_Type* base, clock_pll_t pll, bool bypass) {
  // true writes BYPASS to the SET alias (+4) and false to the CLR alias (+8), so only the bypass
  // bit changes.
  pll_control(base, pll, bypass ? 4u : 8u) = kPllBypass;
}

// ---- frequencies ----------------------------------------------------------------------------

std::uint32_t CLOCK_GetPllFreq(clock_pll_t pll) {
  const std::uint32_t control = pll_control(CCM_ANALOG, pll);
  const std::uint32_t output_enable = 1u << (static_cast<std::uint32_t>(pll) & 0x1Fu);
  // A PLL whose output enable is off reads as 0 Hz, whatever its loop settings.
  if ((control & output_enable) == 0u) return 0u;
  if ((control & kPllBypass) != 0u) {
    // Bypass source 0 is the oscillator; the CLK1_N/P input carries nothing on this board.
    return field_of(control, kPllBypassSrc) == 0u ? osc_hz() : 0u;
  }
  const bool usb = pll == kCLOCK_PllUsb1 || pll == kCLOCK_PllUsb2;
  // The USB PLLs mark power with a set POWER bit; the others are powered when POWERDOWN is clear.
  const bool powered = usb ? (control & CCM_ANALOG_PLL_USB1_POWER_MASK) != 0u
                           : (control & CCM_ANALOG_PLL_ARM_POWERDOWN_MASK) == 0u;
  return powered ? pll_locked_hz(pll, control) : 0u;
}

std::uint32_t CLOCK_GetFreq(clock_name_t name) {
  switch (name) {
    case kCLOCK_CpuClk:
    // The CPU and AHB clocks report the same value.
    case kCLOCK_AhbClk: return ahb_hz();
    case kCLOCK_SemcClk: return semc_hz();
    case kCLOCK_IpgClk: return ipg_hz();
    case kCLOCK_PerClk: return perclk_hz();
    case kCLOCK_OscClk: return osc_hz();
    case kCLOCK_ArmPllClk: return CLOCK_GetPllFreq(kCLOCK_PllArm);
    case kCLOCK_Usb1PllClk: return CLOCK_GetPllFreq(kCLOCK_PllUsb1);
    case kCLOCK_Usb1PllPfd0Clk:
    case kCLOCK_Usb1PllPfd1Clk:
    case kCLOCK_Usb1PllPfd2Clk:
    case kCLOCK_Usb1PllPfd3Clk:
      // The PFD index is the name's distance from the first PFD name, so the four PFD names must
      // stay consecutive.
      return pfd_hz(CLOCK_GetPllFreq(kCLOCK_PllUsb1), CCM_ANALOG->PFD_480,
                    static_cast<clock_pfd_t>(name - kCLOCK_Usb1PllPfd0Clk));
    case kCLOCK_Usb2PllClk: return CLOCK_GetPllFreq(kCLOCK_PllUsb2);
    case kCLOCK_SysPllClk: return CLOCK_GetPllFreq(kCLOCK_PllSys);
    case kCLOCK_SysPllPfd0Clk:
    case kCLOCK_SysPllPfd1Clk:
    case kCLOCK_SysPllPfd2Clk:
    case kCLOCK_SysPllPfd3Clk:
      return pfd_hz(CLOCK_GetPllFreq(kCLOCK_PllSys), CCM_ANALOG->PFD_528,
                    static_cast<clock_pfd_t>(name - kCLOCK_SysPllPfd0Clk));
    case kCLOCK_EnetPll0Clk: return CLOCK_GetPllFreq(kCLOCK_PllEnet);
    case kCLOCK_EnetPll1Clk: return CLOCK_GetPllFreq(kCLOCK_PllEnet25M);
    case kCLOCK_AudioPllClk: return CLOCK_GetPllFreq(kCLOCK_PllAudio);
    case kCLOCK_VideoPllClk: return CLOCK_GetPllFreq(kCLOCK_PllVideo);
  }
  // Any name that no case above matches reads as 0 Hz.
  return 0u;
}
