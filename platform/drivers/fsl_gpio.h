// GPIO driver: pin set-up and output level.
#pragma once

#include <cstdint>

#include "device/gpio.h"

enum gpio_pin_direction_t : std::uint8_t {
  kGPIO_DigitalInput = 0,
  kGPIO_DigitalOutput = 1,
};

enum gpio_interrupt_mode_t : std::uint8_t {
  kGPIO_NoIntmode = 0,
  kGPIO_IntLowLevel = 1,
  kGPIO_IntHighLevel = 2,
  kGPIO_IntRisingEdge = 3,
  kGPIO_IntFallingEdge = 4,
  kGPIO_IntRisingOrFallingEdge = 5,
};

struct gpio_pin_config_t {
  gpio_pin_direction_t direction;
  std::uint8_t outputLogic;  // level driven from the start when an output
  gpio_interrupt_mode_t interruptMode;
};

// Opens the port's clock gate and sets the pin up with its interrupt masked. An output gets
// its level before its direction, so it never drives the other level.
void GPIO_PinInit(GPIO_Type* base, std::uint32_t pin, const gpio_pin_config_t* config);
void GPIO_PinWrite(GPIO_Type* base, std::uint32_t pin, std::uint8_t output);
