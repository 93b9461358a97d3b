// What a profile of an ARM-mode run sees of the core: the code it executes and the memory its
// instructions and its exception entries and returns read and write. Peripheral registers are
// the bus trace's business and do not come here.
#pragma once

#include <cstdint>

namespace sim {

class CoreObserver {
 public:
  virtual ~CoreObserver() = default;
  // The straight run of code [address, address + bytes) ran `times` times.
  virtual void executed(std::uint32_t address, std::uint32_t bytes, std::uint64_t times) = 0;
  // [address, address + bytes) of memory was read or written `times` times.
  virtual void accessed(std::uint32_t address, std::uint32_t bytes, bool write, std::uint64_t times) = 0;
};

}  // namespace sim
