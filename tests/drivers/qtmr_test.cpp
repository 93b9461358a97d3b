// The quad-timer driver on TMR4 channel 0: the register effects of each call, and the run-time
// clock's set-up interrupting every 1500 IP bus clocks, its flags cleared by the handler.
#include <vector>

#include "core/cm7.h"
#include "device/irq.h"
#include "drivers/fsl_clock.h"
#include "source/fsl_qtmr.h"
#include "support/board_fixture.h"

namespace {

// Divide-by-1 source on counter 0's input, no master or external-enable options, no filter, and
// counting on in debug. RegisterEffects expects it to leave only 8 << 9 in CTRL and zero in every
// other register Init writes.
constexpr qtmr_config_t kRunTimeConfig = {kQTMR_ClockDivide_1, kQTMR_Counter0InputPin, false, false, 0, 0,
                                          kQTMR_RunNormalInDebug};

// Holds the core cycle at each handler entry. The constructor empties this vector and the one
// below before every test, because both are shared by the whole file.
std::vector<sim::Cycles> g_interrupts;
std::vector<std::uint16_t> g_flags_after_clear;

// Clears every status flag by passing all mask bits, then records which of TCF, TOF, TCF1 and TCF2
// are still set. The run-time clock test expects none, so the request does not fire again at once.
void tmr4_handler() {
  g_interrupts.push_back(sim::Machine::current().now());
  QTMR_ClearStatusFlags(TMR4, kQTMR_Channel_0, 0xFFFFFFFFu);
  g_flags_after_clear.push_back(static_cast<std::uint16_t>(
      (TMR4->CHANNEL[0].SCTRL & (TMR_SCTRL_TCF_MASK | TMR_SCTRL_TOF_MASK)) |
      (TMR4->CHANNEL[0].CSCTRL & (TMR_CSCTRL_TCF1_MASK | TMR_CSCTRL_TCF2_MASK))));
}

class QtmrTest : public board_fixture::BoardTest {
 protected:
  QtmrTest() {
    g_interrupts.clear();
    g_flags_after_clear.clear();
    set_handler(sim::kFirstIrq + TMR4_IRQn, tmr4_handler);
    // The loader's core and bus clocks: ARM PLL 1200 MHz / 2 = 600 MHz, IP bus / 4 = 150 MHz.
    const clock_arm_pll_config_t arm_pll = {100, 0};
    // Each divider takes one less than its ratio: ArmDiv 1 halves 1200 MHz to 600 MHz, AhbDiv 0
    // passes it through, and IpgDiv 3 quarters it to 150 MHz. So one IP bus clock lasts four core
    // clocks.
    CLOCK_InitArmPll(&arm_pll);
    CLOCK_SetDiv(kCLOCK_ArmDiv, 1);
    CLOCK_SetDiv(kCLOCK_AhbDiv, 0);
    CLOCK_SetDiv(kCLOCK_IpgDiv, 3);
  }
};

TEST_F(QtmrTest, RegisterEffects) {
  const struct {
    qtmr_config_t config;
    std::uint16_t ctrl, sctrl, csctrl, filt;
  } cases[] = {
      {kRunTimeConfig, 8u << 9, 0, 0, 0},
      {{kQTMR_ClockDivide_4, kQTMR_Counter2InputPin, true, true, 3, 0x20, kQTMR_HaltCounter},
       10u << 9 | 2u << 7, TMR_SCTRL_MSTR_MASK | TMR_SCTRL_EEOF_MASK, 1u << 14, 3u << 8 | 0x20u},
  };
  for (const auto& c : cases) {
    // Each case first gates the clock off and fills every register with stray bits. The
    // expectations can then only pass if Init turns the gate back on and writes each field rather
    // than merging with old values.
    CLOCK_DisableClock(kCLOCK_Timer4);
    TMR_Channel_Type& ch = TMR4->CHANNEL[0];
    ch.CTRL = TMR_CTRL_DIR_MASK | TMR_CTRL_ONCE_MASK | TMR_CTRL_OUTMODE(3);
    ch.SCTRL = TMR_SCTRL_IEFIE_MASK | TMR_SCTRL_OPS_MASK;
    ch.CSCTRL = TMR_CSCTRL_TCF1EN_MASK | TMR_CSCTRL_CL1(1);
    ch.FILT = 0x7FF;

    QTMR_Init(TMR4, kQTMR_Channel_0, &c.config);
    EXPECT_EQ(CCM->CCGR[6] & CCM_CCGR_CG8_MASK, CCM_CCGR_CG8_MASK);
    EXPECT_EQ(ch.CTRL.read(), c.ctrl);
    EXPECT_EQ(ch.SCTRL.read(), c.sctrl);
    EXPECT_EQ(ch.CSCTRL.read(), c.csctrl);
    EXPECT_EQ(ch.FILT.read(), c.filt);
  }

  // The channel still holds the second case's set-up, so CTRL keeps its source bits and gains only
  // LENGTH.
  TMR_Channel_Type& ch = TMR4->CHANNEL[0];
  QTMR_SetTimerPeriod(TMR4, kQTMR_Channel_0, 1500);
  EXPECT_EQ(ch.COMP1.read(), 1500u);
  EXPECT_EQ(ch.CTRL.read(), (10u << 9 | 2u << 7 | TMR_CTRL_LENGTH_MASK));

  const struct {
    std::uint32_t mask;
    std::uint16_t sctrl, csctrl;
  } enables[] = {
      {0x0F, TMR_SCTRL_TCFIE_MASK | TMR_SCTRL_TOFIE_MASK, TMR_CSCTRL_TCF1EN_MASK | TMR_CSCTRL_TCF2EN_MASK},
      {kQTMR_EdgeInterruptEnable, TMR_SCTRL_IEFIE_MASK, 0},
      {kQTMR_Compare2InterruptEnable, 0, TMR_CSCTRL_TCF2EN_MASK},
  };
  for (const auto& e : enables) {
    // Each row starts from cleared registers, so the expectations show just the bits its mask
    // turns on. 0x0F asks for the four flags the handler clears, without the edge interrupt.
    ch.SCTRL = 0;
    ch.CSCTRL = 0;
    QTMR_EnableInterrupts(TMR4, kQTMR_Channel_0, e.mask);
    EXPECT_EQ(ch.SCTRL.read(), e.sctrl) << e.mask;
    EXPECT_EQ(ch.CSCTRL.read(), e.csctrl) << e.mask;
  }
}

TEST_F(QtmrTest, RunTimeClockInterruptsEvery6000CoreClocks) {
  ASSERT_DOUBLE_EQ(board.ccm().root_hz(sim::ClockRoot::Ipg), 150e6);
  QTMR_Init(TMR4, kQTMR_Channel_0, &kRunTimeConfig);
  QTMR_SetTimerPeriod(TMR4, kQTMR_Channel_0, 1500);
  QTMR_EnableInterrupts(TMR4, kQTMR_Channel_0, 0x0F);
  NVIC_EnableIRQ(TMR4_IRQn);
  // Count mode 1 counts the primary source's rising edges and starts the timer; the cycle of this
  // write in the log is where the first period begins.
  TMR4->CHANNEL[0].CTRL = static_cast<std::uint16_t>((TMR4->CHANNEL[0].CTRL & ~TMR_CTRL_CM_MASK) | TMR_CTRL_CM(1));
  const sim::Cycles started = log().back().cycle;

  while (g_interrupts.size() < 5) __WFI();
  // 1500 IP bus clocks at 150 MHz are 6000 core clocks at 600 MHz. The first entry also includes
  // the exception entry time, which cancels out of the gaps between later entries.
  EXPECT_EQ(g_interrupts[0], started + 6000 + sim::kExceptionEntryCycles);
  for (std::size_t i = 1; i < g_interrupts.size(); ++i) EXPECT_EQ(g_interrupts[i] - g_interrupts[i - 1], 6000u);
  for (const std::uint16_t flags : g_flags_after_clear) EXPECT_EQ(flags, 0u);
  // Nothing is left pending after the fifth interrupt, because the handler's clear drops the
  // request.
  EXPECT_FALSE(NVIC_GetPendingIRQ(TMR4_IRQn));
}

}  // namespace
