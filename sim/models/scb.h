// System control block (0xE000ED00..0xE000ED8F) and the core's registers at 0xE000EF00..
// 0xE000EFAB: STIR, the floating-point unit's control, the cache maintenance operations and the
// TCM and AHB control registers.
//
// The caches hold no data here: the model keeps their enables, records every maintenance
// operation in order, and follows whether the data cache can hold dirty or valid lines, so a
// test can tell whether a sequence left the cache off, clean and empty. Differences from the
// silicon: CPUID, cache geometry and feature registers hold the Cortex-M7 r1p1 values; the
// identification registers ID_* read as zero.
#pragma once

#include <bitset>
#include <vector>

#include "core/fields/cm7_regs.h"
#include "models/register_bank.h"

namespace sim {

class ScbModel : public BankModel {
 public:
  static constexpr std::uint32_t kBase = SCB_BASE;
  static constexpr std::uint32_t kSize = 0x90u;
  static constexpr std::uint32_t kHighBase = SCS_BASE + 0xF00u;  // same register map, second range
  static constexpr std::uint32_t kHighSize = 0xB0u;

  static constexpr std::uint32_t kDCacheCcsidr = 0xF01FE019u;  // 4 ways, 256 sets, 32-byte lines
  static constexpr std::uint32_t kICacheCcsidr = 0xF03FE009u;  // 2 ways, 512 sets, 32-byte lines

  enum class CacheOp { ICacheOn, ICacheOff, DCacheOn, DCacheOff, Iciallu, Icimvau, Dcimvac,
                       Dcisw, Dccmvau, Dccmvac, Dccsw, Dccimvac, Dccisw, Bpiall };
  struct CacheEvent {
    Cycles cycle;
    CacheOp op;
    std::uint32_t operand;
  };

  explicit ScbModel(Machine& machine);
  const char* name() const override { return "SCB"; }

  const std::vector<CacheEvent>& cache_events() const { return cache_events_; }
  void clear_cache_events() { cache_events_.clear(); }

  bool icache_enabled() const;
  bool dcache_enabled() const;
  // No line can be dirty: every line was cleaned while the cache was off, or nothing was
  // written since the last clean.
  bool dcache_clean() const { return !dcache_may_be_dirty_; }
  // No line is valid: the whole cache was invalidated while off and nothing allocated since.
  bool dcache_empty() const { return !dcache_may_hold_lines_; }
  std::uint32_t cpacr() const;
  std::uint32_t shcsr_enables() const;

 protected:
  void reading(int index) override;
  void written(int index, std::uint32_t before, std::uint32_t value) override;

 private:
  static constexpr int kDCacheLines = 256 * 4;

  void caches_switched(std::uint32_t before);
  void record(CacheOp op, std::uint32_t operand);
  void set_way(CacheOp op, std::uint32_t operand);

  std::vector<CacheEvent> cache_events_;
  bool dcache_may_be_dirty_ = false;
  bool dcache_may_hold_lines_ = false;
  std::bitset<kDCacheLines> walk_clean_;
  std::bitset<kDCacheLines> walk_invalidate_;
};

}  // namespace sim
