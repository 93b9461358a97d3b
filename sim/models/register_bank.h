// The plain registers of a peripheral block and the model built on them: each register has an
// offset, a reset value, the bits software may change, and one of three write behaviours (plain,
// SET/CLR/TOG aliases at +0x4/+0x8/+0xC, write 1 to clear). Bits outside `writable` keep the
// value the model gives them (reset value or status), so read-only fields ignore writes. A model
// adds its own behaviour by two hooks: the status bits it computes into a read, and its reaction
// to a write.
#pragma once

#include <cstdint>
#include <vector>

#include "register_model.h"

namespace sim {

enum class WriteKind : std::uint8_t { Plain, Aliased, OneToClear };

struct RegisterLayout {
  std::uint32_t offset;
  std::uint32_t reset;
  std::uint32_t writable = 0xFFFFFFFFu;
  WriteKind kind = WriteKind::Plain;
};

class RegisterBank {
 public:
  enum class Alias : std::uint8_t { None, Set, Clear, Toggle };
  struct Slot {
    int index;  // -1: no register at that offset
    Alias alias;
  };

  explicit RegisterBank(std::vector<RegisterLayout> layouts);

  Slot find(std::uint32_t offset) const;
  // Applies a bus write through `slot` to the writable bits; returns the value before.
  std::uint32_t write(Slot slot, std::uint32_t value);
  void reset();

  std::uint32_t& operator[](int index) { return values_[static_cast<std::size_t>(index)]; }
  std::uint32_t operator[](int index) const { return values_[static_cast<std::size_t>(index)]; }
  int size() const { return static_cast<int>(layouts_.size()); }
  const RegisterLayout& layout(int index) const { return layouts_[static_cast<std::size_t>(index)]; }

 private:
  std::vector<RegisterLayout> layouts_;
  std::vector<std::uint32_t> values_;
  std::vector<std::int32_t> slot_of_word_;  // index * 4 + alias, or -1, per 32-bit word
};

// A register model whose registers live in a RegisterBank. Accesses are 32 bits wide; an offset
// without a register is reported.
class BankModel : public RegisterModel {
 public:
  BankModel(Machine& machine, std::vector<RegisterLayout> layouts)
      : RegisterModel(machine), bank_(std::move(layouts)) {}

  std::uint32_t read(std::uint32_t offset, unsigned width) final;
  void write(std::uint32_t offset, unsigned width, std::uint32_t value) final;

 protected:
  // The value a read of register `index` returns: stored bits plus what the model computes.
  virtual std::uint32_t value_of(int index) const { return bank_[index]; }
  // Called after a bus write changed register `index` from `before`; `written` is the bus value.
  virtual void written(int /*index*/, std::uint32_t /*before*/, std::uint32_t /*written*/) {}

  RegisterBank bank_;
};

inline std::uint32_t field(std::uint32_t value, unsigned shift, unsigned bits) {
  return (value >> shift) & ((1u << bits) - 1u);
}

}  // namespace sim
