#include "mpu.h"

namespace sim {

namespace {

constexpr std::uint32_t kType = 0x00, kCtrl = 0x04, kRnr = 0x08, kRbar = 0x0C, kRasr = 0x10,
                        kLastAlias = 0x28;
constexpr std::uint32_t kCtrlEnable = 1u << 0, kCtrlHfnmiena = 1u << 1, kCtrlPrivdefena = 1u << 2;

std::uint64_t region_size(std::uint32_t rasr) { return std::uint64_t{1} << (((rasr >> 1) & 0x1Fu) + 1); }

CachePolicy policy_of(std::uint32_t bits) {
  switch (bits & 3u) {
    case 0: return CachePolicy::NonCacheable;
    case 1: return CachePolicy::WriteBackWriteAllocate;
    case 2: return CachePolicy::WriteThroughNoWriteAllocate;
    default: return CachePolicy::WriteBackNoWriteAllocate;
  }
}

MemoryAttributes normal(CachePolicy policy, bool shareable, bool xn) {
  return MemoryAttributes{false, MemoryAttributes::kDefaultMap, MemoryType::Normal, policy, policy,
                          shareable, xn, true, true};
}

MemoryAttributes device(bool shareable, bool xn) {
  return MemoryAttributes{false, MemoryAttributes::kDefaultMap, MemoryType::Device, CachePolicy::NonCacheable,
                          CachePolicy::NonCacheable, shareable, xn, true, true};
}

}  // namespace

std::uint32_t MpuModel::read(std::uint32_t offset, unsigned width) {
  if (!width_is(width, 32, offset)) return 0;
  if (offset > kLastAlias) return no_register(offset, width, false);
  switch (offset) {
    case kType: return static_cast<std::uint32_t>(kRegions) << 8;
    case kCtrl: return ctrl_;
    case kRnr: return rnr_;
    default:
      // RBAR, RASR and their three aliases all reach the region RNR selects.
      if ((offset - kRbar) % 8 == 0) return regions_[rnr_].rbar | rnr_;
      return regions_[rnr_].rasr;
  }
}

void MpuModel::write(std::uint32_t offset, unsigned width, std::uint32_t value) {
  if (!width_is(width, 32, offset)) return;
  if (offset > kLastAlias) {
    no_register(offset, width, true);
    return;
  }
  switch (offset) {
    case kType: break;
    case kCtrl: ctrl_ = value & 7u; break;
    case kRnr: rnr_ = value & 0xFu; break;
    default:
      if ((offset - kRbar) % 8 == 0) {
        if (value & (1u << 4)) rnr_ = value & 0xFu;  // VALID selects the region
        regions_[rnr_].rbar = value & 0xFFFFFFE0u;
      } else {
        regions_[rnr_].rasr = value & 0x173FFF3Fu;
      }
  }
}

bool MpuModel::matches(const Region& region, std::uint32_t address) const {
  if ((region.rasr & 1u) == 0) return false;
  const std::uint64_t size = region_size(region.rasr);
  const std::uint64_t base = region.rbar & ~(size - 1);  // the base is aligned to the size
  if (address < base || address - base >= size) return false;
  if (size >= 256) {
    const auto subregion = static_cast<unsigned>((address - base) / (size / 8));
    if (region.rasr & (1u << (8 + subregion))) return false;
  }
  return true;
}

MemoryAttributes MpuModel::default_map(std::uint32_t address) {
  switch (address >> 29) {
    case 0: return normal(CachePolicy::WriteThroughNoWriteAllocate, false, false);  // code
    case 1: return normal(CachePolicy::WriteBackWriteAllocate, false, false);       // SRAM
    case 2: return device(false, true);                                              // peripheral
    case 3: return normal(CachePolicy::WriteBackWriteAllocate, false, false);       // RAM
    case 4: return normal(CachePolicy::WriteThroughNoWriteAllocate, false, false);  // RAM
    case 5: return device(true, true);
    case 6: return device(false, true);
    default:
      if (address < 0xE0100000u) {
        MemoryAttributes ppb = device(true, true);
        ppb.type = MemoryType::StronglyOrdered;
        return ppb;
      }
      return device(false, true);
  }
}

MemoryAttributes MpuModel::attributes(std::uint32_t address, bool privileged,
                                      bool handler_at_negative_priority) const {
  const bool bypass = (ctrl_ & kCtrlEnable) == 0 ||
                      (handler_at_negative_priority && (ctrl_ & kCtrlHfnmiena) == 0) ||
                      address >= 0xE0000000u;
  if (bypass) return default_map(address);

  for (int r = kRegions - 1; r >= 0; --r) {
    const Region& region = regions_[r];
    if (!matches(region, address)) continue;
    const std::uint32_t rasr = region.rasr;
    const std::uint32_t tex = (rasr >> 19) & 7u;
    const bool c = (rasr >> 17) & 1u;
    const bool b = (rasr >> 16) & 1u;
    const bool s = (rasr >> 18) & 1u;
    const bool xn = (rasr >> 28) & 1u;
    MemoryAttributes a{};
    if (tex & 4u) {
      a = normal(policy_of(tex), s, xn);
      a.inner = policy_of((c ? 2u : 0u) | (b ? 1u : 0u));
    } else {
      switch ((tex << 2) | (c ? 2u : 0u) | (b ? 1u : 0u)) {
        case 0b00000: a = device(true, xn); a.type = MemoryType::StronglyOrdered; break;
        case 0b00001: a = device(true, xn); break;
        case 0b00010: a = normal(CachePolicy::WriteThroughNoWriteAllocate, s, xn); break;
        case 0b00011: a = normal(CachePolicy::WriteBackNoWriteAllocate, s, xn); break;
        case 0b00100: a = normal(CachePolicy::NonCacheable, s, xn); break;
        case 0b00111: a = normal(CachePolicy::WriteBackWriteAllocate, s, xn); break;
        case 0b01000: a = device(false, xn); break;
        default:
          a = device(false, xn);  // reserved encodings behave unpredictably; treat as Device
      }
    }
    a.region = r;
    const std::uint32_t ap = (rasr >> 24) & 7u;
    switch (ap) {
      case 0: a.readable = a.writable = false; break;
      case 1: a.readable = a.writable = privileged; break;
      case 2: a.readable = true; a.writable = privileged; break;
      case 3: a.readable = a.writable = true; break;
      case 5: a.readable = privileged; a.writable = false; break;
      default: a.readable = true; a.writable = false; break;
    }
    a.fault = !a.readable;
    return a;
  }

  if (privileged && (ctrl_ & kCtrlPrivdefena) != 0) return default_map(address);
  MemoryAttributes none = default_map(address);
  none.fault = true;
  none.readable = none.writable = false;
  return none;
}

}  // namespace sim
