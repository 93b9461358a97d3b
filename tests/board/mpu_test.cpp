// BOARD_ConfigMPU: the nine regions, the attributes they give the board's memories, and the
// order of cache maintenance around the MPU's reprogramming.
#include "board/board.h"
#include "device/rt1052.h"
#include "support/board_fixture.h"

namespace {

using sim::CachePolicy;
using sim::MemoryType;
using Op = sim::ScbModel::CacheOp;

// Gives access to the modelled MPU and SCB for the BOARD_ConfigMPU tests.
class MpuTest : public board_fixture::BoardTest {
 protected:
  const sim::MpuModel& mpu() { return board.core().mpu; }
  sim::ScbModel& scb() { return board.core().scb; }

  // The cache operations in order, each run of set/way operations folded into one entry.
  std::vector<Op> cache_ops() {
    std::vector<Op> ops;
    for (const auto& e : scb().cache_events()) {
      // A set/way clean or invalidate logs one event per set and way. Only consecutive events of
      // the same kind collapse, so N Dccisw followed by M Dcisw become {Dccisw, Dcisw}. Other
      // operations are never merged.
      if ((e.op == Op::Dcisw || e.op == Op::Dccisw) && !ops.empty() && ops.back() == e.op) continue;
      ops.push_back(e.op);
    }
    return ops;
  }
};

// Compares RBAR and RASR exactly for regions 0 to 8, then checks that every region above them is
// disabled.
TEST_F(MpuTest, NineRegions) {
  const struct {
    std::uint32_t base, rasr;
  } regions[] = {
      {0xC0000000u, 0x03100039u}, {0x80000000u, 0x0310003Bu}, {0x60000000u, 0x03030039u},
      {0x00000000u, 0x0310003Bu}, {0x00000000u, 0x03030021u}, {0x20000000u, 0x03030021u},
      {0x20200000u, 0x03030023u}, {0x80000000u, 0x03030031u}, {0x81000000u, 0x0302002Fu},
  };
  BOARD_ConfigMPU();
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(mpu().rbar(i), regions[i].base);
    EXPECT_EQ(mpu().rasr(i), regions[i].rasr);
  }
  for (int i = 9; i < sim::MpuModel::kRegions; ++i) EXPECT_EQ(mpu().rasr(i), 0u);
  // Exactly ENABLE and PRIVDEFENA must be set, with no other CTRL bit.
  EXPECT_EQ(MPU->CTRL, MPU_CTRL_ENABLE_Msk | MPU_CTRL_PRIVDEFENA_Msk);
  EXPECT_EQ(scb().shcsr_enables(), SCB_SHCSR_MEMFAULTENA_Msk);
  EXPECT_TRUE(scb().icache_enabled());
  EXPECT_TRUE(scb().dcache_enabled());
}

// Address pairs sit at the last byte inside a region and the first byte past it. Where regions
// overlap, the highest-numbered one applies: 0x81000000 lies in regions 1 and 8 and gets 8, and
// 0x00020000 falls back to region 3.
TEST_F(MpuTest, AttributesAtTheRegionBoundaries) {
  constexpr int kDefault = sim::MemoryAttributes::kDefaultMap;
  constexpr auto kWb = CachePolicy::WriteBackNoWriteAllocate;
  constexpr auto kWt = CachePolicy::WriteThroughNoWriteAllocate;
  constexpr auto kNone = CachePolicy::NonCacheable;
  const struct {
    std::uint32_t address;
    int region;
    MemoryType type;
    CachePolicy policy;
  } cases[] = {
      {0x0001FFFFu, 4, MemoryType::Normal, kWb},  {0x00020000u, 3, MemoryType::Device, kNone},
      {0x2001FFFFu, 5, MemoryType::Normal, kWb},  {0x20020000u, 3, MemoryType::Device, kNone},
      {0x2023FFFFu, 6, MemoryType::Normal, kWb},  {0x20240000u, 3, MemoryType::Device, kNone},
      {0x400FC000u, kDefault, MemoryType::Device, kNone},
      {0x60000000u, 2, MemoryType::Normal, kWb},  {0x80FFFFFFu, 7, MemoryType::Normal, kWb},
      {0x81000000u, 8, MemoryType::Normal, kWt},  {0x81FFFFFFu, 8, MemoryType::Normal, kWt},
      {0x82000000u, 1, MemoryType::Device, kNone}, {0xC0000000u, 0, MemoryType::Device, kNone},
      {0xE000ED00u, kDefault, MemoryType::StronglyOrdered, kNone},
  };
  BOARD_ConfigMPU();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.address);
    // The second argument is true for privileged accesses, in contrast with the unprivileged query
    // at the end of the test.
    const sim::MemoryAttributes a = mpu().attributes(c.address, true);
    EXPECT_FALSE(a.fault);
    EXPECT_EQ(a.region, c.region);
    EXPECT_EQ(a.type, c.type);
    EXPECT_EQ(a.inner, c.policy);
    // Only the board's own regions are checked for shareability, not the default map.
    if (c.region != kDefault) {
      EXPECT_FALSE(a.shareable);  // a shareable region would stay out of the data cache
    }
  }
  // Peripherals are reachable only through the privileged background map.
  EXPECT_TRUE(mpu().attributes(0x400FC000u, false).fault);
}

