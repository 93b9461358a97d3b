// The clock driver writes exactly the field it is asked for, waits on the handshakes the CCM
// has, and decodes frequencies from the registers as they stand.
#include <functional>

#include "drivers/fsl_clock.h"
#include "support/board_fixture.h"

namespace {

// Turns a register reference into its bus address, so that it can be compared with the addresses
// in the access log.
std::uint32_t address(const reg32& reg) { return hw::address_of(&reg); }

class ClockTest : public board_fixture::BoardTest {
 protected:
  // Every frequency decoded below starts from this 24 MHz reference. The bypassed ARM PLL case,
  // for example, reports exactly this value.
  ClockTest() { CLOCK_SetXtalFreq(24000000u); }
};

TEST_F(ClockTest, FieldWritesKeepTheRestAndWaitOnlyOnHandshakes) {
  struct Case {
    const char* name;
    std::function<void()> write;
    reg32& reg;
    std::uint32_t mask, value;
    // The CDHIPR bit that the write must raise and the driver must then see clear.
    std::uint32_t busy;  // 0: no handshake
  };
  const Case cases[] = {
      {"PeriphMux", [] { CLOCK_SetMux(kCLOCK_PeriphMux, 1); }, CCM->CBCDR, CCM_CBCDR_PERIPH_CLK_SEL_MASK, 1,
       CCM_CDHIPR_PERIPH_CLK_SEL_BUSY_MASK},
      {"AhbDiv", [] { CLOCK_SetDiv(kCLOCK_AhbDiv, 2); }, CCM->CBCDR, CCM_CBCDR_AHB_PODF_MASK, 2,
       CCM_CDHIPR_AHB_PODF_BUSY_MASK},
      {"ArmDiv", [] { CLOCK_SetDiv(kCLOCK_ArmDiv, 3); }, CCM->CACRR, CCM_CACRR_ARM_PODF_MASK, 3,
       CCM_CDHIPR_ARM_PODF_BUSY_MASK},
      {"SemcDiv", [] { CLOCK_SetDiv(kCLOCK_SemcDiv, 1); }, CCM->CBCDR, CCM_CBCDR_SEMC_PODF_MASK, 1,
       CCM_CDHIPR_SEMC_PODF_BUSY_MASK},
      {"IpgDiv", [] { CLOCK_SetDiv(kCLOCK_IpgDiv, 1); }, CCM->CBCDR, CCM_CBCDR_IPG_PODF_MASK, 1, 0},
      {"PeriphClk2Mux", [] { CLOCK_SetMux(kCLOCK_PeriphClk2Mux, 2); }, CCM->CBCMR, CCM_CBCMR_PERIPH_CLK2_SEL_MASK,
       2, 0},
      {"PerclkDiv", [] { CLOCK_SetDiv(kCLOCK_PerclkDiv, 0x20); }, CCM->CSCMR1, CCM_CSCMR1_PERCLK_PODF_MASK, 0x20, 0},
      {"TraceDiv", [] { CLOCK_SetDiv(kCLOCK_TraceDiv, 3); }, CCM->CSCDR1, CCM_CSCDR1_TRACE_PODF_MASK, 3, 0},
      {"LcdifPreMux", [] { CLOCK_SetMux(kCLOCK_LcdifPreMux, 5); }, CCM->CSCDR2, CCM_CSCDR2_LCDIF_PRE_CLK_SEL_MASK, 5,
       0},
      {"Flexio2Div", [] { CLOCK_SetDiv(kCLOCK_Flexio2Div, 5); }, CCM->CS1CDR, CCM_CS1CDR_FLEXIO2_CLK_PODF_MASK, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The register is read before the call so that every bit outside the field can be checked
    // afterwards as unchanged.
    const std::uint32_t before = c.reg;
    clear_log();
    c.write();
    const std::uint32_t after = c.reg;
    // The field value is shifted up to the mask's lowest set bit. For a mask whose lowest bit is
    // bit 10, a value of 2 is expected as 2 << 10.
    EXPECT_EQ(after & c.mask, c.value << std::countr_zero(c.mask));
    EXPECT_EQ(after & ~c.mask, before & ~c.mask);

    // The log was cleared just before the call, so this is the driver's first write to the
    // register in this case.
    const std::size_t write = find(sim::Op::Write, address(c.reg));
    std::vector<std::uint32_t> polls;
    // Polls are the CDHIPR reads that directly follow that write. Collection stops at the first
    // access to any other address.
    for (std::size_t i = write + 1; i < log().size() && log()[i].address == address(CCM->CDHIPR); ++i) {
      polls.push_back(log()[i].value);
    }
    if (c.busy == 0) {
      EXPECT_TRUE(polls.empty());
    } else {
      // The first poll must show the busy bit set and the last must show it clear. A driver that
      // never waited, or stopped waiting early, fails here.
      ASSERT_GE(polls.size(), 2u);  // the change started a handshake, and the driver saw it end
      EXPECT_NE(polls.front() & c.busy, 0u);
      EXPECT_EQ(polls.back() & c.busy, 0u);
    }
  }
}

TEST_F(ClockTest, GateControlWritesOnlyItsTwoBits) {
  struct Case {
    clock_ip_name_t gate;
    bool enable;
    // The CCGR register index and the bit position of the gate's two-bit field within it.
    int ccgr, shift;
  };
  const Case cases[] = {
      {kCLOCK_Semc, true, 3, 4},      {kCLOCK_Xbar1, true, 2, 22},  {kCLOCK_Lpi2c4, false, 6, 24},
      {kCLOCK_Timer4, false, 6, 16},  {kCLOCK_Iomuxc, false, 4, 2}, {kCLOCK_Lpuart3, false, 0, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gate);
    const std::uint32_t before = CCM->CCGR[c.ccgr];
    if (c.enable) {
      CLOCK_EnableClock(c.gate);
    } else {
      CLOCK_DisableClock(c.gate);
    }
    // Enabling sets both bits of the field (3) and disabling clears both. The surrounding bits
    // must keep their earlier value either way.
    const std::uint32_t field = 3u << c.shift;
    EXPECT_EQ(CCM->CCGR[c.ccgr] & field, c.enable ? field : 0u);
    EXPECT_EQ(CCM->CCGR[c.ccgr] & ~field, before & ~field);
  }
}

TEST_F(ClockTest, PllFrequenciesFollowTheirRegisters) {
  struct Case {
    const char* name;
    std::function<void()> setup;
    clock_name_t clock;
    std::uint32_t hz;
  };
  constexpr std::uint32_t kEnable = CCM_ANALOG_PLL_ARM_ENABLE_MASK;
  // The cases run in order on one board, so a setup that leaves a register unwritten sees what the
  // earlier cases left there.
  const Case cases[] = {
      {"ARM PLL", [] { CCM_ANALOG->PLL_ARM = kEnable | CCM_ANALOG_PLL_ARM_DIV_SELECT(88); }, kCLOCK_ArmPllClk,
       1056000000u},
      {"ARM PLL bypassed",
       [] { CCM_ANALOG->PLL_ARM = kEnable | CCM_ANALOG_PLL_ARM_BYPASS_MASK | CCM_ANALOG_PLL_ARM_DIV_SELECT(88); },
       kCLOCK_ArmPllClk, 24000000u},
      {"ARM PLL output off", [] { CCM_ANALOG->PLL_ARM = CCM_ANALOG_PLL_ARM_DIV_SELECT(88); }, kCLOCK_ArmPllClk, 0u},
      {"ARM PLL powered down",
       [] { CCM_ANALOG->PLL_ARM = kEnable | CCM_ANALOG_PLL_ARM_POWERDOWN_MASK | CCM_ANALOG_PLL_ARM_DIV_SELECT(88); },
       kCLOCK_ArmPllClk, 0u},
      {"USB1 PLL as at power-on", [] {}, kCLOCK_Usb1PllClk, 480000000u},
      {"system PLL with a fraction",
       [] {
         CCM_ANALOG->PLL_SYS_NUM = 1u;
         CCM_ANALOG->PLL_SYS_DENOM = 4u;
         // With DIV_SELECT 0 the multiplier is 20, and the fraction adds 1/4: 24 MHz x 20.25 = 486
         // MHz.
         CCM_ANALOG->PLL_SYS = kEnable;
       },
       kCLOCK_SysPllClk, 486000000u},
      {"system PFD2 divides before it multiplies",
       [] {
         CCM_ANALOG->PLL_SYS_NUM = 0u;
         CCM_ANALOG->PLL_SYS_DENOM = 1u;
         CCM_ANALOG->PLL_SYS = kEnable | CCM_ANALOG_PLL_SYS_DIV_SELECT(1);
         // DIV_SELECT 1 gives 528 MHz. Dividing first gives 528000000 / 29 = 18206896, and
         // 18206896 x 18 = 327724128. Multiplying first would give 327724137.
         CCM_ANALOG->PFD_528 = CCM_ANALOG_PFD_528_PFD2_FRAC(29);
       },
       kCLOCK_SysPllPfd2Clk, 327724128u},
      {"system PFD gated",
       [] {
         CCM_ANALOG->PLL_SYS = kEnable | CCM_ANALOG_PLL_SYS_DIV_SELECT(1);
         CCM_ANALOG->PFD_528 = CCM_ANALOG_PFD_528_PFD1_FRAC(16) | CCM_ANALOG_PFD_528_PFD1_CLKGATE_MASK;
       },
       kCLOCK_SysPllPfd1Clk, 0u},
      {"video PLL, post divider /2, MISC2 /4",
       [] {
         CCM_ANALOG->PLL_VIDEO_NUM = 0u;
         CCM_ANALOG->PLL_VIDEO_DENOM = 1u;
         // 24 MHz x 30 = 720 MHz. The post divider halves this to 360 MHz, and MISC2 divides by 4
         // to give 90 MHz.
         CCM_ANALOG->PLL_VIDEO = kEnable | CCM_ANALOG_PLL_VIDEO_DIV_SELECT(30) | CCM_ANALOG_PLL_VIDEO_POST_DIV_SELECT(1);
         CCM_ANALOG->MISC2 = CCM_ANALOG_MISC2_VIDEO_DIV(3);
       },
       kCLOCK_VideoPllClk, 90000000u},
      {"audio PLL with a fraction, post divider /4, MISC2 /2",
       [] {
         CCM_ANALOG->PLL_AUDIO_NUM = 1u;
         CCM_ANALOG->PLL_AUDIO_DENOM = 2u;
         CCM_ANALOG->PLL_AUDIO = kEnable | CCM_ANALOG_PLL_AUDIO_DIV_SELECT(30);
         // 24 MHz x 30.5 = 732 MHz. The post-divider field is left at 0, which divides by 4 to
         // give 183 MHz, and MISC2 halves that to 91.5 MHz.
         CCM_ANALOG->MISC2 = CCM_ANALOG_MISC2_AUDIO_DIV_LSB_MASK;
       },
       kCLOCK_AudioPllClk, 91500000u},
      {"ENET PLL reference output",
       [] { CCM_ANALOG->PLL_ENET = kEnable | CCM_ANALOG_PLL_ENET_DIV_SELECT(3); }, kCLOCK_EnetPll0Clk, 125000000u},
      {"ENET PLL 25 MHz output",
       [] { CCM_ANALOG->PLL_ENET = CCM_ANALOG_PLL_ENET_ENET_25M_REF_EN_MASK; }, kCLOCK_EnetPll1Clk, 25000000u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.setup();
    EXPECT_EQ(CLOCK_GetFreq(c.clock), c.hz);
  }
}

}  // namespace
