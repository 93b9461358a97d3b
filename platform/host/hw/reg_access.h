// Host register access: every load and store of a register member goes to the board
// simulator's bus with the member's own address; the proxy's storage is never touched.
#pragma once

#include <cstdint>

#include "hw/hw_seam.h"

namespace reg_access {

template <typename T>
inline T load(const void* reg) {
  return static_cast<T>(hw::bus_read(hw::address_of(reg), sizeof(T) * 8));
}

template <typename T>
inline void store(void* reg, T value) {
  hw::bus_write(hw::address_of(reg), sizeof(T) * 8, value);
}

}  // namespace reg_access
