/*
 * Models one GPIO port as a register bank whose DR and PSR reads are computed from pad levels
 * rather than stored. A pad level comes from DR for output pins and from `inputs_` for input pins.
 * Register writes (through `written`) and board-driven inputs (through `drive_input`) both end in
 * `pads_changed`. It compares the levels before and after, flags ISR by each pin's ICR condition
 * or EDGE_SEL, sets the interrupt lines from ISR & IMR in `update_lines`, and only then calls
 * every listener for each pin that changed.
 */
#include "models/gpio.h"

#include <string>

#include "device/fields/gpio.h"
#include "device/irq.h"

namespace sim {

namespace {

constexpr int kGpio1FirstPinIrq = GPIO1_INT0_IRQn;  // pins 0..7 of GPIO1
constexpr int kFirstCombinedIrq = GPIO1_Combined_0_15_IRQn;  // GPIO1 pins 0-15, 16-31, then GPIO2 .. GPIO5
// The IRQ arithmetic below relies on consecutive numbers: pin n of GPIO1 uses the first pin line +
// n, and port p uses the first combined line + 2*(p-1) and the line after it, so GPIO5 ends at +9.
static_assert(GPIO1_INT7_IRQn == kGpio1FirstPinIrq + 7 && GPIO5_Combined_16_31_IRQn == kFirstCombinedIrq + 9);

// Indexed by port - 1, so `port` must be 1..5.
constexpr std::uint32_t kBases[] = {GPIO1_BASE, GPIO2_BASE, GPIO3_BASE, GPIO4_BASE, GPIO5_BASE};
constexpr std::uint32_t kLowPins = 0x0000FFFFu;  // pins 0-15, the first combined line

// ICR1 (pins 0-15) and ICR2 (pins 16-31): two bits per pin.
enum Condition : std::uint32_t { kLowLevel, kHighLevel, kRisingEdge, kFallingEdge };

constexpr auto kRegisters = register_table({
    {"DR", 0x00},
    {"GDIR", 0x04},
    {"PSR", 0x08, 0, 0},
    {"ICR1", 0x0C},
    {"ICR2", 0x10},
    {"IMR", 0x14},
    {"ISR", 0x18, 0, 0xFFFFFFFFu, WriteKind::OneToClear},
    {"EDGE_SEL", 0x1C},
    {"DR_SET", 0x84, 0, 0},
    {"DR_CLEAR", 0x88, 0, 0},
    {"DR_TOGGLE", 0x8C, 0, 0},
});
// A register's index in the bank, by its name.
consteval int reg(std::string_view name) { return index_of(kRegisters, name); }

}  // namespace

GpioModel::GpioModel(Machine& machine, int port) : BankModel(machine, kRegisters), port_(port) {
  // Index 4 is the '?' of "GPIO?", so port 3 gives "GPIO3".
  name_[4] = static_cast<char>('0' + port);
  // Two combined lines per port: port 1 takes the first two, port 2 the next two, and so on.
  const int combined = kFirstCombinedIrq + 2 * (port - 1);
  cpu().name_irq(combined, std::string(name_) + " pins 0-15");
  cpu().name_irq(combined + 1, std::string(name_) + " pins 16-31");
  if (port == 1) {
    for (int pin = 0; pin < 8; ++pin) cpu().name_irq(kGpio1FirstPinIrq + pin, "GPIO1 pin " + std::to_string(pin));
  }
}

std::uint32_t GpioModel::base_of(int port) { return kBases[port - 1]; }

bool GpioModel::is_output(unsigned pin) const { return (bank_[reg("GDIR")] >> pin) & 1u; }

std::uint32_t GpioModel::pads() const {
  const std::uint32_t gdir = bank_[reg("GDIR")];
  // Example: GDIR 0x1, DR 0x3, inputs_ 0x4 gives 0x1 | 0x4 = 0x5. DR bit 1 is hidden because pin 1
  // is an input.
  return (bank_[reg("DR")] & gdir) | (inputs_ & ~gdir);
}

std::uint32_t GpioModel::value_of(int index) const {
  switch (index) {
    case reg("DR"):  // the latch of an output is its pad level, so DR and PSR read alike
    case reg("PSR"): return pads();
    case reg("DR_SET"):
    case reg("DR_CLEAR"):
    case reg("DR_TOGGLE"): return 0;  // write-only
    default: return bank_[index];
  }
}

void GpioModel::drive_input(unsigned pin, bool level) {
  const std::uint32_t before = pads();
  // Clears the pin's bit and then sets it to `level`, leaving the other inputs as they were.
  inputs_ = (inputs_ & ~(1u << pin)) | (std::uint32_t{level} << pin);
  pads_changed(before);
}

std::uint32_t GpioModel::condition(unsigned pin) const {
  // Pins 0-15 use ICR1 and pins 16-31 use ICR2, two bits per pin. Pin 17 reads bits 2-3 of ICR2 as
  // a value 0..3 to compare with `Condition`.
  return field(bank_[pin < 16 ? reg("ICR1") : reg("ICR2")], 3u << (2 * (pin % 16)));
}

// Pins whose interrupt condition is a level that the pad holds now.
std::uint32_t GpioModel::active_levels() const {
  const std::uint32_t levels = pads();
  std::uint32_t active = 0;
  for (unsigned pin = 0; pin < 32; ++pin) {
    // An EDGE_SEL pin is edge-triggered whatever its ICR says, so it never counts as an active
    // level.
    if ((bank_[reg("EDGE_SEL")] >> pin) & 1u) continue;
    const bool high = (levels >> pin) & 1u;
    const std::uint32_t mode = condition(pin);
    if ((mode == kLowLevel && !high) || (mode == kHighLevel && high)) active |= 1u << pin;
  }
  return active;
}

void GpioModel::pads_changed(std::uint32_t before) {
  const std::uint32_t after = pads();
  const std::uint32_t changed = before ^ after;
  if (changed == 0) return;
  // A level pin flags only when it changed into its level, so a level already held from power-on
  // raises nothing here.
  std::uint32_t flags = active_levels() & changed;
  for (unsigned pin = 0; pin < 32; ++pin) {
    if (!((changed >> pin) & 1u)) continue;
    const std::uint32_t mode = condition(pin);
    const bool rose = (after >> pin) & 1u;
    // With EDGE_SEL set, any change flags, rising or falling.
    if (((bank_[reg("EDGE_SEL")] >> pin) & 1u) || (mode == kRisingEdge && rose) || (mode == kFallingEdge && !rose)) {
      flags |= 1u << pin;
    }
  }
  // Flags accumulate; a flag stays set until software writes 1 to it.
  bank_[reg("ISR")] |= flags;
  update_lines();
  // Listeners run after the lines are updated, so they see the new ISR and interrupt state.
  for (unsigned pin = 0; pin < 32; ++pin) {
    if (!((changed >> pin) & 1u)) continue;
    for (const PinListener& listener : listeners_) listener(pin, (after >> pin) & 1u);
  }
}

void GpioModel::written(int index, std::uint32_t before, std::uint32_t value) {
  // The bank already holds the new value, so the written register's old value comes from `before`
  // to rebuild the pads as they were.
  const std::uint32_t dr = index == reg("DR") ? before : bank_[reg("DR")];
  const std::uint32_t gdir = index == reg("GDIR") ? before : bank_[reg("GDIR")];
  const std::uint32_t pads_before = (dr & gdir) | (inputs_ & ~gdir);
  switch (index) {
    case reg("DR"):
    case reg("GDIR"): break;
    // The alias registers change DR and themselves read 0 (see value_of).
    case reg("DR_SET"): bank_[reg("DR")] |= value; break;
    case reg("DR_CLEAR"): bank_[reg("DR")] &= ~value; break;
    case reg("DR_TOGGLE"): bank_[reg("DR")] ^= value; break;
    case reg("ISR"):
      // A level that still holds flags again at once.
      bank_[reg("ISR")] |= active_levels() & value;
      // No pad level moves on an ISR write, so pads_changed is skipped.
      update_lines();
      return;
    // IMR only changes which flags reach the lines.
    case reg("IMR"): update_lines(); return;
    default: return;  // ICR and EDGE_SEL act on the next pad change
  }
  // Returns at once when no pad changed, for example a DR write to a pin that is an input.
  pads_changed(pads_before);
}

void GpioModel::update_lines() {
  const std::uint32_t pending = bank_[reg("ISR")] & bank_[reg("IMR")];
  Cpu& core = cpu();
  const int combined = kFirstCombinedIrq + 2 * (port_ - 1);
  core.set_irq_line(combined, (pending & kLowPins) != 0);
  core.set_irq_line(combined + 1, (pending & ~kLowPins) != 0);
  if (port_ == 1) {
    // GPIO1 pins 0-7 also drive a line of their own alongside the combined one.
    for (int pin = 0; pin < 8; ++pin) core.set_irq_line(kGpio1FirstPinIrq + pin, (pending >> pin) & 1u);
  }
}

}  // namespace sim
