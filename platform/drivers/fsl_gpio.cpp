/*
 * Sets GPIO pins up and drives their output levels, finding each port's clock gate by matching its
 * register block's address against a table. GPIO_PinInit opens that gate before touching the port,
 * masks the pin's interrupt, writes the level before the direction, clears EDGE_SEL and then sets
 * any interrupt mode through set_interrupt_mode.
 */
#include "drivers/fsl_gpio.h"

#include "drivers/fsl_clock.h"
#include "drivers/fw_assert.h"

namespace {

struct Port {
  std::uint32_t base;
  clock_ip_name_t gate;
};

constexpr Port kPorts[] = {
    {GPIO1_BASE, kCLOCK_Gpio1}, {GPIO2_BASE, kCLOCK_Gpio2}, {GPIO3_BASE, kCLOCK_Gpio3},
    {GPIO4_BASE, kCLOCK_Gpio4}, {GPIO5_BASE, kCLOCK_Gpio5},
};

// Returns nullptr for a block that is not in the table, which GPIO_PinInit's assert then rejects.
const Port* port_of(const GPIO_Type* base) {
  for (const Port& port : kPorts) {
    if (port.base == reinterpret_cast<std::uintptr_t>(base)) return &port;
  }
  return nullptr;
}

// Level and edge modes in ICR1/ICR2 (two bits per pin), or both edges through EDGE_SEL.
void set_interrupt_mode(GPIO_Type* base, std::uint32_t pin, gpio_interrupt_mode_t mode) {
  const std::uint32_t bit = 1u << pin;
  if (mode == kGPIO_IntRisingOrFallingEdge) {
    base->EDGE_SEL |= bit;
    return;
  }
  // Pins 0-15 use ICR1 and pins 16-31 use ICR2, two bits each. Pin 20 lands in ICR2 at shift 8.
  reg32& icr = pin < 16u ? base->ICR1 : base->ICR2;
  const std::uint32_t shift = 2u * (pin % 16u);
  // Subtracting kGPIO_IntLowLevel turns the modes into field values: low level 0, high level 1,
  // rising 2, falling 3.
  icr = (icr & ~(3u << shift)) | (static_cast<std::uint32_t>(mode - kGPIO_IntLowLevel) << shift);
}

}  // namespace

void GPIO_PinInit(GPIO_Type* base, std::uint32_t pin, const gpio_pin_config_t* config) {
  const Port* port = port_of(base);
  FW_ASSERT(port != nullptr);
  FW_ASSERT(pin < 32u);
  const std::uint32_t bit = 1u << pin;

  CLOCK_EnableClock(port->gate);
  base->IMR &= ~bit;
  if (config->direction == kGPIO_DigitalOutput) {
    GPIO_PinWrite(base, pin, config->outputLogic);
    base->GDIR |= bit;
  } else {
    base->GDIR &= ~bit;
  }
  // Both-edges mode is set only in EDGE_SEL, so it is cleared here. Otherwise a pin once set to
  // both edges would keep that bit after being set up again.
  base->EDGE_SEL &= ~bit;
  if (config->interruptMode != kGPIO_NoIntmode) set_interrupt_mode(base, pin, config->interruptMode);
}

void GPIO_PinWrite(GPIO_Type* base, std::uint32_t pin, std::uint8_t output) {
  FW_ASSERT(pin < 32u);
  if (output != 0u) {
    base->DR |= 1u << pin;
  } else {
    base->DR &= ~(1u << pin);
  }
}
