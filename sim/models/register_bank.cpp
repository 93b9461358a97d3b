#include "register_bank.h"

#include <algorithm>

namespace sim {

RegisterBank::RegisterBank(std::vector<RegisterLayout> layouts) : layouts_(std::move(layouts)) {
  std::uint32_t end = 0;
  for (const RegisterLayout& s : layouts_) end = std::max(end, s.offset + 0x10u);
  slot_of_word_.assign(end / 4, -1);
  for (int i = 0; i < size(); ++i) {
    const RegisterLayout& s = layouts_[static_cast<std::size_t>(i)];
    const int aliases = s.kind == WriteKind::Aliased ? 4 : 1;
    for (int a = 0; a < aliases; ++a) slot_of_word_[s.offset / 4 + static_cast<std::uint32_t>(a)] = i * 4 + a;
  }
  reset();
}

RegisterBank::Slot RegisterBank::find(std::uint32_t offset) const {
  if (offset % 4 != 0 || offset / 4 >= slot_of_word_.size()) return Slot{-1, Alias::None};
  const std::int32_t slot = slot_of_word_[offset / 4];
  if (slot < 0) return Slot{-1, Alias::None};
  return Slot{slot / 4, static_cast<Alias>(slot % 4)};
}

std::uint32_t RegisterBank::write(Slot slot, std::uint32_t value) {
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

void RegisterBank::reset() {
  values_.clear();
  for (const RegisterLayout& s : layouts_) values_.push_back(s.reset);
}

std::uint32_t BankModel::read(std::uint32_t offset, unsigned width) {
  if (!width_is(width, 32, offset)) return 0;
  const RegisterBank::Slot slot = bank_.find(offset);
  if (slot.index < 0) return no_register(offset, width, false);
  return value_of(slot.index);
}

void BankModel::write(std::uint32_t offset, unsigned width, std::uint32_t value) {
  if (!width_is(width, 32, offset)) return;
  const RegisterBank::Slot slot = bank_.find(offset);
  if (slot.index < 0) {
    no_register(offset, width, true);
    return;
  }
  const std::uint32_t before = bank_.write(slot, value);
  written(slot.index, before, value);
}

}  // namespace sim
