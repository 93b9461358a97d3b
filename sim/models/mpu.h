// Memory protection unit (0xE000ED90): 16 regions with RBAR/RASR and their aliases, and the
// effective attributes of any address by the architecture's rules (the highest-numbered
// matching region decides, subregions can be disabled, PRIVDEFENA puts the default memory map
// behind privileged accesses, system space always uses the default map). The model answers
// questions about attributes; it does not police the firmware's own memory accesses.
#pragma once

#include <array>
#include <cstddef>

#include "core/fields/cm7_regs.h"
#include "models/register_bank.h"

namespace sim {

enum class MemoryType { StronglyOrdered, Device, Normal };
enum class CachePolicy { NonCacheable, WriteBackWriteAllocate, WriteThroughNoWriteAllocate, WriteBackNoWriteAllocate };

struct MemoryAttributes {
  static constexpr int kDefaultMap = -1;  // no region decided: the default memory map
  bool fault;  // the access raises a MemManage fault
  int region;
  MemoryType type;
  CachePolicy inner;
  CachePolicy outer;
  bool shareable;
  bool execute_never;
  bool readable;
  bool writable;
};

class MpuModel : public BankModel {
 public:
  static constexpr std::uint32_t kBase = MPU_BASE;
  static constexpr std::uint32_t kSize = 0x2Cu;
  static constexpr int kRegions = 16;

  explicit MpuModel(Machine& machine);
  const char* name() const override { return "MPU"; }

  std::uint32_t ctrl() const;
  std::uint32_t rbar(int region) const { return regions_[static_cast<std::size_t>(region)].rbar; }
  std::uint32_t rasr(int region) const { return regions_[static_cast<std::size_t>(region)].rasr; }

  // `handler_at_negative_priority`: HardFault, NMI or FAULTMASK raised, where HFNMIENA = 0
  // bypasses the MPU.
  MemoryAttributes attributes(std::uint32_t address, bool privileged,
                              bool handler_at_negative_priority = false) const;

 protected:
  std::uint32_t value_of(int index) const override;
  void written(int index, std::uint32_t before, std::uint32_t value) override;

 private:
  struct Region {
    std::uint32_t rbar = 0;  // base address bits only
    std::uint32_t rasr = 0;
  };
  bool matches(const Region& region, std::uint32_t address) const;
  static MemoryAttributes default_map(std::uint32_t address);

  std::array<Region, kRegions> regions_{};
};

}  // namespace sim
