// The core support functions issue the exact register and barrier sequences the bring-up and
// start-up code rely on, and leave the caches and the MPU in the states they promise.
#include <string>
#include <vector>

#include "core/cm7.h"
#include "support/board_fixture.h"

namespace {

// These are the two set/way registers. trace folds each run of writes to either one into a single
// line.
constexpr std::uint32_t kDcisw = 0xE000EF60u, kDccisw = 0xE000EF74u;

class SequenceTest : public board_fixture::BoardTest {
 protected:
  // The log as text: "DSB", "ISB", "R <address>", "W <address>=<value>"; set/way writes are
  // folded into one line with their count.
  std::vector<std::string> trace() {
    std::vector<std::string> lines;
    for (const sim::Access& a : machine().log().entries()) {
      std::string line;
      switch (a.op) {
        case sim::Op::Dsb: line = "DSB"; break;
        case sim::Op::Isb: line = "ISB"; break;
        case sim::Op::Dmb: line = "DMB"; break;
        case sim::Op::Read: line = "R " + sim::hex32(a.address); break;
        case sim::Op::Write:
          if (a.address == kDcisw || a.address == kDccisw) {
            line = std::string(a.address == kDcisw ? "DCISW" : "DCCISW") + " walk";
            // Consecutive writes to the same walk register collapse into one line. So 1024
            // invalidate writes show as one "DCISW walk", and a DSB between two walks keeps them
            // apart.
            if (!lines.empty() && lines.back() == line) continue;
          } else {
            line = "W " + sim::hex32(a.address) + "=" + sim::hex32(a.value);
          }
          break;
      }
      lines.push_back(line);
    }
    // Clearing the log makes each call return only what happened since the previous call. For that
    // reason walk_operands, which does not clear, must be called before trace, as at 731 and 743.
    machine().log().clear();
    return lines;
  }

