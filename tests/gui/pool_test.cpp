// The memory pool's split of a free block: a request leaves the rest as a block of its own only
// when that rest can stand alone (an 8-byte header and at least 8 bytes), else the request gets
// the whole block; then what the next request and the frees get.
#include <gtest/gtest.h>

#include "gui/gui.h"
#include "gui/src/pool.h"

namespace {

constexpr std::uint32_t kPoolBytes = 64;  // one free block with room for 56 bytes

class PoolTest : public ::testing::Test {
 protected:
  void TearDown() override { gui::pool::reset(); }

  void assign() { GUI_ALLOC_AssignMemory(memory_, kPoolBytes); }

  alignas(8) std::uint8_t memory_[kPoolBytes] = {};
};

TEST_F(PoolTest, ARequestSplitsItsBlockOnlyWhenTheRestCanStandAlone) {
  const struct {
    std::size_t bytes;
    std::uint32_t block;  // the block it gets, header included
    std::size_t next;     // then asked for
    bool nextFits;        // in the rest, right behind it
  } cases[] = {
      {32, 40, 16, true},  // leaves 24
      {39, 48, 8, true},   // rounded up to 40: leaves 16, the smallest block
      {40, 48, 8, true},
      {41, 64, 1, false},  // rounded up to 48: the 8 left could not stand alone
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "a request of " << c.bytes << " bytes");
    assign();
    void* first = gui::pool::alloc(c.bytes);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(gui::pool::offset_of(first), 8);
    EXPECT_EQ(GUI_ALLOC_GetNumUsedBytes(), c.block);

    void* next = gui::pool::alloc(c.next);
    EXPECT_EQ(next != nullptr, c.nextFits);
    if (next != nullptr && c.nextFits) {
      EXPECT_EQ(gui::pool::offset_of(next), static_cast<std::int32_t>(c.block + 8));
    }

    gui::pool::free(first);
    EXPECT_EQ(GUI_ALLOC_GetNumUsedBytes(), c.nextFits ? kPoolBytes - c.block : 0u);
    gui::pool::free(next);
    EXPECT_EQ(GUI_ALLOC_GetNumUsedBytes(), 0u);
    // Both frees joined the blocks again: the whole pool is one block.
    void* whole = gui::pool::alloc(kPoolBytes - 8);
    EXPECT_NE(whole, nullptr);
    EXPECT_EQ(GUI_ALLOC_GetNumUsedBytes(), kPoolBytes);
  }
}

}  // namespace
