// GPIO1..GPIO5 (GPIO1 0x401B8000, GPIO2..4 +0x4000 steps, GPIO5 0x400C0000): DR, GDIR, PSR,
// ICR1/2, IMR, ISR (write 1 to clear), EDGE_SEL and the DR_SET/DR_CLEAR/DR_TOGGLE aliases.
//
// A pin's pad level is DR for an output pin and what the board drives (drive_input) for an input
// pin; PSR reads the pad levels and DR reads its latch for outputs and the pad for inputs.
// Listeners learn of every change of a pad level, so other models can follow a line (the panel's
// reset on GPIO1 pin 24). A pad change flags ISR by ICR (rising, falling, or reaching the high or
// low level) or on both edges with EDGE_SEL; IMR passes flags to the interrupt lines: the
// combined lines for pins 0-15 and 16-31 and, on GPIO1, one line for each of pins 0-7.
//
// Where it differs: the pad multiplexer is not consulted, so a pin shows its level whatever
// function its pad has; undriven inputs read 0 (no pull resistors). A level-sensitive pin flags
// when its pad reaches the level and again when its flag is cleared while the level holds, but
// not from the power-on state. The interrupt lines of GPIO2..5 (82..89) are recalled from the
// reference manual.
#pragma once

#include <functional>
#include <vector>

#include "models/register_bank.h"

namespace sim {

class GpioModel : public BankModel {
 public:
  static constexpr std::uint32_t kSize = 0x4000u;
  using PinListener = std::function<void(unsigned pin, bool level)>;

  // `port` 1..5.
  GpioModel(Machine& machine, int port);
  const char* name() const override { return name_; }
  static std::uint32_t base_of(int port);

  bool level(unsigned pin) const { return (pads() >> pin) & 1u; }
  bool is_output(unsigned pin) const;
  // What the board drives onto an input pin.
  void drive_input(unsigned pin, bool level);
  void on_pin_change(PinListener listener) { listeners_.push_back(std::move(listener)); }

 protected:
  std::uint32_t value_of(int index) const override;
  void written(int index, std::uint32_t before, std::uint32_t value) override;

 private:
  std::uint32_t pads() const;
  void pads_changed(std::uint32_t before);
  // The ICR interrupt condition of a pin.
  std::uint32_t condition(unsigned pin) const;
  std::uint32_t active_levels() const;
  void update_lines();

  char name_[6] = "GPIO?";
  int port_;
  std::uint32_t inputs_ = 0;
  std::vector<PinListener> listeners_;
};

}  // namespace sim
