// GPIO ports: pad levels of outputs and inputs, the DR aliases, the level listeners, and the
// interrupt flags and lines.
#include <utility>
#include <vector>

#include "support/board_fixture.h"

namespace {

constexpr std::uint32_t kGpio1 = 0x401B8000u;
constexpr std::uint32_t DR = 0x00, GDIR = 0x04, PSR = 0x08, ICR1 = 0x0C, ICR2 = 0x10, IMR = 0x14, ISR = 0x18,
                        EDGE_SEL = 0x1C, DR_SET = 0x84, DR_CLEAR = 0x88, DR_TOGGLE = 0x8C;

using GpioTest = board_fixture::ModelTest;

TEST_F(GpioTest, EachPortAtItsBase) {
  const std::uint32_t kBases[] = {0x401B8000u, 0x401BC000u, 0x401C0000u, 0x401C4000u, 0x400C0000u};
  for (int port = 1; port <= 5; ++port) {
    write(kBases[port - 1] + DR, 1u << port);
    write(kBases[port - 1] + GDIR, 0xFFFFFFFFu);
  }
  for (int port = 1; port <= 5; ++port) {
    EXPECT_TRUE(board.gpio(port).level(static_cast<unsigned>(port))) << port;
    EXPECT_EQ(read(kBases[port - 1] + PSR), 1u << port) << port;
  }
}

TEST_F(GpioTest, OutputLevelsFollowDrAndItsAliases) {
  std::vector<std::pair<unsigned, bool>> changes;
  board.gpio(1).on_pin_change([&](unsigned pin, bool level) { changes.emplace_back(pin, level); });

  // The latch is written before the direction: the pad goes high only when it becomes an output.
  write(kGpio1 + DR, 1u << 11);
  EXPECT_TRUE(changes.empty());
  write(kGpio1 + GDIR, 1u << 11);
  write(kGpio1 + GDIR, 1u << 11 | 1u << 24);  // pin 24 becomes an output at its latch level, 0
  EXPECT_TRUE(board.gpio(1).is_output(24));

  write(kGpio1 + DR_SET, 1u << 24);
  EXPECT_EQ(read(kGpio1 + PSR), 1u << 11 | 1u << 24);
  write(kGpio1 + DR_CLEAR, 1u << 24);
  EXPECT_FALSE(board.gpio(1).level(24));
  write(kGpio1 + DR_TOGGLE, 1u << 24 | 1u << 11);
  EXPECT_EQ(read(kGpio1 + DR), 1u << 24);
  EXPECT_EQ(read(kGpio1 + DR_SET), 0u);  // write-only

  const std::vector<std::pair<unsigned, bool>> expected = {{11, true}, {24, true}, {24, false}, {11, false}, {24, true}};
  EXPECT_EQ(changes, expected);
}

TEST_F(GpioTest, InputEdgesAndLevelsFlagTheInterruptLines) {
  sim::GpioModel& gpio = board.gpio(1);
  const auto line_high = [this](int irq) { return board_fixture::line_high(board, irq); };
  write(kGpio1 + ICR1, 2u << 6);   // pin 3 rising edge
  write(kGpio1 + ICR2, 1u << 8);   // pin 20 high level
  write(kGpio1 + IMR, 1u << 3 | 1u << 20);

  gpio.drive_input(3, true);
  EXPECT_EQ(read(kGpio1 + PSR), 1u << 3);
  EXPECT_EQ(read(kGpio1 + DR), 1u << 3);  // an input's DR reads the pad
  EXPECT_EQ(read(kGpio1 + ISR), 1u << 3);
  EXPECT_TRUE(line_high(72 + 3));
  EXPECT_TRUE(line_high(80));
  write(kGpio1 + ISR, 1u << 3);
  EXPECT_FALSE(line_high(80));
  gpio.drive_input(3, false);  // a falling edge does not count for a rising-edge pin
  EXPECT_EQ(read(kGpio1 + ISR), 0u);
  write(kGpio1 + EDGE_SEL, 1u << 3);
  gpio.drive_input(3, true);
  gpio.drive_input(3, false);
  EXPECT_EQ(read(kGpio1 + ISR), 1u << 3);
  write(kGpio1 + ISR, 1u << 3);

  gpio.drive_input(20, true);
  EXPECT_TRUE(line_high(81));
  write(kGpio1 + ISR, 1u << 20);  // the level still holds
  EXPECT_EQ(read(kGpio1 + ISR), 1u << 20);
  gpio.drive_input(20, false);
  write(kGpio1 + ISR, 1u << 20);
  EXPECT_EQ(read(kGpio1 + ISR), 0u);
  EXPECT_FALSE(line_high(81));
}

}  // namespace
