// The chip's memories as the emulated core reaches them: the regions of a MemoryMap, which holds
// each at its real address in the simulator's process, mapped into the engine with the same
// access rights (read-only flash, SDRAM closed until the SEMC serves it), kept in step as they
// change. The exception model stacks and unstacks frames through this view, under the same
// rights as the core's own accesses.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "arm/engine.h"
#include "cpu/memory_map.h"

namespace sim {

class TargetMemory {
 public:
  TargetMemory(Engine& engine, MemoryMap& memory);
  ~TargetMemory() { memory_.on_access_change(nullptr); }
  TargetMemory(const TargetMemory&) = delete;
  TargetMemory& operator=(const TargetMemory&) = delete;

  // Maps one of the memory map's regions into the engine.
  bool map(const MemoryRegion& region, std::string& error);

  bool readable(std::uint32_t address, std::uint32_t bytes) const {
    return memory_.access(address, bytes) != MemoryMap::Access::None;
  }
  bool writable(std::uint32_t address, std::uint32_t bytes) const {
    return memory_.access(address, bytes) == MemoryMap::Access::ReadWrite;
  }
  const MemoryMap& map() const { return memory_; }
  // What lives at `address`, for a fault report.
  std::string describe(std::uint32_t address) const { return memory_.describe(address); }

  // Copies `bytes` from readable memory at `address`; false if any of them is not.
  bool read(std::uint32_t address, void* to, std::uint32_t bytes) const;
  // The zero-terminated text at `address`, from readable memory: false, with `unreadable` the
  // first address of it that is not, when its end does not come before that.
  bool read_text(std::uint32_t address, std::string& text, std::uint32_t& unreadable) const;

  // Word accesses for the core's own use, once the rights are checked.
  static std::uint32_t load(std::uint32_t address) {
    std::uint32_t value;
    std::memcpy(&value, host(address), sizeof value);
    return value;
  }
  static void store(std::uint32_t address, std::uint32_t value) { std::memcpy(host(address), &value, sizeof value); }
  static void* host(std::uint32_t address) { return reinterpret_cast<void*>(std::uintptr_t{address}); }

 private:
  void mirror(const MemoryRegion& region, MemoryMap::Access access);

  Engine& engine_;
  MemoryMap& memory_;
  std::vector<MemoryRegion> regions_;  // those mapped, each readable as a whole or not at all
};

}  // namespace sim