  // Operands of the last set/way walk, in the order written.
  std::vector<std::uint32_t> walk_operands(std::uint32_t address) {
    std::vector<std::uint32_t> operands;
    for (const sim::Access& a : machine().log().entries()) {
      if (a.op == sim::Op::Write && a.address == address) operands.push_back(a.value);
    }
    return operands;
  }
  const sim::ScbModel& scb() { return core().scb; }
};

TEST_F(SequenceTest, InstructionCacheOnAndOff) {
  SCB_EnableICache();
  // The instruction cache is invalidated before CCR is changed, and each step is fenced by DSB and
  // ISB.
  EXPECT_EQ(trace(), (std::vector<std::string>{"DSB", "ISB", "W 0xE000EF50=0x00000000", "DSB", "ISB",
                                                "R 0xE000ED14", "W 0xE000ED14=0x00060200", "DSB", "ISB"}));
  EXPECT_TRUE(scb().icache_enabled());

  SCB_DisableICache();
  EXPECT_EQ(trace(), (std::vector<std::string>{"DSB", "ISB", "R 0xE000ED14", "W 0xE000ED14=0x00040200",
                                                "W 0xE000EF50=0x00000000", "DSB", "ISB"}));
  EXPECT_FALSE(scb().icache_enabled());
}

TEST_F(SequenceTest, DataCacheWalksEveryLineHighestSetAndWayFirst) {
  SCB_EnableDCache();
  const auto invalidate = walk_operands(kDcisw);
  EXPECT_EQ(trace(), (std::vector<std::string>{"W 0xE000ED84=0x00000000", "DSB", "R 0xE000ED80", "DCISW walk",
                                                "DSB", "R 0xE000ED14", "W 0xE000ED14=0x00050200", "DSB", "ISB"}));
  ASSERT_EQ(invalidate.size(), 1024u);
  // Worked walk: the set index sits from bit 5 and the way from bit 30. The first four operands
  // are set 255 with ways 3 down to 0, and operand 4 is set 254 with way 3. That gives 256 sets ×
  // 4 ways = 1024 operands, ending at set 0, way 0, which is 0.
  EXPECT_EQ(invalidate.front(), (255u << 5) | (3u << 30));
  EXPECT_EQ(invalidate[1], (255u << 5) | (2u << 30));
  EXPECT_EQ(invalidate[4], (254u << 5) | (3u << 30));
  EXPECT_EQ(invalidate.back(), 0u);
  EXPECT_TRUE(scb().dcache_enabled());
  EXPECT_FALSE(scb().dcache_clean());  // once on, lines may be dirty

  SCB_DisableDCache();
  const auto clean = walk_operands(kDccisw);
  // CCR is cleared before the clean walk, so no line is allocated again while the walk writes the
  // cache back.
  EXPECT_EQ(trace(), (std::vector<std::string>{"W 0xE000ED84=0x00000000", "DSB", "R 0xE000ED14",
                                                "W 0xE000ED14=0x00040200", "DSB", "R 0xE000ED80", "DCCISW walk",
                                                "DSB", "ISB"}));
  EXPECT_EQ(clean, invalidate);
  EXPECT_FALSE(scb().dcache_enabled());
  EXPECT_TRUE(scb().dcache_clean());
  EXPECT_TRUE(scb().dcache_empty());
}

TEST_F(SequenceTest, InvalidatingAPossiblyDirtyDataCacheIsAFault) {
  SCB_EnableDCache();
  // Clearing the enable bit directly skips the clean walk, so the model still holds possibly dirty
  // lines when DCISW is written.
  SCB->CCR &= ~SCB_CCR_DC_Msk;  // switched off without the clean
  EXPECT_EXIT(SCB->DCISW = 0u, ::testing::ExitedWithCode(sim::kExitFault),
              "DCISW invalidates a data-cache line that may hold data not yet written back");
}

TEST_F(SequenceTest, MpuDisableAndEnable) {
  SCB->SHCSR = SCB_SHCSR_MEMFAULTENA_Msk;
  MPU->CTRL = MPU_CTRL_ENABLE_Msk | MPU_CTRL_HFNMIENA_Msk;
  // The log is cleared after setting up an enabled MPU and fault, so the traces show only the
  // calls under test.
  machine().log().clear();

  ARM_MPU_Disable();
  // CTRL is rewritten with ENABLE cleared and HFNMIENA kept, which gives 0x2.
  EXPECT_EQ(trace(), (std::vector<std::string>{"DSB", "ISB", "R 0xE000ED24", "W 0xE000ED24=0x00000000",
                                                "R 0xE000ED94", "W 0xE000ED94=0x00000002"}));
  ARM_MPU_Enable(MPU_CTRL_PRIVDEFENA_Msk);
  // Enable writes CTRL without reading it (PRIVDEFENA | ENABLE = 0x5), then sets MEMFAULTENA in
  // SHCSR again.
  EXPECT_EQ(trace(), (std::vector<std::string>{"DSB", "ISB", "W 0xE000ED94=0x00000005", "R 0xE000ED24",
                                                "W 0xE000ED24=0x00010000"}));
  EXPECT_EQ(scb().shcsr_enables(), SCB_SHCSR_MEMFAULTENA_Msk);
}

TEST_F(SequenceTest, RegionEncodings) {
  struct Case {
    std::uint32_t region, base, rbar;
    std::uint32_t tex, c, b, size, rasr;
  };
  const Case cases[] = {
      {0, 0xC0000000u, 0xC0000010u, 2, 0, 0, ARM_MPU_REGION_SIZE_512MB, 0x03100039u},
      {1, 0x80000000u, 0x80000011u, 2, 0, 0, ARM_MPU_REGION_SIZE_1GB, 0x0310003Bu},
      {2, 0x60000000u, 0x60000012u, 0, 1, 1, ARM_MPU_REGION_SIZE_512MB, 0x03030039u},
      {4, 0x00000000u, 0x00000014u, 0, 1, 1, ARM_MPU_REGION_SIZE_128KB, 0x03030021u},
      {6, 0x20200000u, 0x20200016u, 0, 1, 1, ARM_MPU_REGION_SIZE_256KB, 0x03030023u},
      {7, 0x80000000u, 0x80000017u, 0, 1, 1, ARM_MPU_REGION_SIZE_32MB, 0x03030031u},
      {8, 0x81000000u, 0x81000018u, 0, 1, 0, ARM_MPU_REGION_SIZE_16MB, 0x0302002Fu},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.region);
    // RBAR is base | 0x10 (the valid bit) | region. For example, region 1 at 0x80000000 gives
    // 0x80000011.
    EXPECT_EQ(ARM_MPU_RBAR(c.region, c.base), c.rbar);
    // RASR for 512 MB with TEX 2: the size field is 0x1C << 1 | enable = 0x39, AP full is 3 << 24,
    // and TEX is 2 << 19. Together they give 0x03100039.
    EXPECT_EQ(ARM_MPU_RASR(0, ARM_MPU_AP_FULL, c.tex, 0, c.c, c.b, 0, c.size), c.rasr);
  }
}

}  // namespace
