/*
 * Mirrors the memory map's access rights into the engine and reads target memory through host
 * pointers at the same addresses. The constructor registers a callback that re-protects a region
 * in the engine whenever its access changes. map maps a region, remembers it for read_text, and
 * applies its current rights. Reads check rights through the map before touching host memory.
 */
#include "arm/target_memory.h"

namespace sim {

namespace {

std::uint32_t protection(MemoryMap::Access access) {
  switch (access) {
    case MemoryMap::Access::None: return UC_PROT_NONE;
    // Read-only memory stays executable; any value the switch does not list falls through to no
    // access.
    case MemoryMap::Access::ReadOnly: return UC_PROT_READ | UC_PROT_EXEC;
    case MemoryMap::Access::ReadWrite: return UC_PROT_ALL;
  }
  return UC_PROT_NONE;
}

}  // namespace

TargetMemory::TargetMemory(Engine& engine, MemoryMap& memory) : engine_(engine), memory_(memory) {
  // The callback captures this; the destructor clears it.
  memory_.on_access_change([this](const MemoryRegion& region, MemoryMap::Access access) { mirror(region, access); });
}

bool TargetMemory::map(const MemoryRegion& region, std::string& error) {
  if (!engine_.map(region.base, region.size, host(region.base), error)) return false;
  regions_.push_back(region);
  // Applied here so the engine starts with the region's current rights.
  mirror(region, memory_.access(region.base, region.size));
  return true;
}

bool TargetMemory::read(std::uint32_t address, void* to, std::uint32_t bytes) const {
  if (!readable(address, bytes)) return false;
  std::memcpy(to, host(address), bytes);
  return true;
}

bool TargetMemory::read_text(std::uint32_t address, std::string& text, std::uint32_t& unreadable) const {
  std::uint32_t span = 0;  // the readable bytes from `address` to the end of its region
  for (const MemoryRegion& region : regions_) {
    // The unsigned subtraction wraps for addresses below base, so only the region holding address
    // matches; if none is readable, span stays 0.
    if (address - region.base < region.size && readable(address, 1)) span = region.size - (address - region.base);
  }
  const auto* start = static_cast<const char*>(host(address));
  // The search never leaves the region. Example: base 0x2000, size 0x100, address 0x20F0 gives
  // span 0x10; with no terminator, unreadable becomes 0x2100.
  const void* end = span == 0 ? nullptr : std::memchr(start, '\0', span);
  if (end == nullptr) {
    unreadable = address + span;
    return false;
  }
  text.assign(start, static_cast<const char*>(end));
  return true;
}

void TargetMemory::mirror(const MemoryRegion& region, MemoryMap::Access access) {
  engine_.protect(region.base, region.size, protection(access));
}

}  // namespace sim
