// Target register access: a volatile load or store of the register's own storage.
#pragma once

#include <cstdint>

namespace reg_access {

template <typename T>
inline T load(const void* reg) {
  return *static_cast<const volatile T*>(reg);
}

template <typename T>
inline void store(void* reg, T value) {
  *static_cast<volatile T*>(reg) = value;
}

}  // namespace reg_access
