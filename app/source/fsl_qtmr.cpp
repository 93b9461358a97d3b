/*
 * Implements the quad-timer calls that the run-time clock uses, each acting on one channel's
 * registers. QTMR_Init opens the clock gate and writes CTRL, SCTRL, CSCTRL and FILT whole. It
 * therefore has to come before QTMR_SetTimerPeriod and QTMR_EnableInterrupts, which only add bits
 * to what it left.
 */
#include "source/fsl_qtmr.h"

#include "drivers/fsl_clock.h"
#include "drivers/fw_assert.h"

namespace {

// Only TMR4 runs here, and its gate is the only one the clock driver names.
clock_ip_name_t clock_gate(const TMR_Type* base) {
  FW_ASSERT(reinterpret_cast<std::uintptr_t>(base) == TMR4_BASE);
  return kCLOCK_Timer4;
}

}  // namespace

void QTMR_Init(TMR_Type* base, qtmr_channel_selection_t channel, const qtmr_config_t* config) {
  // Only the record pointer and the channel index are checked here; base is checked in clock_gate.
  FW_ASSERT(config != nullptr && channel <= kQTMR_Channel_3);
  CLOCK_EnableClock(clock_gate(base));
  TMR_Channel_Type& ch = base->CHANNEL[channel];
  // This whole-register write sets count mode, direction and LENGTH all to 0, so the channel stays
  // stopped and counts up.
  ch.CTRL = static_cast<std::uint16_t>(TMR_CTRL_PCS(config->primarySource) | TMR_CTRL_SCS(config->secondarySource));
  ch.SCTRL = static_cast<std::uint16_t>(TMR_SCTRL_EEOF(config->enableExternalForce) |
                                        TMR_SCTRL_MSTR(config->enableMasterMode));
  ch.CSCTRL = TMR_CSCTRL_DBG_EN(config->debugMode);
  ch.FILT = static_cast<std::uint16_t>(TMR_FILT_FILT_CNT(config->faultFilterCount) |
                                       TMR_FILT_FILT_PER(config->faultFilterPeriod));
}

void QTMR_SetTimerPeriod(TMR_Type* base, qtmr_channel_selection_t channel, std::uint16_t ticks) {
  TMR_Channel_Type& ch = base->CHANNEL[channel];
  // The period is put in COMP1 on the premise that the channel counts up, which this assertion
  // enforces.
  FW_ASSERT((ch.CTRL & TMR_CTRL_DIR_MASK) == 0u);
  ch.COMP1 = ticks;
  // LENGTH makes the counter reinitialise at the COMP1 match instead of running on to 0xFFFF.
  ch.CTRL |= TMR_CTRL_LENGTH_MASK;
}

void QTMR_EnableInterrupts(TMR_Type* base, qtmr_channel_selection_t channel, std::uint32_t mask) {
  // Maps each requested enable to its register bit, or to 0.
  const auto bit = [mask](std::uint32_t enable, std::uint16_t b) { return (mask & enable) != 0u ? b : 0u; };
  const auto sctrl = static_cast<std::uint16_t>(bit(kQTMR_CompareInterruptEnable, TMR_SCTRL_TCFIE_MASK) |
                                                bit(kQTMR_OverflowInterruptEnable, TMR_SCTRL_TOFIE_MASK) |
                                                bit(kQTMR_EdgeInterruptEnable, TMR_SCTRL_IEFIE_MASK));
  const auto csctrl = static_cast<std::uint16_t>(bit(kQTMR_Compare1InterruptEnable, TMR_CSCTRL_TCF1EN_MASK) |
                                                 bit(kQTMR_Compare2InterruptEnable, TMR_CSCTRL_TCF2EN_MASK));
  TMR_Channel_Type& ch = base->CHANNEL[channel];
  // Bits are only ever added, never cleared, and a register is written only when it has a bit to
  // add.
  if (sctrl != 0u) ch.SCTRL |= sctrl;
  if (csctrl != 0u) ch.CSCTRL |= csctrl;
}
