// The plain registers of a peripheral block and the model built on them: each register has an
// offset, a reset value, the bits software may change, one of three write behaviours (plain,
// SET/CLR/TOG aliases at +0x4/+0x8/+0xC, write 1 to clear), its width, and whether it also takes
// narrower accesses to its parts. Bits outside `writable` keep the value the model gives them
// (reset value or status), so read-only fields ignore writes. A model adds its own behaviour by
// hooks: the status bits it computes into a read, what a read sets off, whether a write takes
// effect, and its reaction to a write.
#pragma once

#include <bit>
#include <cstdint>
#include <vector>

#include "cpu/register_model.h"

namespace sim {

enum class WriteKind : std::uint8_t { Plain, Aliased, OneToClear };

struct RegisterLayout {
  std::uint32_t offset;
  std::uint32_t reset;
  std::uint32_t writable = 0xFFFFFFFFu;
  WriteKind kind = WriteKind::Plain;
  unsigned width = 32;  // bits
  bool narrow = false;  // also takes aligned 8- and 16-bit accesses to its bytes and halves
};

class RegisterBank {
 public:
  enum class Alias : std::uint8_t { None, Set, Clear, Toggle };
  struct Slot {
    int index;  // -1: no register at that offset
    Alias alias;
    unsigned lane;  // byte offset of the access within the register
  };

  explicit RegisterBank(std::vector<RegisterLayout> layouts);

  Slot find(std::uint32_t offset) const {
    return offset < slots_.size() ? slots_[offset] : Slot{-1, Alias::None, 0};
  }
  // Applies a bus write through `slot` to the writable bits; returns the value before.
  std::uint32_t write(Slot slot, std::uint32_t value) {
    const RegisterLayout& s = layout(slot.index);
    std::uint32_t& reg = (*this)[slot.index];
    const std::uint32_t before = reg;
    const std::uint32_t bits = value & s.writable;
    if (s.kind == WriteKind::OneToClear) {
      reg &= ~bits;
      return before;
    }
    switch (slot.alias) {
      case Alias::None: reg = (reg & ~s.writable) | bits; break;
      case Alias::Set: reg |= bits; break;
      case Alias::Clear: reg &= ~bits; break;
      case Alias::Toggle: reg ^= bits; break;
    }
    return before;
  }
  void reset();

  std::uint32_t& operator[](int index) { return values_[static_cast<std::size_t>(index)]; }
  std::uint32_t operator[](int index) const { return values_[static_cast<std::size_t>(index)]; }
  int size() const { return static_cast<int>(layouts_.size()); }
  const RegisterLayout& layout(int index) const { return layouts_[static_cast<std::size_t>(index)]; }

 private:
  std::vector<RegisterLayout> layouts_;
  std::vector<std::uint32_t> values_;
  std::vector<Slot> slots_;  // per byte of the block
};

// A register model whose registers live in a RegisterBank. An access must have its register's
// width (or, to a narrow register, a smaller aligned one); an offset without a register and an
// access of another width are reported.
class BankModel : public RegisterModel {
 public:
  BankModel(Machine& machine, std::vector<RegisterLayout> layouts)
      : RegisterModel(machine), bank_(std::move(layouts)) {}

  std::uint32_t read(std::uint32_t offset, unsigned width) final;
  void write(std::uint32_t offset, unsigned width, std::uint32_t value) final;

 protected:
  // The value a read of register `index` returns: stored bits plus what the model computes.
  virtual std::uint32_t value_of(int index) const { return bank_[index]; }
  // Called before a bus read of register `index`: brings what the model computes into the bank,
  // or acts on the read (a counter latch, a report).
  virtual void reading(int /*index*/) {}
  // Called before a bus write changes register `index`; a write for which it returns false does
  // not take effect.
  virtual bool writing(int /*index*/) { return true; }
  // Called after a bus write changed register `index` from `before`; `written` is the bus value
  // (the whole register's new value for a narrow access).
  virtual void written(int /*index*/, std::uint32_t /*before*/, std::uint32_t /*written*/) {}

  RegisterBank bank_;

 private:
  // Whether the bus access fits a register; reports it when not.
  bool accepts(RegisterBank::Slot slot, std::uint32_t offset, unsigned width, bool write);
};

// The field that `mask` covers in `value`, shifted down to bit 0.
constexpr std::uint32_t field(std::uint32_t value, std::uint32_t mask) {
  return (value & mask) >> std::countr_zero(mask);
}

}  // namespace sim
