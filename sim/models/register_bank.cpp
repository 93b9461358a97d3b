/*
 * Builds a per-byte lookup from a register table and carries bus reads and writes of any allowed
 * width through it to a model's hooks. The constructor expands each array into single elements, so
 * an index counts elements in table order. Every byte of each element, and of an aliased
 * register's three alias copies, gets a slot naming the element, the alias and the byte. `read`
 * and `write` look up the slot, check that the access fits, then call `reading`, `value_of`,
 * `writing`, the bank's write and `written`, in that order.
 */
#include "models/register_bank.h"

#include <algorithm>

namespace sim {

namespace {

// The bits of a register that an access of `width` bits at byte `lane` covers.
std::uint32_t lane_mask(unsigned width, unsigned lane) {
  // Width 32 is handled apart because 1u << 32 is undefined; width 8 at lane 2 gives 0x00FF0000.
  const std::uint32_t bits = width == 32 ? 0xFFFFFFFFu : (1u << width) - 1u;
  return bits << (8 * lane);
}

}  // namespace

RegisterBank::RegisterBank(std::span<const Register> table) {
  std::uint32_t end = 0;
  for (const Register& r : table) {
    for (unsigned n = 0; n < r.count; ++n) {
      Register element = r;
      element.offset = r.offset_of(n);
      elements_.push_back(Element{element, n});
      // `end` becomes the byte past the highest one any element or alias answers at, and so the
      // length of `slots_`.
      end = std::max(end, r.offset_of(n) + r.span());
    }
  }
  // Bytes that no register covers keep index -1, which `accepts_part` reports.
  slots_.assign(end, Slot{-1, Alias::None, 0});
  for (int i = 0; i < size(); ++i) {
    const Register& r = layout(i);
    const std::uint32_t aliases = r.kind == WriteKind::Aliased ? 4 : 1;
    for (std::uint32_t a = 0; a < aliases; ++a) {
      for (std::uint32_t byte = 0; byte < r.width / 8; ++byte) {
        // Alias a sits 4 × a bytes above the register: a 32-bit aliased register at 0x10 answers
        // its SET alias at 0x14 to 0x17.
        slots_[offset(i) + 4 * a + byte] = Slot{i, static_cast<Alias>(a), byte};
      }
    }
  }
  reset();
}

void RegisterBank::reset() {
  values_.clear();
  for (const Element& e : elements_) values_.push_back(e.layout.reset);
}

std::string RegisterBank::name(int index) const {
  const Element& e = element(index);
  if (e.layout.count == 1) return e.layout.name;
  return std::string(e.layout.name) + "[" + std::to_string(e.number) + "]";
}

bool BankModel::accepts_part(int index, unsigned lane, std::uint32_t offset, unsigned width, bool write) {
  if (index < 0) {
    no_register(offset, width, write);
    return false;
  }
  const Register& layout = bank_.layout(index);
  // A narrow register takes a smaller access aligned to its own size: a 16-bit access at lane 2
  // passes, but one at lane 1 does not.
  if (layout.narrow && width < layout.width && lane % (width / 8) == 0) return true;
  const std::string reg = bank_.name(index) + " (offset " + hex32(bank_.offset(index)) + ")";
  // The report tells an access that starts inside a register apart from one of the wrong width at
  // the register's start.
  if (lane != 0) {
    machine().fault(std::string(name()) + ": " + std::to_string(width) + "-bit " + (write ? "write to" : "read of") +
                    " offset " + hex32(offset) + ", inside " + reg + ", a " + std::to_string(layout.width) +
                    "-bit register");
  } else {
    machine().fault(std::string(name()) + ": " + std::to_string(width) + "-bit access to " + reg + ", a " +
                    std::to_string(layout.width) + "-bit register");
  }
  return false;
}

std::uint32_t BankModel::read(std::uint32_t offset, unsigned width) {
  const RegisterBank::Slot slot = bank_.find(offset);
  if (!accepts(slot, offset, width, false)) return 0;
  reading(slot.index);
  // The lane is shifted down to bit 0: an 8-bit read at lane 1 of 0x12345678 gives 0x56.
  return (value_of(slot.index) & lane_mask(width, slot.lane)) >> (8 * slot.lane);
}

void BankModel::write(std::uint32_t offset, unsigned width, std::uint32_t value) {
  const RegisterBank::Slot slot = bank_.find(offset);
  if (!accepts(slot, offset, width, true)) return;
  if (width < bank_.layout(slot.index).width) {
    // A narrow write changes its own bytes of the register as it reads now.
    reading(slot.index);
    const std::uint32_t lanes = lane_mask(width, slot.lane);
    // With the register reading 0x12345678, an 8-bit write of 0xAB at lane 1 makes 0x1234AB78,
    // which is then written whole.
    value = (value_of(slot.index) & ~lanes) | ((value << (8 * slot.lane)) & lanes);
  }
  if (!writing(slot.index)) return;
  // The merged whole-register value goes through the slot's alias with lane 0, so the bank's
  // writable mask and SET/CLR/TOG apply as for a full write.
  const std::uint32_t before = bank_.write(RegisterBank::Slot{slot.index, slot.alias, 0}, value);
  written(slot.index, before, value);
}

}  // namespace sim
