/*
 * Keeps the sixteen MPU regions outside the register bank and works out the attributes of any
 * address from them. RBAR, RASR and their aliases store nothing in the bank. `written` copies each
 * write into the region RNR selects; an RBAR write with VALID first moves RNR to the region it
 * names. `value_of` reads the region back from `regions_`. `attributes` first decides whether the
 * regions are bypassed in favour of the default map. Otherwise it takes the highest-numbered
 * matching region, decodes its TEX, C, B and S into type and cache policy and its AP into rights,
 * and falls back to the default map or a fault when no region matches.
 */
#include "models/mpu.h"

namespace sim {

namespace {

// Only these CTRL bits can be changed by software; the bank holds every other bit at 0.
constexpr std::uint32_t kCtrlBits = MPU_CTRL_ENABLE_Msk | MPU_CTRL_HFNMIENA_Msk | MPU_CTRL_PRIVDEFENA_Msk;
// Only these RASR fields survive a write; any other bits written to RASR or an alias are dropped.
constexpr std::uint32_t kRasrBits = MPU_RASR_XN_Msk | MPU_RASR_AP_Msk | MPU_RASR_TEX_Msk | MPU_RASR_S_Msk |
                                    MPU_RASR_C_Msk | MPU_RASR_B_Msk | MPU_RASR_SRD_Msk | MPU_RASR_SIZE_Msk |
                                    MPU_RASR_ENABLE_Msk;
// As RNR's writable mask, this keeps RNR between 0 and kRegions - 1, so `regions_[RNR]` stays in
// range: writing 17 to RNR leaves 1.
constexpr std::uint32_t kRegionNumber = MpuModel::kRegions - 1;  // the bits of RNR that select a region

// RBAR, RASR and their three aliases all reach the region RNR selects.
constexpr auto kRegisters = register_table({
    {"TYPE", 0x00, static_cast<std::uint32_t>(MpuModel::kRegions) << MPU_TYPE_DREGION_Pos, 0},
    {"CTRL", 0x04, 0, kCtrlBits},
    {"RNR", 0x08, 0, kRegionNumber},
    {"RBAR", 0x0C, 0, 0},
    {"RASR", 0x10, 0, 0},
    {"RBAR_A1", 0x14, 0, 0},
    {"RASR_A1", 0x18, 0, 0},
    {"RBAR_A2", 0x1C, 0, 0},
    {"RASR_A2", 0x20, 0, 0},
    {"RBAR_A3", 0x24, 0, 0},
    {"RASR_A3", 0x28, 0, 0},
});
// A register's index in the bank, by its name.
consteval int reg(std::string_view name) { return index_of(kRegisters, name); }
// `is_rbar` and `value_of` rely on this layout: every RBAR sits at an even distance from RBAR and
// every RASR at an odd one.
static_assert(reg("RASR_A3") == reg("RBAR") + 7);  // RBAR and RASR alternate

// `address >> 29` picks one of the eight slices: 0x60000000 >> 29 is 3.
constexpr unsigned kDefaultRegionBits = 29;  // the default map's eight regions of 512 MB

// Only meaningful for indices from RBAR up: RBAR and its aliases give 0, 2, 4 and 6, and the RASRs
// give odd distances.
bool is_rbar(int index) { return (index - reg("RBAR")) % 2 == 0; }

// A SIZE field of N means 2^(N+1) bytes: N = 4 gives 32, and N = 31 gives 4 GB, which is why the
// result is 64-bit.
std::uint64_t region_size(std::uint32_t rasr) { return std::uint64_t{1} << (field(rasr, MPU_RASR_SIZE_Msk) + 1); }

// Decodes the two-bit cache policy that TEX[1:0] gives for outer and C:B gives for inner when
// TEX[2] is set.
CachePolicy policy_of(std::uint32_t bits) {
  switch (bits & 3u) {
    case 0: return CachePolicy::NonCacheable;
    case 1: return CachePolicy::WriteBackWriteAllocate;
    case 2: return CachePolicy::WriteThroughNoWriteAllocate;
    default: return CachePolicy::WriteBackNoWriteAllocate;
  }
}

// Both builders grant read and write, no fault and region kDefaultMap; `attributes` overrides
// these for a matched region.
MemoryAttributes normal(CachePolicy policy, bool shareable, bool xn) {
  return MemoryAttributes{false, MemoryAttributes::kDefaultMap, MemoryType::Normal, policy, policy,
                          shareable, xn, true, true};
}

MemoryAttributes device(bool shareable, bool xn) {
  return MemoryAttributes{false, MemoryAttributes::kDefaultMap, MemoryType::Device, CachePolicy::NonCacheable,
                          CachePolicy::NonCacheable, shareable, xn, true, true};
}

}  // namespace

MpuModel::MpuModel(Machine& machine) : BankModel(machine, kRegisters) {}

std::uint32_t MpuModel::ctrl() const { return bank_[reg("CTRL")]; }

std::uint32_t MpuModel::value_of(int index) const {
  if (index < reg("RBAR")) return bank_[index];
  const std::uint32_t rnr = bank_[reg("RNR")];
  // RBAR reads back with the current region number in its low bits: base 0x20000000 in region 2
  // reads 0x20000002.
  return is_rbar(index) ? regions_[rnr].rbar | rnr : regions_[rnr].rasr;
}

void MpuModel::written(int index, std::uint32_t, std::uint32_t value) {
  // TYPE, CTRL and RNR are handled by the bank's masks alone.
  if (index < reg("RBAR")) return;
  if (is_rbar(index)) {
    if (value & MPU_RBAR_VALID_Msk) bank_[reg("RNR")] = value & MPU_RBAR_REGION_Msk;  // VALID selects the region
    // RNR is updated before the region is chosen, so an RBAR write with VALID both selects and
    // programs that region in one access.
    regions_[bank_[reg("RNR")]].rbar = value & MPU_RBAR_ADDR_Msk;
  } else {
    regions_[bank_[reg("RNR")]].rasr = value & kRasrBits;
  }
}

bool MpuModel::matches(const Region& region, std::uint32_t address) const {
  if ((region.rasr & MPU_RASR_ENABLE_Msk) == 0) return false;
  // For example, a 4 KB region (SIZE 11) with RBAR 0x20001800 gets base 0x20001000.
  const std::uint64_t size = region_size(region.rasr);
  const std::uint64_t base = region.rbar & ~(size - 1);  // the base is aligned to the size
  // The test is written as a difference so that a region ending at the top of the 32-bit space
  // still matches.
  if (address < base || address - base >= size) return false;
  // Regions under 256 bytes have no subregions. In a 256-byte region each eighth is 32 bytes, so
  // offset 0x45 falls in subregion 2 and is excluded when SRD bit 2 is set.
  if (size >= 256) {
    const auto subregion = static_cast<unsigned>((address - base) / (size / 8));
    if (field(region.rasr, MPU_RASR_SRD_Msk) & (1u << subregion)) return false;
  }
  return true;
}

MemoryAttributes MpuModel::default_map(std::uint32_t address) {
  switch (address >> kDefaultRegionBits) {
    case 0: return normal(CachePolicy::WriteThroughNoWriteAllocate, false, false);  // code
    case 1: return normal(CachePolicy::WriteBackWriteAllocate, false, false);       // SRAM
    case 2: return device(false, true);                                              // peripheral
    case 3: return normal(CachePolicy::WriteBackWriteAllocate, false, false);       // RAM
    case 4: return normal(CachePolicy::WriteThroughNoWriteAllocate, false, false);  // RAM
    case 5: return device(true, true);
    case 6: return device(false, true);
    default:
      // In system space, up to 0xE00FFFFF is the private peripheral bus, which is strongly
      // ordered; the rest is non-shareable device.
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
  const std::uint32_t ctrl = bank_[reg("CTRL")];
  // The regions are not consulted when the MPU is off, when a negative-priority handler runs while
  // HFNMIENA is 0, or for any address in system space.
  const bool bypass = (ctrl & MPU_CTRL_ENABLE_Msk) == 0 ||
                      (handler_at_negative_priority && (ctrl & MPU_CTRL_HFNMIENA_Msk) == 0) ||
                      address >= 0xE0000000u;
  if (bypass) return default_map(address);

  // Counting down means the highest-numbered matching region decides where regions overlap.
  for (std::size_t r = kRegions; r-- != 0;) {
    const Region& region = regions_[r];
    if (!matches(region, address)) continue;
    const std::uint32_t rasr = region.rasr;
    const std::uint32_t tex = field(rasr, MPU_RASR_TEX_Msk);
    const bool c = (rasr & MPU_RASR_C_Msk) != 0;
    const bool b = (rasr & MPU_RASR_B_Msk) != 0;
    const bool s = (rasr & MPU_RASR_S_Msk) != 0;
    const bool xn = (rasr & MPU_RASR_XN_Msk) != 0;
    MemoryAttributes a{};
    // With TEX[2] set the memory is normal, TEX[1:0] gives the outer policy and C:B the inner. For
    // example, TEX 0b101 with C = 0 and B = 1 gives write-back write-allocate for both.
    if (tex & 4u) {
      a = normal(policy_of(tex), s, xn);
      a.inner = policy_of((c ? 2u : 0u) | (b ? 1u : 0u));
    } else {
      // Otherwise TEX:C:B selects a fixed type; the strongly ordered and device encodings ignore
      // S.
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
    a.region = static_cast<int>(r);
    const std::uint32_t ap = field(rasr, MPU_RASR_AP_Msk);
    // AP 1 grants access to privileged code only, 2 makes unprivileged access read-only, and 5
    // gives privileged read-only with no unprivileged access. AP 4, 6 and 7 all fall to read-only
    // for both.
    switch (ap) {
      case 0: a.readable = a.writable = false; break;
      case 1: a.readable = a.writable = privileged; break;
      case 2: a.readable = true; a.writable = privileged; break;
      case 3: a.readable = a.writable = true; break;
      case 5: a.readable = privileged; a.writable = false; break;
      default: a.readable = true; a.writable = false; break;
    }
    // `fault` reflects only a denied read; a denied write shows only in `writable`.
    a.fault = !a.readable;
    return a;
  }

  // When no region matches, privileged code with PRIVDEFENA set gets the default map. Any other
  // access faults with no rights, yet keeps the default map's type and policy.
  if (privileged && (ctrl & MPU_CTRL_PRIVDEFENA_Msk) != 0) return default_map(address);
  MemoryAttributes none = default_map(address);
  none.fault = true;
  none.readable = none.writable = false;
  return none;
}

}  // namespace sim
