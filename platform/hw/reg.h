// Register members of the chip's register blocks.
//
// Every register block is a plain struct placed at the block's real address, whose members
// have the types reg32, reg16 or reg8. A member is the register: reading it converts to the
// register's value, assigning to it writes the register, and a compound assignment is one read
// followed by one write. How an access reaches the hardware is chosen by the build through
// reg_access.h: a volatile access on the target, a call into the board simulator's bus on the
// host. Register members are never copied or constructed; they only exist at their addresses.
#pragma once

#include <cstdint>

#include "hw/reg_access.h"

template <typename T>
class Reg {
 public:
  Reg(const Reg&) = delete;

  T read() const { return reg_access::load<T>(this); }
  void write(T value) { reg_access::store<T>(this, value); }

  operator T() const { return read(); }
  Reg& operator=(T value) {
    write(value);
    return *this;
  }
  Reg& operator=(const Reg& other) {
    write(other.read());
    return *this;
  }
  Reg& operator|=(T bits) {
    write(static_cast<T>(read() | bits));
    return *this;
  }
  Reg& operator&=(T bits) {
    write(static_cast<T>(read() & bits));
    return *this;
  }
  Reg& operator^=(T bits) {
    write(static_cast<T>(read() ^ bits));
    return *this;
  }

 private:
  T storage_;  // the register itself on the target; on the host only its address is used
};

using reg32 = Reg<std::uint32_t>;
using reg16 = Reg<std::uint16_t>;
using reg8 = Reg<std::uint8_t>;

static_assert(sizeof(reg32) == 4 && sizeof(reg16) == 2 && sizeof(reg8) == 1,
              "register members must have the size of the register");
