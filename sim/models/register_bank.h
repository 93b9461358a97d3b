// The plain registers of a peripheral block and the model built on them: each register has a
// name, an offset, a reset value, the bits software may change, one of three write behaviours
// (plain, SET/CLR/TOG aliases at +0x4/+0x8/+0xC, write 1 to clear), its width, and whether it
// also takes narrower accesses to its parts. Bits outside `writable` keep the value the model
// gives them (reset value or status), so read-only fields ignore writes. A model adds its own
// behaviour by hooks: the status bits it computes into a read, what a read sets off, whether a
// write takes effect, and its reaction to a write.
//
// A block declares its registers once, in a table made at compile time (register_table); a
// register's index in the bank is its place in the table, which index_of finds by name.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cpu/register_model.h"

namespace sim {

enum class WriteKind : std::uint8_t { Plain, Aliased, OneToClear };

// One register, or `count` alike ones `stride` bytes apart (an array, NAME[0], NAME[1], ...).
struct Register {
  const char* name;
  std::uint32_t offset;
  std::uint32_t reset = 0;
  std::uint32_t writable = 0xFFFFFFFFu;
  WriteKind kind = WriteKind::Plain;
  unsigned width = 32;  // bits
  bool narrow = false;  // also takes aligned 8- and 16-bit accesses to its bytes and halves
  unsigned count = 1;
  std::uint32_t stride = 4;

  // The bytes one of them answers at: its own, and its aliases'.
  constexpr std::uint32_t span() const { return kind == WriteKind::Aliased ? 0x10u : width / 8; }
  constexpr std::uint32_t offset_of(unsigned n) const { return offset + n * stride; }
};

namespace register_table_check {

constexpr bool shares_a_byte(const Register& a, const Register& b) {
  for (unsigned i = 0; i < a.count; ++i) {
    for (unsigned j = 0; j < b.count; ++j) {
      const std::uint32_t x = a.offset_of(i), y = b.offset_of(j);
      if (x < y + b.span() && y < x + a.span()) return true;
    }
  }
  return false;
}

constexpr bool well_formed(const Register& r) {
  const bool width = r.width == 8 || r.width == 16 || r.width == 32;
  return width && r.count >= 1 && r.offset % (r.width / 8) == 0 && (r.count == 1 || r.stride >= r.span()) &&
         r.name != nullptr && r.name[0] != '\0';
}

}  // namespace register_table_check

// A block's registers as a checked table: a table whose registers are not in the order of their
// offsets, share a byte (aliases included), or share a name does not compile.
template <std::size_t N>
consteval std::array<Register, N> register_table(const Register (&registers)[N]) {
  using namespace register_table_check;
  std::array<Register, N> table{};
  for (std::size_t i = 0; i < N; ++i) {
    const Register& r = registers[i];
    if (!well_formed(r)) throw "a register without a name, of another width than 8, 16 or 32 bits, or misaligned";
    for (std::size_t j = 0; j < i; ++j) {
      if (registers[j].offset >= r.offset) throw "registers out of the order of their offsets";
      if (shares_a_byte(registers[j], r)) throw "two registers share a byte";
      if (std::string_view(registers[j].name) == r.name) throw "two registers of one name";
    }
    table[i] = r;
  }
  return table;
}

// The index of the register `name` (the first of an array) in a bank of `table`.
consteval int index_of(std::span<const Register> table, std::string_view name) {
  int index = 0;
  for (const Register& r : table) {
    if (name == r.name) return index;
    index += static_cast<int>(r.count);
  }
  throw "no register of that name";
}

class RegisterBank {
 public:
  enum class Alias : std::uint8_t { None, Set, Clear, Toggle };
  struct Slot {
    int index;  // -1: no register at that offset
    Alias alias;
    unsigned lane;  // byte offset of the access within the register
  };

  explicit RegisterBank(std::span<const Register> table);

  Slot find(std::uint32_t offset) const {
    return offset < slots_.size() ? slots_[offset] : Slot{-1, Alias::None, 0};
  }
  // Applies a bus write through `slot` to the writable bits; returns the value before.
  std::uint32_t write(Slot slot, std::uint32_t value) {
    const Register& s = layout(slot.index);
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
  int size() const { return static_cast<int>(elements_.size()); }
  // The register at `index` as its table declares it, at its own offset.
  const Register& layout(int index) const { return element(index).layout; }
  std::uint32_t offset(int index) const { return layout(index).offset; }
  // "INTR", or "SHIFTCTL[2]" for an array's register.
  std::string name(int index) const;

 private:
  struct Element {
    Register layout;
    unsigned number;  // in its array
  };
  const Element& element(int index) const { return elements_[static_cast<std::size_t>(index)]; }

  std::vector<Element> elements_;
  std::vector<std::uint32_t> values_;
  std::vector<Slot> slots_;  // per byte of the block
};

// A register model whose registers live in a RegisterBank. An access must have its register's
// width (or, to a narrow register, a smaller aligned one); an offset without a register and an
// access of another width are reported.
class BankModel : public RegisterModel {
 public:
  BankModel(Machine& machine, std::span<const Register> table) : RegisterModel(machine), bank_(table) {}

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
  // Whether the bus access fits a register; reports it when not. The common case, a whole
  // register, is decided here, clear of the report's code.
  bool accepts(RegisterBank::Slot slot, std::uint32_t offset, unsigned width, bool write) {
    if (slot.index >= 0 && slot.lane == 0 && bank_.layout(slot.index).width == width) return true;
    return accepts_part(slot.index, slot.lane, offset, width, write);
  }
  // The same for an access that is not to a whole register: a narrower one to a register that
  // takes it. The slot comes apart, so that the common case need not assemble it for the call.
  bool accepts_part(int index, unsigned lane, std::uint32_t offset, unsigned width, bool write);
};

// The field that `mask` covers in `value`, shifted down to bit 0.
constexpr std::uint32_t field(std::uint32_t value, std::uint32_t mask) {
  return (value & mask) >> std::countr_zero(mask);
}

}  // namespace sim
