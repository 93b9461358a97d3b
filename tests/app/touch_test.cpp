// The touch poll on the FlexIO2 bus of the chip's models: what one read of the controller's five
// registers stores as the pointer state, after a press or not. A scripted controller answers on
// the bus with the bytes of each row; the board's own touch controller stays silent meanwhile.
#include <optional>
#include <string>
#include <vector>

#include "board/peripherals.h"
#include "drivers/fsl_clock.h"
#include "platform_double.h"
#include "source/touch.h"
#include "support/board_fixture.h"

namespace {

using platform_double::Call;

// Registers 0x02 to 0x06 as a row gives them, read from the pointer a write set; or no answer.
class ScriptedController : public sim::I2cSlave {
 public:
  std::uint8_t registers[5] = {};
  bool nack = false;

  std::uint8_t address() const override { return 0x38; }
  bool addressed(bool read) override {
    if (!read) pointerSet_ = false;
    return !nack;
  }
  bool written(std::uint8_t byte) override {
    if (!pointerSet_) pointer_ = byte;
    pointerSet_ = true;
    return true;
  }
  std::uint8_t read() override {
    const unsigned index = static_cast<std::uint8_t>(pointer_++ - 0x02);
    return index < 5 ? registers[index] : 0;
  }

 private:
  std::uint8_t pointer_ = 0;
  bool pointerSet_ = false;
};

struct State {
  int x;
  int y;
  int pressed;
};

class AppTouchTest : public board_fixture::ModelTest {
 protected:
  AppTouchTest() {
    // The loader's FlexIO2 root: PLL3 (480 MHz) / 2 / 6 = 40 MHz.
    CLOCK_SetDiv(kCLOCK_Flexio2PreDiv, 1);
    CLOCK_SetDiv(kCLOCK_Flexio2Div, 5);
    CLOCK_SetMux(kCLOCK_Flexio2Mux, 3);
    board.touch_panel().set_nack(true);
    board.flexio2().connect_i2c(29, 28, controller);
    (void)BOARD_InitTouchI2c();
  }

  // One poll with the controller holding `bytes`, or not answering; returns what it stored.
  std::vector<Call> poll_with(const std::vector<std::uint8_t>& bytes, bool nack = false) {
    std::copy(bytes.begin(), bytes.end(), controller.registers);
    controller.nack = nack;
    platform_double::reset();
    APP_TouchTimerCallback(nullptr);
    return platform_double::calls_of("GUI_PID_StoreState");
  }

  ScriptedController controller;
};

// The point count, then X and Y as a high nibble under four other bits and a low byte.
std::vector<std::uint8_t> read_of(int points, int x, int y, int high_bits = 0) {
  return {static_cast<std::uint8_t>(points), static_cast<std::uint8_t>(high_bits << 4 | x >> 8),
          static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(high_bits << 4 | y >> 8), static_cast<std::uint8_t>(y)};
}

TEST_F(AppTouchTest, EachReadStoresOneStateOrNoneByWhatTheLastStoredStateWas) {
  enum Before { kReleased, kPressed, kPressedThenTwoPoints };
  const struct {
    const char* name;
    Before before;
    std::vector<std::uint8_t> bytes;
    bool nack;
    std::optional<State> stored;
  } cases[] = {
      {"one point: a press, mirrored", kReleased, read_of(1, 300, 200), false, State{500, 280, 1}},
      {"one point again: a press again", kPressed, read_of(1, 300, 200), false, State{500, 280, 1}},
      {"the bits above the coordinates change nothing", kReleased, read_of(1, 300, 200, 0xF), false,
       State{500, 280, 1}},
      {"raw 0: one past the last column and row", kReleased, read_of(1, 0, 0), false, State{800, 480, 1}},
      {"raw 800 and 480: the first column and row", kReleased, read_of(1, 800, 480), false, State{0, 0, 1}},
      {"raw 799 and 479", kReleased, read_of(1, 799, 479), false, State{1, 1, 1}},
      {"past the panel's edge: negative", kReleased, read_of(1, 1000, 4095), false, State{-200, -3615, 1}},
      {"no point after a press: a release where this read says", kPressed, read_of(0, 300, 200), false,
       State{500, 280, 0}},
      {"two points after a press: a release", kPressed, read_of(2, 700, 100), false, State{100, 380, 0}},
      {"0x11 is not one point", kPressed, read_of(0x11, 300, 200), false, State{500, 280, 0}},
      {"no point while released: nothing", kReleased, read_of(0, 300, 200), false, std::nullopt},
      {"two points once more: nothing", kPressedThenTwoPoints, read_of(2, 300, 200), false, std::nullopt},
      {"one point after a two-point read: a new press", kPressedThenTwoPoints, read_of(1, 300, 200), false,
       State{500, 280, 1}},
      {"no answer after a press: a release at (800, 480)", kPressed, read_of(1, 300, 200), true,
       State{800, 480, 0}},
      {"no answer while released: nothing", kReleased, read_of(1, 300, 200), true, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    poll_with(read_of(0, 0, 0));  // released, whatever came before
    if (c.before != kReleased) {
      ASSERT_EQ(poll_with(read_of(1, 10, 20)).size(), 1u);
    }
    if (c.before == kPressedThenTwoPoints) {
      ASSERT_EQ(poll_with(read_of(2, 10, 20)).size(), 1u);
    }
    const std::vector<Call> stored = poll_with(c.bytes, c.nack);
    if (!c.stored) {
      EXPECT_TRUE(stored.empty());
      continue;
    }
    const std::vector<Call> expected = {
        {"GUI_PID_StoreState", {c.stored->x, c.stored->y, c.stored->pressed, 0}}};
    EXPECT_EQ(stored, expected);
  }
  EXPECT_TRUE(faults.empty());
}

}  // namespace
