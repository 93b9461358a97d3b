// The touch controller's five point registers as a master reads them from 0x02 on: the point
// count, the event flag and touch ID above the coordinates' high nibbles, and the coordinates
// mirrored and held to 12 bits; reads that start elsewhere and run past the point.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "models/touch_panel.h"

namespace {

std::vector<std::uint8_t> read_points(sim::TouchPanelModel& touch) {
  touch.addressed(false);
  touch.written(0x02);
  touch.addressed(true);
  std::vector<std::uint8_t> bytes;
  for (int i = 0; i < 5; ++i) bytes.push_back(touch.read());
  return bytes;
}

TEST(TouchPanel, EveryBitOfThePointRegistersFollowsTheFinger) {
  sim::TouchPanelModel touch;
  const struct {
    const char* name;
    std::function<void()> finger;
    std::vector<std::uint8_t> bytes;  // registers 0x02..0x06
  } cases[] = {
      {"before any touch: no event", [] {}, {0, 0xC0, 0x00, 0x00, 0x00}},
      // Raw X = 800 - 100 = 0x2BC, raw Y = 480 - 50 = 0x1AE.
      {"first contact: put down, ID 0", [&] { touch.press(100, 50); }, {1, 0x02, 0xBC, 0x01, 0xAE}},
      {"held: contact", [&] { touch.move(100, 50); }, {1, 0x82, 0xBC, 0x01, 0xAE}},
      {"lifted: lift-up, the ID and place kept", [&] { touch.release(); }, {0, 0x42, 0xBC, 0x01, 0xAE}},
      {"second contact: ID 1", [&] { touch.press(0, 0); }, {1, 0x03, 0x20, 0x11, 0xE0}},
      {"a press while down is the same contact", [&] { touch.press(800, 480); }, {1, 0x00, 0x00, 0x10, 0x00}},
      {"past the panel's left and top edges: held to 12 bits", [&] { touch.move(-4000, -4000); },
       {1, 0x8F, 0xFF, 0x1F, 0xFF}},
      {"past the right and bottom edges: 0", [&] { touch.move(900, 500); }, {1, 0x80, 0x00, 0x10, 0x00}},
      {"two points reported", [&] { touch.set_points(2); }, {2, 0x80, 0x00, 0x10, 0x00}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.finger();
    EXPECT_EQ(read_points(touch), c.bytes);
  }
}

TEST(TouchPanel, ReadsGoOnFromAnyRegisterAndGiveZeroOutsideThePoint) {
  sim::TouchPanelModel touch;
  touch.press(100, 50);
  read_points(touch);  // the press reported: registers 0x02..0x06 now 1, 0x82, 0xBC, 0x01, 0xAE
  const struct {
    std::uint8_t first;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {0x00, {0, 0, 1, 0x82, 0xBC}},
      {0x01, {0, 1, 0x82}},
      {0x02, {1, 0x82, 0xBC, 0x01, 0xAE, 0}},
      {0x05, {0x01, 0xAE, 0, 0}},
      {0x06, {0xAE, 0}},
      {0x07, {0, 0}},
      {0xFE, {0, 0, 0, 0, 1}},  // the pointer runs round from 0xFF to 0x00
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.first));
    touch.addressed(false);
    touch.written(c.first);
    touch.addressed(true);
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < c.bytes.size(); ++i) bytes.push_back(touch.read());
    EXPECT_EQ(bytes, c.bytes);
    EXPECT_EQ(touch.register_pointer(), static_cast<std::uint8_t>(c.first + c.bytes.size()));
  }
}

TEST(TouchPanel, TouchIdsRunFrom0To15AndRoundAgain) {
  sim::TouchPanelModel touch;
  std::vector<int> ids;
  for (int contact = 0; contact < 18; ++contact) {
    touch.press(400, 240);
    ids.push_back(read_points(touch)[3] >> 4);
    touch.release();
  }
  const std::vector<int> expected = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0, 1};
  EXPECT_EQ(ids, expected);
}

}  // namespace
