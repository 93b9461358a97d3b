#include "arm/target_memory.h"

namespace sim {

namespace {

std::uint32_t protection(MemoryMap::Access access) {
  switch (access) {
    case MemoryMap::Access::None: return UC_PROT_NONE;
    case MemoryMap::Access::ReadOnly: return UC_PROT_READ | UC_PROT_EXEC;
    case MemoryMap::Access::ReadWrite: return UC_PROT_ALL;
  }
  return UC_PROT_NONE;
}

}  // namespace

TargetMemory::TargetMemory(Engine& engine, MemoryMap& memory) : engine_(engine), memory_(memory) {
  memory_.on_access_change([this](const MemoryRegion& region, MemoryMap::Access access) { mirror(region, access); });
}

bool TargetMemory::map(const MemoryRegion& region, std::string& error) {
  if (!engine_.map(region.base, region.size, host(region.base), error)) return false;
  mirror(region, memory_.access(region.base, region.size));
  return true;
}

void TargetMemory::mirror(const MemoryRegion& region, MemoryMap::Access access) {
  engine_.protect(region.base, region.size, protection(access));
}

}  // namespace sim
