/*
 * Maps FlexIO register accesses onto the register bank, the four shifter buffers and the I2C
 * master. Each SHIFTBUF view reads and writes its shifter's one buffer through a self-inverse bit
 * transform. Writes to CTRL, the shifter and timer setup and SHIFTSTAT go on to the master, and
 * the interrupt line is recomputed from the flags and their enables.
 */
#include "models/flexio.h"

#include <string>

#include "device/irq.h"
#include "models/flexio_registers.h"

namespace sim {

using namespace flexio;

namespace {

// Whether `index` is one of the four registers of the array that starts at `first`.
bool in_array(int index, int first) { return index >= first && index < first + 4; }

// The view each register is of, or -1 for a register that is none; the last view's registers
// end the table.
constexpr auto kViewOf = [] {
  std::array<std::int8_t, reg("SHIFTBUFNIS") + kShifters> view_of{};
  view_of.fill(-1);
  for (int v = 0; v < kViews; ++v) {
    for (int shifter = 0; shifter < kShifters; ++shifter) {
      // kViewIndices[v] is the first of view v's four registers.
      view_of[static_cast<std::size_t>(kViewIndices[v] + shifter)] = static_cast<std::int8_t>(v);
    }
  }
  return view_of;
}();
// The table ends after SHIFTBUFNIS's registers, so a register placed after it would index past the
// table.
static_assert(std::string_view(kRegisters.back().name) == "SHIFTBUFNIS");
int view_of(int index) { return kViewOf[static_cast<std::size_t>(index)]; }

std::uint32_t byte_swap(std::uint32_t v) {
  // 0x11223344 becomes 0x44332211.
  return v << 24 | (v & 0xFF00u) << 8 | (v >> 8 & 0xFF00u) | v >> 24;
}

// 0x12345678 becomes 0x21436587.
std::uint32_t nibble_swap(std::uint32_t v) { return (v & 0x0F0F0F0Fu) << 4 | (v >> 4 & 0x0F0F0F0Fu); }

std::uint32_t reverse_in_bytes(std::uint32_t v) {
  std::uint32_t out = 0;
  for (unsigned b = 0; b < 32; b += 8) out |= std::uint32_t{reverse8(v >> b)} << b;
  return out;
}

// Every view is its own inverse, so one function serves reads and writes.
std::uint32_t view(int which, std::uint32_t v) {
  switch (which) {
    case 1: return byte_swap(reverse_in_bytes(v));  // all 32 bits reversed
    case 2: return byte_swap(v);
    case 3: return reverse_in_bytes(v);
    case 4: return nibble_swap(v);
    // 0x12345678 becomes 0x56781234.
    case 5: return v << 16 | v >> 16;
    // Swapping bytes and then nibbles reverses all eight nibbles: 0x12345678 becomes 0x87654321.
    case 6: return nibble_swap(byte_swap(v));
    default: return v;
  }
}

}  // namespace

FlexioModel::FlexioModel(Machine& machine, CcmModel& ccm, int instance)
    : BankModel(machine, kRegisters),
      instance_(instance),
      i2c_(machine, name_, ccm, instance == 1 ? ClockRoot::Flexio1 : ClockRoot::Flexio2, bank_, buffers_,
           [this] { update_line(); }) {
  // Index 6 is the '?' of "FLEXIO?", so the name becomes FLEXIO1 or FLEXIO2.
  name_[6] = static_cast<char>('0' + instance);
  cpu().name_irq(irq(), name_);
}

std::uint32_t FlexioModel::base() const { return instance_ == 1 ? FLEXIO1_BASE : FLEXIO2_BASE; }

int FlexioModel::irq() const { return instance_ == 1 ? FLEXIO1_IRQn : FLEXIO2_IRQn; }

std::uint32_t FlexioModel::value_of(int index) const {
  if (index == reg("PIN")) return i2c_.wired_pins();
  const int v = view_of(index);
  if (v < 0) return bank_[index];
  // The offset from the view's first register picks the shifter.
  return view(v, buffers_[static_cast<std::size_t>(index - kViewIndices[v])]);
}

void FlexioModel::reading(int index) {
  const int v = view_of(index);
  if (v < 0) return;
  const int shifter = index - kViewIndices[v];
  // Only reading a receive shifter's buffer clears its flag.
  if (smod(bank_[reg("SHIFTCTL") + shifter]) == kSmodReceive) {
    bank_[reg("SHIFTSTAT")] &= ~bit(shifter);
    update_line();
  }
}

// While SWRST is set the other registers are held in reset.
bool FlexioModel::writing(int index) { return index == reg("CTRL") || (bank_[reg("CTRL")] & kSwrst) == 0; }

void FlexioModel::written(int index, std::uint32_t before, std::uint32_t value) {
  const int v = view_of(index);
  if (v >= 0) {
    const int shifter = index - kViewIndices[v];
    // Undoing the view stores the buffer in one order that every view reads back.
    buffers_[static_cast<std::size_t>(shifter)] = view(v, value);
    buffer_written(shifter);
    // update_line runs inside buffer_written, and only when the shifter transmits.
    return;
  }
  if (index == reg("CTRL") && (value & kSwrst)) {
    i2c_.reset();
    bank_.reset();
    // CTRL keeps its written bits, so SWRST stays set and writing() holds the other registers in
    // reset.
    bank_[reg("CTRL")] = value & kCtrlBits;
    buffers_ = {};
  }
  if (in_array(index, reg("SHIFTCTL"))) shifter_mode_changed(index - reg("SHIFTCTL"), before);
  const bool configuration = index == reg("CTRL") || in_array(index, reg("SHIFTCTL")) ||
                             in_array(index, reg("SHIFTCFG")) || in_array(index, reg("TIMCTL")) ||
                             in_array(index, reg("TIMCFG")) || in_array(index, reg("TIMCMP"));
  if (configuration) i2c_.configuration_changed();
  if (index == reg("SHIFTSTAT")) i2c_.maybe_start();  // clearing a transmit flag asserts the SCL timer's trigger
  update_line();
}

void FlexioModel::buffer_written(int shifter) {
  if (smod(bank_[reg("SHIFTCTL") + shifter]) != kSmodTransmit) return;
  bank_[reg("SHIFTSTAT")] &= ~bit(shifter);
  if (bank_[reg("CTRL")] & kFlexen) {
    // With FLEXEN clear the data is only held; maybe_start ignores it until the module is enabled.
    const std::optional<FlexioI2cMaster::Roles> roles = FlexioI2cMaster::find(bank_);
    if (!roles || roles->tx != shifter) {
      machine().fault(std::string(name_) + ": data for transmit shifter " + std::to_string(shifter) +
                      ", which belongs to no I2C master; other FlexIO uses are not modelled");
      return;
    }
  }
  i2c_.maybe_start();
  update_line();
}

// A new transmitter starts with an empty buffer; a new receiver with nothing received.
void FlexioModel::shifter_mode_changed(int shifter, std::uint32_t before) {
  const unsigned mode = smod(bank_[reg("SHIFTCTL") + shifter]);
  // Rewriting SHIFTCTL with the same mode leaves SSF as it is.
  if (mode == smod(before)) return;
  if (mode == kSmodTransmit) {
    bank_[reg("SHIFTSTAT")] |= bit(shifter);
  } else {
    bank_[reg("SHIFTSTAT")] &= ~bit(shifter);
  }
}

void FlexioModel::update_line() {
  // For example, shifter 1's SSF with SHIFTSIEN bit 1 set keeps the line high until either bit
  // clears.
  const std::uint32_t active = (bank_[reg("SHIFTSTAT")] & bank_[reg("SHIFTSIEN")]) |
                               (bank_[reg("SHIFTERR")] & bank_[reg("SHIFTEIEN")]) |
                               (bank_[reg("TIMSTAT")] & bank_[reg("TIMIEN")]);
  cpu().set_irq_line(irq(), active != 0);
}

}  // namespace sim
