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

#include "register_model.h"

namespace sim {

class ScbModel : public RegisterModel {
 public:
  static constexpr std::uint32_t kBase = 0xE000ED00u;
  static constexpr std::uint32_t kSize = 0x90u;
  static constexpr std::uint32_t kHighBase = 0xE000EF00u;  // same register map, second range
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

  using RegisterModel::RegisterModel;
  const char* name() const override { return "SCB"; }
  std::uint32_t read(std::uint32_t offset, unsigned width) override;
  void write(std::uint32_t offset, unsigned width, std::uint32_t value) override;

  const std::vector<CacheEvent>& cache_events() const { return cache_events_; }
  void clear_cache_events() { cache_events_.clear(); }

  bool icache_enabled() const { return (ccr_ & kCcrIc) != 0; }
  bool dcache_enabled() const { return (ccr_ & kCcrDc) != 0; }
  // No line can be dirty: every line was cleaned while the cache was off, or nothing was
  // written since the last clean.
  bool dcache_clean() const { return !dcache_may_be_dirty_; }
  // No line is valid: the whole cache was invalidated while off and nothing allocated since.
  bool dcache_empty() const { return !dcache_may_hold_lines_; }
  std::uint32_t cpacr() const { return cpacr_; }
  std::uint32_t shcsr_enables() const { return shcsr_ & kShcsrEnables; }

 private:
  static constexpr std::uint32_t kCcrDc = 1u << 16;
  static constexpr std::uint32_t kCcrIc = 1u << 17;
  static constexpr std::uint32_t kShcsrEnables = 7u << 16;
  static constexpr int kDCacheLines = 256 * 4;

  std::uint32_t icsr();
  std::uint32_t shcsr();
  void write_ccr(std::uint32_t value);
  void write_icsr(std::uint32_t value);
  void record(CacheOp op, std::uint32_t operand);
  void set_way(CacheOp op, std::uint32_t operand);

  std::uint32_t scr_ = 0;
  std::uint32_t ccr_ = 0x00040200u;  // branch prediction on, 8-byte stack alignment
  std::uint32_t shcsr_ = 0;
  std::uint32_t cfsr_ = 0, hfsr_ = 0, dfsr_ = 0, mmfar_ = 0, bfar_ = 0, afsr_ = 0;
  std::uint32_t csselr_ = 0;
  std::uint32_t cpacr_ = 0;
  std::uint32_t fpccr_ = 0xC0000000u, fpcar_ = 0, fpdscr_ = 0;
  std::uint32_t itcmcr_ = 0, dtcmcr_ = 0, ahbpcr_ = 0, cacr_ = 0, ahbscr_ = 0, abfsr_ = 0;

  std::vector<CacheEvent> cache_events_;
  bool dcache_may_be_dirty_ = false;
  bool dcache_may_hold_lines_ = false;
  std::bitset<kDCacheLines> walk_clean_;
  std::bitset<kDCacheLines> walk_invalidate_;
};

}  // namespace sim
