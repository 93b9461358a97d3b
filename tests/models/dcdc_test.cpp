// The SoC supply: STS_DC_OK drops when the target changes and returns once the output settled.
#include "support/board_fixture.h"

namespace {

constexpr std::uint32_t REG0 = 0x40080000u, REG1 = 0x40080004u, REG3 = 0x4008000Cu;
constexpr std::uint32_t kStsDcOk = 1u << 31;

using DcdcTest = board_fixture::ModelTest;

TEST_F(DcdcTest, OutputSettlesAfterATargetChange) {
  EXPECT_EQ(read(REG0), 0x14030111u | kStsDcOk);
  EXPECT_EQ(read(REG1), 0x111AA29Cu);
  EXPECT_EQ(read(REG3), 0x0000010Eu);
  EXPECT_DOUBLE_EQ(board.dcdc().target_volts(), 1.15);

  write(REG0, 0x14030111u);  // STS_DC_OK is status only
  EXPECT_EQ(read(REG0) & kStsDcOk, kStsDcOk);

  const sim::Cycles start = now();
  modify(REG3, 0x1Fu, 0x13u);
  EXPECT_EQ(read(REG0) & kStsDcOk, 0u);
  const sim::Cycles ok = poll(REG0, kStsDcOk, kStsDcOk, 4 * sim::DcdcModel::kSettleTime);
  ASSERT_NE(ok, sim::kNever);
  EXPECT_GE(ok - start, sim::DcdcModel::kSettleTime);
  EXPECT_DOUBLE_EQ(board.dcdc().target_volts(), 1.275);

  modify(REG3, 0x1Fu, 0x13u);  // the same target: nothing to settle
  EXPECT_EQ(read(REG0) & kStsDcOk, kStsDcOk);
}

}  // namespace
