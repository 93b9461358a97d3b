// GPIO_PinInit opens the port's gate and sets a pin up in an order that never lets an output
// drive the wrong level; GPIO_PinWrite changes only its pin.
#include "drivers/fsl_clock.h"
#include "drivers/fsl_gpio.h"
#include "support/board_fixture.h"

namespace {

class GpioTest : public board_fixture::BoardTest {
 protected:
  // Offsets of GPIO1's registers in the order the driver wrote them.
  std::vector<std::uint32_t> gpio1_writes() {
    std::vector<std::uint32_t> offsets;
    for (const sim::Access& a : log()) {
      if (a.op == sim::Op::Write && a.address >= GPIO1_BASE && a.address < GPIO1_BASE + 0x100u) {
        offsets.push_back(a.address - GPIO1_BASE);
      }
    }
    return offsets;
  }
};

constexpr std::uint32_t kDr = 0x00, kGdir = 0x04, kIcr1 = 0x0C, kIcr2 = 0x10, kImr = 0x14, kEdgeSel = 0x1C;

TEST_F(GpioTest, PinInitSetsTheLevelBeforeTheDirection) {
  struct Case {
    std::uint32_t pin;
    gpio_pin_config_t config;
    std::vector<std::uint32_t> writes;
  };
  const Case cases[] = {
      {11, {kGPIO_DigitalOutput, 1, kGPIO_NoIntmode}, {kImr, kDr, kGdir, kEdgeSel}},
      {24, {kGPIO_DigitalOutput, 0, kGPIO_NoIntmode}, {kImr, kDr, kGdir, kEdgeSel}},
      {3, {kGPIO_DigitalInput, 0, kGPIO_IntFallingEdge}, {kImr, kGdir, kEdgeSel, kIcr1}},
      {20, {kGPIO_DigitalInput, 0, kGPIO_IntRisingEdge}, {kImr, kGdir, kEdgeSel, kIcr2}},
      {5, {kGPIO_DigitalInput, 0, kGPIO_IntRisingOrFallingEdge}, {kImr, kGdir, kEdgeSel, kEdgeSel}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pin);
    const std::uint32_t bit = 1u << c.pin;
    GPIO1->IMR = 0xFFFFFFFFu;
    GPIO1->EDGE_SEL = bit;
    GPIO1->DR = c.config.outputLogic != 0 ? 0u : 0xFFFFFFFFu;
    CLOCK_DisableClock(kCLOCK_Gpio1);
    clear_log();

    GPIO_PinInit(GPIO1, c.pin, &c.config);

    EXPECT_LT(find(sim::Op::Write, hw::address_of(&CCM->CCGR[1])), find(sim::Op::Read, GPIO1_BASE + kImr));
    EXPECT_EQ(CCM->CCGR[1] & CCM_CCGR_CG13_MASK, CCM_CCGR_CG13_MASK);
    EXPECT_EQ(gpio1_writes(), c.writes);
    EXPECT_EQ(GPIO1->IMR, ~bit);
    const bool output = c.config.direction == kGPIO_DigitalOutput;
    EXPECT_EQ(board.gpio(1).is_output(c.pin), output);
    if (output) {
      EXPECT_EQ(board.gpio(1).level(c.pin), c.config.outputLogic != 0);
    }
  }
  EXPECT_EQ((GPIO1->ICR1 >> 6) & 3u, 3u);  // pin 3 falling
  EXPECT_EQ((GPIO1->ICR2 >> 8) & 3u, 2u);  // pin 20 rising
  EXPECT_NE(GPIO1->EDGE_SEL & (1u << 5), 0u);
}

TEST_F(GpioTest, PinWriteChangesOnlyItsPin) {
  GPIO1->GDIR = 0xFFFFFFFFu;  // DR reads back its latch only for outputs
  GPIO1->DR = 0x00F000F0u;
  GPIO_PinWrite(GPIO1, 24, 1);
  GPIO_PinWrite(GPIO1, 4, 0);
  EXPECT_EQ(GPIO1->DR, 0x01F000E0u);
}

}  // namespace
