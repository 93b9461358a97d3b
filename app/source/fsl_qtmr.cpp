#include "source/fsl_qtmr.h"

#include "drivers/fsl_clock.h"
#include "drivers/fw_assert.h"

namespace {

// Only TMR4 runs here, and its gate is the only one the clock driver names.
clock_ip_name_t clock_gate(const TMR_Type* base) {
  FW_ASSERT(reinterpret_cast<std::uintptr_t>(base) == TMR4_BASE);
  return kCLOCK_Timer4;
}

// Where each bit of an interrupt-enable or status mask lives: SCTRL or CSCTRL.
struct MaskBit {
  std::uint32_t mask;
  bool in_csctrl;
  std::uint16_t bit;
};

constexpr MaskBit kEnableBits[] = {
    {kQTMR_CompareInterruptEnable, false, TMR_SCTRL_TCFIE_MASK},
    {kQTMR_Compare1InterruptEnable, true, TMR_CSCTRL_TCF1EN_MASK},
    {kQTMR_Compare2InterruptEnable, true, TMR_CSCTRL_TCF2EN_MASK},
    {kQTMR_OverflowInterruptEnable, false, TMR_SCTRL_TOFIE_MASK},
    {kQTMR_EdgeInterruptEnable, false, TMR_SCTRL_IEFIE_MASK},
};

constexpr MaskBit kFlagBits[] = {
    {kQTMR_CompareFlag, false, TMR_SCTRL_TCF_MASK},   {kQTMR_Compare1Flag, true, TMR_CSCTRL_TCF1_MASK},
    {kQTMR_Compare2Flag, true, TMR_CSCTRL_TCF2_MASK}, {kQTMR_OverflowFlag, false, TMR_SCTRL_TOF_MASK},
    {kQTMR_EdgeFlag, false, TMR_SCTRL_IEF_MASK},
};

struct RegisterBits {
  std::uint16_t sctrl = 0;
  std::uint16_t csctrl = 0;
};

template <std::size_t N>
RegisterBits bits_of(std::uint32_t mask, const MaskBit (&table)[N]) {
  RegisterBits bits;
  for (const MaskBit& b : table) {
    if ((mask & b.mask) == 0u) continue;
    std::uint16_t& reg = b.in_csctrl ? bits.csctrl : bits.sctrl;
    reg = static_cast<std::uint16_t>(reg | b.bit);
  }
  return bits;
}

}  // namespace

void QTMR_Init(TMR_Type* base, qtmr_channel_selection_t channel, const qtmr_config_t* config) {
  FW_ASSERT(config != nullptr && channel <= kQTMR_Channel_3);
  CLOCK_EnableClock(clock_gate(base));
  TMR_Channel_Type& ch = base->CHANNEL[channel];
  ch.CTRL = static_cast<std::uint16_t>(TMR_CTRL_PCS(config->primarySource) | TMR_CTRL_SCS(config->secondarySource));
  ch.SCTRL = static_cast<std::uint16_t>(TMR_SCTRL_EEOF(config->enableExternalForce) |
                                        TMR_SCTRL_MSTR(config->enableMasterMode));
  ch.CSCTRL = TMR_CSCTRL_DBG_EN(config->debugMode);
  ch.FILT = static_cast<std::uint16_t>(TMR_FILT_FILT_CNT(config->faultFilterCount) |
                                       TMR_FILT_FILT_PER(config->faultFilterPeriod));
}

void QTMR_SetTimerPeriod(TMR_Type* base, qtmr_channel_selection_t channel, std::uint16_t ticks) {
  TMR_Channel_Type& ch = base->CHANNEL[channel];
  FW_ASSERT((ch.CTRL & TMR_CTRL_DIR_MASK) == 0u);
  ch.COMP1 = ticks;
  ch.CTRL |= TMR_CTRL_LENGTH_MASK;
}

void QTMR_EnableInterrupts(TMR_Type* base, qtmr_channel_selection_t channel, std::uint32_t mask) {
  TMR_Channel_Type& ch = base->CHANNEL[channel];
  const RegisterBits enables = bits_of(mask, kEnableBits);
  if (enables.sctrl != 0u) ch.SCTRL |= enables.sctrl;
  if (enables.csctrl != 0u) ch.CSCTRL |= enables.csctrl;
}

void QTMR_ClearStatusFlags(TMR_Type* base, qtmr_channel_selection_t channel, std::uint32_t mask) {
  TMR_Channel_Type& ch = base->CHANNEL[channel];
  const RegisterBits flags = bits_of(mask, kFlagBits);
  // Writing 0 clears a flag and writing 1 keeps it; the other bits are written back as read.
  if (flags.sctrl != 0u) ch.SCTRL &= static_cast<std::uint16_t>(~flags.sctrl);
  if (flags.csctrl != 0u) ch.CSCTRL &= static_cast<std::uint16_t>(~flags.csctrl);
}