// Both caches are switched on first, so the call has to clean and disable them before changing the
// regions.
TEST_F(MpuTest, CachesAreCleanedOffBeforeTheRegionsChangeAndInvalidatedOnAfter) {
  SCB_EnableICache();
  SCB_EnableDCache();
  scb().clear_cache_events();
  clear_log();

  BOARD_ConfigMPU();

  EXPECT_EQ(cache_ops(), (std::vector<Op>{Op::ICacheOff, Op::Iciallu, Op::DCacheOff, Op::Dccisw, Op::Dcisw,
                                          Op::DCacheOn, Op::Iciallu, Op::ICacheOn}));
  // The regions are written while the MPU is off, between the clean and the invalidate.
  const std::uint32_t ctrl = hw::address_of(&MPU->CTRL), rbar = hw::address_of(&MPU->RBAR);
  // The last DCCISW access marks the end of the clean, and the search for the MPU disable starts
  // there.
  std::size_t last_clean = 0;
  for (std::size_t i = 0; i < log().size(); ++i) {
    if (log()[i].address == hw::address_of(&SCB->DCCISW)) last_clean = i;
  }
  const std::size_t disable = find(sim::Op::Write, ctrl, last_clean);
  const std::size_t first_region = find(sim::Op::Write, rbar, disable);
  const std::size_t enable = find(sim::Op::Write, ctrl, first_region);
  const std::size_t first_invalidate = find(sim::Op::Write, hw::address_of(&SCB->DCISW), enable);
  EXPECT_LT(first_region, enable);
  EXPECT_LT(enable, first_invalidate);
  // An index below log().size() means that a DCISW write was actually found.
  EXPECT_LT(first_invalidate, log().size());
  EXPECT_EQ(log()[enable].value, MPU_CTRL_ENABLE_Msk | MPU_CTRL_PRIVDEFENA_Msk);
  EXPECT_TRUE(scb().dcache_enabled());
}

TEST_F(MpuTest, CachesFoundOffAreOnlyInvalidatedAndSwitchedOn) {
  // A fresh board has both caches off, so nothing is cleaned and the sequence begins with the
  // invalidate.
  BOARD_ConfigMPU();
  EXPECT_EQ(cache_ops(), (std::vector<Op>{Op::Dcisw, Op::DCacheOn, Op::Iciallu, Op::ICacheOn}));

  // A second call finds both caches on and ends in the same state.
  scb().clear_cache_events();
  // A second call must start by disabling the I-cache and leave the same MPU and cache state as
  // the first.
  BOARD_ConfigMPU();
  EXPECT_EQ(cache_ops().front(), Op::ICacheOff);
  EXPECT_EQ(MPU->CTRL, MPU_CTRL_ENABLE_Msk | MPU_CTRL_PRIVDEFENA_Msk);
  EXPECT_EQ(mpu().rasr(8), 0x0302002Fu);
  EXPECT_TRUE(scb().icache_enabled() && scb().dcache_enabled());
}

}  // namespace
