// Quad-timer driver (the part the application's run-time clock uses): a channel's count sources,
// its period, its interrupt enables and its status flags.
#pragma once

#include <cstdint>

#include "device/tmr.h"

enum qtmr_channel_selection_t : std::uint8_t {
  kQTMR_Channel_0 = 0,
  kQTMR_Channel_1 = 1,
  kQTMR_Channel_2 = 2,
  kQTMR_Channel_3 = 3,
};

// CTRL.PCS: the counter inputs, the channel outputs, or the IP bus clock divided by 1 .. 128.
enum qtmr_primary_count_source_t : std::uint8_t {
  kQTMR_ClockCounter0InputPin = 0,
  kQTMR_ClockCounter1InputPin = 1,
  kQTMR_ClockCounter2InputPin = 2,
  kQTMR_ClockCounter3InputPin = 3,
  kQTMR_ClockCounter0Output = 4,
  kQTMR_ClockCounter1Output = 5,
  kQTMR_ClockCounter2Output = 6,
  kQTMR_ClockCounter3Output = 7,
  kQTMR_ClockDivide_1 = 8,
  kQTMR_ClockDivide_2 = 9,
  kQTMR_ClockDivide_4 = 10,
  kQTMR_ClockDivide_8 = 11,
  kQTMR_ClockDivide_16 = 12,
  kQTMR_ClockDivide_32 = 13,
  kQTMR_ClockDivide_64 = 14,
  kQTMR_ClockDivide_128 = 15,
};

// CTRL.SCS: the counter input pin used as the secondary source.
enum qtmr_input_source_t : std::uint8_t {
  kQTMR_Counter0InputPin = 0,
  kQTMR_Counter1InputPin = 1,
  kQTMR_Counter2InputPin = 2,
  kQTMR_Counter3InputPin = 3,
};

// CSCTRL.DBG_EN: what the channel does while a debugger halts the core.
enum qtmr_debug_action_t : std::uint8_t {
  kQTMR_RunNormalInDebug = 0,
  kQTMR_HaltCounter = 1,
  kQTMR_ForceOutToZero = 2,
  kQTMR_HaltCounterForceOutToZero = 3,
};

struct qtmr_config_t {
  qtmr_primary_count_source_t primarySource;
  qtmr_input_source_t secondarySource;
  bool enableMasterMode;     // SCTRL.MSTR: broadcast the compare to the other channels
  bool enableExternalForce;  // SCTRL.EEOF
  std::uint8_t faultFilterCount;   // FILT.FILT_CNT
  std::uint8_t faultFilterPeriod;  // FILT.FILT_PER, 0: the input filter is bypassed
  qtmr_debug_action_t debugMode;
};

enum qtmr_interrupt_enable_t : std::uint32_t {
  kQTMR_CompareInterruptEnable = 1u << 0,   // SCTRL.TCFIE
  kQTMR_Compare1InterruptEnable = 1u << 1,  // CSCTRL.TCF1EN
  kQTMR_Compare2InterruptEnable = 1u << 2,  // CSCTRL.TCF2EN
  kQTMR_OverflowInterruptEnable = 1u << 3,  // SCTRL.TOFIE
  kQTMR_EdgeInterruptEnable = 1u << 4,      // SCTRL.IEFIE
};

enum qtmr_status_flags_t : std::uint32_t {
  kQTMR_CompareFlag = 1u << 0,   // SCTRL.TCF
  kQTMR_Compare1Flag = 1u << 1,  // CSCTRL.TCF1
  kQTMR_Compare2Flag = 1u << 2,  // CSCTRL.TCF2
  kQTMR_OverflowFlag = 1u << 3,  // SCTRL.TOF
  kQTMR_EdgeFlag = 1u << 4,      // SCTRL.IEF
};

// Opens the timer's clock gate and sets the channel up stopped (count mode 0) with the record's
// sources, links, input filter and debug behaviour; everything else of CTRL, SCTRL and CSCTRL 0.
void QTMR_Init(TMR_Type* base, qtmr_channel_selection_t channel, const qtmr_config_t* config);
// An up-counting channel re-initialises after counting to `ticks`.
void QTMR_SetTimerPeriod(TMR_Type* base, qtmr_channel_selection_t channel, std::uint16_t ticks);
// `mask`: qtmr_interrupt_enable_t values.
void QTMR_EnableInterrupts(TMR_Type* base, qtmr_channel_selection_t channel, std::uint32_t mask);
// `mask`: qtmr_status_flags_t values. The flags clear when 0 is written to them; the other bits
// are written back as read. Inline: with the constant mask of an interrupt handler only the
// register accesses are left.
inline void QTMR_ClearStatusFlags(TMR_Type* base, qtmr_channel_selection_t channel, std::uint32_t mask) {
  const auto bit = [mask](std::uint32_t flag, std::uint16_t b) { return (mask & flag) != 0u ? b : 0u; };
  const auto sctrl =
      static_cast<std::uint16_t>(bit(kQTMR_CompareFlag, TMR_SCTRL_TCF_MASK) |
                                 bit(kQTMR_OverflowFlag, TMR_SCTRL_TOF_MASK) | bit(kQTMR_EdgeFlag, TMR_SCTRL_IEF_MASK));
  const auto csctrl = static_cast<std::uint16_t>(bit(kQTMR_Compare1Flag, TMR_CSCTRL_TCF1_MASK) |
                                                 bit(kQTMR_Compare2Flag, TMR_CSCTRL_TCF2_MASK));
  TMR_Channel_Type& ch = base->CHANNEL[channel];
  if (sctrl != 0u) ch.SCTRL &= static_cast<std::uint16_t>(~sctrl);
  if (csctrl != 0u) ch.CSCTRL &= static_cast<std::uint16_t>(~csctrl);
}
