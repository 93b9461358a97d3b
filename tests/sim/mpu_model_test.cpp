// The MPU model decides attributes the way the architecture does: the highest-numbered region
// containing the address wins, disabled subregions fall through, the default map stands behind
// privileged accesses only with PRIVDEFENA, and system space always uses the default map.
#include "core/cm7.h"
#include "support/board_fixture.h"

namespace {

using sim::CachePolicy;
using sim::MemoryType;

// region() selects the region through RBAR's region field before writing RASR, so RASR lands on
// that region; mpu() reads the model's decisions behind those registers.
class MpuModelTest : public board_fixture::BoardTest {
 protected:
  const sim::MpuModel& mpu() { return core().mpu; }
  static void region(std::uint32_t number, std::uint32_t base, std::uint32_t rasr) {
    MPU->RBAR = ARM_MPU_RBAR(number, base);
    MPU->RASR = rasr;
  }
};

// Worked numbers: 0x80FFFFFF lies in regions 0 and 1, so 1 wins; 0x81000000 also lies in 2, which
// wins; 0x82000000 is past region 1's 32 MB and falls to 0. Region 3's eight 32 KB subregions end
// with a disabled one from 0x20238000, which falls through to the privileged default map. A user
// access to region 3 faults on its privileged-only access; 0x400FC000 has no region, so only
// privileged access gets the default Device map, and system space at 0xE000ED00 uses the default
// map even for user access.
TEST_F(MpuModelTest, RegionRulesAtBoundaries) {
  // 0: 1 GB Device from 0x80000000; 1: 32 MB write-back inside it; 2: its upper 16 MB
  // write-through; 3: 256 KB with its last eighth disabled.
  region(0, 0x80000000u, ARM_MPU_RASR(0, ARM_MPU_AP_FULL, 2, 0, 0, 0, 0, ARM_MPU_REGION_SIZE_1GB));
  region(1, 0x80000000u, ARM_MPU_RASR(0, ARM_MPU_AP_FULL, 0, 0, 1, 1, 0, ARM_MPU_REGION_SIZE_32MB));
  region(2, 0x81000000u, ARM_MPU_RASR(0, ARM_MPU_AP_FULL, 0, 0, 1, 0, 0, ARM_MPU_REGION_SIZE_16MB));
  // The first argument sets execute-never, and AP_PRO allows privileged reads only.
  region(3, 0x20200000u, ARM_MPU_RASR(1, ARM_MPU_AP_PRO, 0, 0, 1, 1, 0x80, ARM_MPU_REGION_SIZE_256KB));
  ARM_MPU_Enable(MPU_CTRL_PRIVDEFENA_Msk);

  struct Case {
    std::uint32_t address;
    bool privileged;
    int region;
    MemoryType type;
    CachePolicy policy;
    bool fault;
  };
  const Case cases[] = {
      {0x80FFFFFFu, true, 1, MemoryType::Normal, CachePolicy::WriteBackNoWriteAllocate, false},
      {0x81000000u, true, 2, MemoryType::Normal, CachePolicy::WriteThroughNoWriteAllocate, false},
      {0x81FFFFFFu, true, 2, MemoryType::Normal, CachePolicy::WriteThroughNoWriteAllocate, false},
      {0x82000000u, true, 0, MemoryType::Device, CachePolicy::NonCacheable, false},
      {0xBFFFFFFFu, true, 0, MemoryType::Device, CachePolicy::NonCacheable, false},
      {0x20237FFFu, true, 3, MemoryType::Normal, CachePolicy::WriteBackNoWriteAllocate, false},
      {0x20238000u, true, -1, MemoryType::Normal, CachePolicy::WriteBackWriteAllocate, false},
      {0x20200000u, false, 3, MemoryType::Normal, CachePolicy::WriteBackNoWriteAllocate, true},
      {0x400FC000u, true, -1, MemoryType::Device, CachePolicy::NonCacheable, false},
      {0x400FC000u, false, -1, MemoryType::Device, CachePolicy::NonCacheable, true},
      {0xE000ED00u, false, -1, MemoryType::StronglyOrdered, CachePolicy::NonCacheable, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << c.address << (c.privileged ? " privileged" : " user"));
    const sim::MemoryAttributes a = mpu().attributes(c.address, c.privileged);
    EXPECT_EQ(a.region, c.region);
    EXPECT_EQ(a.type, c.type);
    EXPECT_EQ(a.inner, c.policy);
    EXPECT_EQ(a.fault, c.fault);
  }
  EXPECT_TRUE(mpu().attributes(0x20200000u, true).execute_never);
  EXPECT_FALSE(mpu().attributes(0x20200000u, true).writable);  // privileged read-only
}

TEST_F(MpuModelTest, DefaultMapWhenOffOrBypassedAndNoneWithoutPrivdefena) {
  region(0, 0x60000000u, ARM_MPU_RASR(0, ARM_MPU_AP_FULL, 2, 0, 0, 0, 0, ARM_MPU_REGION_SIZE_512MB));
  // With the MPU off the enabled region is ignored and the default map answers.
  EXPECT_EQ(mpu().attributes(0x60000000u, true).region, -1);  // MPU still off

  ARM_MPU_Enable(0);
  EXPECT_EQ(mpu().attributes(0x60000000u, true).type, MemoryType::Device);
  // Enabled without PRIVDEFENA, an address outside every region faults even when privileged.
  EXPECT_TRUE(mpu().attributes(0x20000000u, true).fault);  // no region, no background map
  EXPECT_FALSE(mpu().attributes(0x60000000u, true, true).fault);
  // With the third argument set the regions are bypassed and the default map answers without
  // fault.
  EXPECT_EQ(mpu().attributes(0x60000000u, true, true).region, -1);  // HardFault with HFNMIENA 0

  ARM_MPU_Disable();
  EXPECT_EQ(MPU->CTRL & MPU_CTRL_ENABLE_Msk, 0u);
  // Once disabled, the default map answers user accesses too.
  EXPECT_EQ(mpu().attributes(0x20000000u, false).region, -1);
}

TEST_F(MpuModelTest, RegisterViewThroughRnrAndAliases) {
  // The model reports 16 regions.
  EXPECT_EQ((MPU->TYPE & MPU_TYPE_DREGION_Msk) >> MPU_TYPE_DREGION_Pos, 16u);
  // An RBAR write carrying a valid region number also sets RNR, so the RASR alias write that
  // follows goes to region 9.
  MPU->RBAR = ARM_MPU_RBAR(9, 0x81000000u);
  MPU->RASR_A2 = 0x0302002Fu;
  EXPECT_EQ(MPU->RNR, 9u);
  // Reading RBAR through an alias returns the base with the region selected by RNR in its low
  // bits.
  EXPECT_EQ(MPU->RBAR_A3, 0x81000009u);
  EXPECT_EQ(MPU->RASR, 0x0302002Fu);
  MPU->RNR = 2;
  // Region 2 was never written in this test, so its RASR reads 0.
  EXPECT_EQ(MPU->RASR, 0u);
  EXPECT_EQ(core().mpu.rasr(9), 0x0302002Fu);
}

}  // namespace
