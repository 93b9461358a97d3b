// Touch scripts: what each line means, the errors that name their line, and playback at the
// scripted virtual times, with a drag moving every millisecond.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "main/options.h"
#include "main/touch_script.h"
#include "models/board.h"
#include "support/scratch_folder.h"
#include "touch_report.h"

namespace {

using Kind = sim::TouchAction::Kind;

// --touch-script takes the next word as the script's path.
TEST(TouchScript, Option) {
  std::string error;
  const char* given[] = {"rt1052-sim", "--touch-script", "drag.txt"};
  const auto options = sim::parse_options(3, given, error);
  ASSERT_TRUE(options.has_value()) << error;
  EXPECT_EQ(options->touch_script, "drag.txt");
  const char* missing[] = {"rt1052-sim", "--touch-script"};
  EXPECT_FALSE(sim::parse_options(2, missing, error).has_value());
  EXPECT_EQ(error, "--touch-script needs a value");
}

// Each good line alone parses to one action. Fields a kind does not use stay zero; Points puts its
// count in the last field, and Nack puts 1 for on and 0 for off there.
TEST(TouchScript, LinesAndErrors) {
  // A drag may end exactly at kLastMs: 5 plus last_ms - 5 is accepted, while last_ms - 4 ends one
  // past it and is rejected below.
  const std::uint64_t last_ms = sim::kLastMs;
  struct Good {
    std::string line;
    sim::TouchAction action;
  };
  const Good good[] = {
      {"100 press 400 240", {100, Kind::Press, 400, 240}},
      {"9 press 800 480", {9, Kind::Press, 800, 480}},
      {"  150\tmove 0 0   # top left", {150, Kind::Move, 0, 0}},
      {"200 release", {200, Kind::Release}},
      {"0 drag 10 20 800 480 250", {0, Kind::Drag, 10, 20, 800, 480, 250}},
      {"5 drag 0 0 1 1 " + std::to_string(last_ms - 5), {5, Kind::Drag, 0, 0, 1, 1, last_ms - 5}},
      {"300 points 2", {300, Kind::Points, 0, 0, 0, 0, 0, 2}},
      {"300 points 0", {300, Kind::Points, 0, 0, 0, 0, 0, 0}},
      {"300 points 255", {300, Kind::Points, 0, 0, 0, 0, 0, 255}},
      {"300 nack on", {300, Kind::Nack, 0, 0, 0, 0, 0, 1}},
      {"301 nack off", {301, Kind::Nack, 0, 0, 0, 0, 0, 0}},
  };
  for (const Good& g : good) {
    std::string error;
    const auto actions = sim::parse_touch_script(g.line, "t.txt", error);
    ASSERT_TRUE(actions.has_value()) << g.line << ": " << error;
    ASSERT_EQ(actions->size(), 1u) << g.line;
    EXPECT_EQ(actions->front(), g.action) << g.line;
  }
  // Beside a drag the controller's settings may change, and the finger is free again at its release.
  std::string error;
  // The nack at 12 falls inside the 10..15 ms drag but does not move the finger, and the press at
  // exactly 15 ms is allowed.
  const auto beside = sim::parse_touch_script("10 drag 0 0 9 9 5\n12 nack on\n15 press 1 2", "t.txt", error);
  ASSERT_TRUE(beside.has_value()) << error;
  EXPECT_EQ(beside->size(), 3u);

  struct Bad {
    std::string script;
    std::string error;
  };
  std::string escapes;  // 64 escape bytes as a message shows them
  for (int i = 0; i < 64; ++i) escapes += "\\x1B";
  const Bad bad[] = {
      {"# finger\n\n10 tap 1 2\n", "t.txt:3: unknown action 'tap'"},
      {"10 Press 1 2", "t.txt:1: unknown action 'Press'"},
      {"10 pres 1 2", "t.txt:1: unknown action 'pres'"},
      {"10 presses 1 2", "t.txt:1: unknown action 'presses'"},
      {"x press 1 2", "t.txt:1: 'x' is not a time in milliseconds"},
      {"-5 release", "t.txt:1: '-5' is not a time in milliseconds"},
      {"99999999999999999 release", "t.txt:1: '99999999999999999' is not a time in milliseconds"},
      {"10", "t.txt:1: an action must follow the time"},
      {"10 press 1", "t.txt:1: press takes X Y"},
      {"10 move 1 2 3", "t.txt:1: move takes X Y"},
      {"10 release now", "t.txt:1: release takes nothing"},
      {"10 press 801 0", "t.txt:1: x '801' is not a panel coordinate 0..800"},
      {"10 move 5 -1", "t.txt:1: y '-1' is not a panel coordinate 0..480"},
      {"10 drag 0 0 10 10 0", "t.txt:1: '0' is not a duration of 1 ms or more within the run"},
      {"10 drag 0 0 10 10", "t.txt:1: drag takes X0 Y0 X1 Y1 DURATION_MS"},
      {"10 drag 0 0 801 0 5", "t.txt:1: x '801' is not a panel coordinate 0..800"},
      // The first wrong word is named.
      {"10 drag 0 481 801 0 5", "t.txt:1: y '481' is not a panel coordinate 0..480"},
      {"5 drag 0 0 1 1 " + std::to_string(last_ms - 4),
       "t.txt:1: '" + std::to_string(last_ms - 4) + "' is not a duration of 1 ms or more within the run"},
      {"10 points", "t.txt:1: points takes N"},
      {"10 points -1", "t.txt:1: '-1' is not a point count 0..255"},
      {"10 points 256", "t.txt:1: '256' is not a point count 0..255"},
      {"10 nack yes", "t.txt:1: nack takes on or off, not 'yes'"},
      {"10 nack", "t.txt:1: nack takes on or off"},
      {"20 press 1 1\n10 release", "t.txt:2: time 10 ms is before the line above's 20 ms"},
      {"10 drag 0 0 9 9 5\n14 press 1 2", "t.txt:2: the finger is still in the drag of line 1 until 15 ms"},
      {"10 drag 0 0 9 9 5\n11 points 2\n12 move 1 2", "t.txt:3: the finger is still in the drag of line 1 until 15 ms"},
      {"10 drag 0 0 9 9 5\n12 release", "t.txt:2: the finger is still in the drag of line 1 until 15 ms"},
      {"10 drag 0 0 9 9 5\n# next\n14 drag 1 1 2 2 1", "t.txt:3: the finger is still in the drag of line 1 until 15 ms"},
      {"10 pr\x1bss 1 2", "t.txt:1: unknown action 'pr\\x1Bss'"},
      {"10 move \x07 1", "t.txt:1: x '\\x07' is not a panel coordinate 0..800"},
      // A message quotes at most 64 bytes of a word, then its length.
      {"10 " + std::string(64, 'w') + " 1 2", "t.txt:1: unknown action '" + std::string(64, 'w') + "'"},
      {"10 " + std::string(65, 'w') + " 1 2", "t.txt:1: unknown action '" + std::string(64, 'w') + "... (65 bytes)'"},
      {std::string(3 << 20, '7') + " release",
       "t.txt:1: '" + std::string(64, '7') + "... (3145728 bytes)' is not a time in milliseconds"},
      {"10 move 1 " + std::string(3 << 20, '\x1b'),
       "t.txt:1: y '" + escapes + "... (3145728 bytes)' is not a panel coordinate 0..480"},
  };
  for (const Bad& b : bad) {
    std::string reported;
    // substr keeps the multi-megabyte scripts out of the failure message.
    EXPECT_FALSE(sim::parse_touch_script(b.script, "t.txt", reported).has_value()) << b.script.substr(0, 80);
    EXPECT_EQ(reported, b.error);
  }
}

// load_touch_script reads a file from disk. Each message starts with the path, with bytes shown in
// the same escaped form as words in a script.
TEST(TouchScript, Files) {
  namespace fs = std::filesystem;
  const test_support::ScratchFolder folder("touch_script_files");
  const fs::path dir = folder.path();
  fs::create_directories(dir / "folder");
  // at_cap.txt is exactly kCap bytes and is accepted; past_cap.txt is one byte more and is
  // refused.
  constexpr std::size_t kCap = std::size_t{4} << 20;
  const auto write = [&](const std::string& name, const std::string& text) {
    std::ofstream(dir / name, std::ios::binary) << text;
    return (dir / name).string();
  };
  // A FIFO checks that a non-regular file is refused by its type, like the folder and /dev/zero.
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);

  struct Case {
    std::string path;
    std::size_t actions;
    std::string error;  // what follows the escaped path; empty for a valid script
  };
  const Case cases[] = {
      {write("empty.txt", ""), 0, ""},
      {write("comments.txt", "# nothing yet\n\n"), 0, ""},
      {write("one.txt", "5 release"), 1, ""},
      {write("at_cap.txt", "#" + std::string(kCap - 1, 'x')), 0, ""},
      {write("past_cap.txt", "#" + std::string(kCap, 'x')), 0, ": larger than the 4 MiB a touch script may hold"},
      {(dir / "folder").string(), 0, ": not a regular file, so not a touch script"},
      {(dir / "pipe").string(), 0, ": not a regular file, so not a touch script"},
      {"/dev/zero", 0, ": not a regular file, so not a touch script"},
      {(dir / "missing.txt").string(), 0, ": cannot read the touch script: No such file or directory"},
      {write("bell\a.txt", "1 tap"), 0, ":1: unknown action 'tap'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::string error;
    const auto actions = sim::load_touch_script(c.path, error);
    // An empty expected error marks a row whose script must load.
    ASSERT_EQ(actions.has_value(), c.error.empty()) << error;
    if (actions) {
      EXPECT_EQ(actions->size(), c.actions);
      continue;
    }
    std::string shown = c.path;
    // The bell in the file name appears in the message as \x07.
    if (const auto bell = shown.find('\a'); bell != std::string::npos) shown.replace(bell, 1, "\\x07");
    EXPECT_EQ(error, shown + c.error);
  }
}

TEST(TouchScript, PlaybackAtItsTimes) {
  sim::Board board;
  sim::TouchPanelModel& panel = board.touch_panel();
  std::string error;
  // Reported X is 800 minus the script's X and reported Y is 480 minus its Y, so "press 100 50"
  // reads as 700, 430. The drag's halfway point at 6 ms, X 5 and Y 2, reads as 795, 478.
  auto script = sim::parse_touch_script(
      "2 press 100 50\n"
      "4 drag 0 0 10 4 4   # raw X 800 .. 790, raw Y 480 .. 476\n"
      "6 points 3\n"        // after the drag's move at 6
      "10 nack on\n"
      "11 nack off\n",
      "t.txt", error);
  ASSERT_TRUE(script.has_value()) << error;
  // The player takes the parsed actions and schedules each one on the board's scheduler at its
  // millisecond.
  sim::TouchScriptPlayer player(board.machine().scheduler(), panel, std::move(*script));

  using sim_test::kContact, sim_test::kLiftUp, sim_test::kNoEvent, sim_test::kPutDown, sim_test::Report;
  const Report expected[] = {
      {0, 0, 0, kNoEvent},        // 0 ms
      {0, 0, 0, kNoEvent},        // 1
      {1, 700, 430, kPutDown},    // 2
      {1, 700, 430, kContact},    // 3
      {1, 800, 480, kPutDown},    // 4: the drag presses
      {1, 797, 479, kContact},    // 5: 1/4 of the way, rounded
      {3, 795, 478, kContact},    // 6
      {1, 792, 477, kContact},    // 7: a move ends the points override
      {0, 790, 476, kLiftUp},     // 8: the last move and the release
      {0, 790, 476, kLiftUp},     // 9
      {-1, 0, 0, 0},              // 10: no acknowledge
      {0, 790, 476, kLiftUp},     // 11
  };
  for (std::uint64_t ms = 0; ms < std::size(expected); ++ms) {
    // cycles_from_ms(ms) lands exactly on the millisecond, so every action due then has already
    // run.
    board.machine().scheduler().advance_to(sim::cycles_from_ms(ms));
    EXPECT_EQ(sim_test::report(panel), expected[ms]) << ms << " ms";
    // Nothing changes between the milliseconds.
    board.machine().scheduler().advance_to(sim::cycles_from_ms(ms + 1) - 1);
    // At 10 ms the controller does not acknowledge, so there is no second report to compare.
    // Elsewhere only points and X are checked, and the event flag is left out.
    if (ms == 10) continue;
    const Report again = sim_test::report(panel);
    EXPECT_EQ(again.points, expected[ms].points) << ms << " ms";
    EXPECT_EQ(again.x, expected[ms].x) << ms << " ms";
  }
  // Once 11 ms have passed, every scripted action has run and nothing is left in the queue.
  EXPECT_FALSE(board.machine().scheduler().has_events());
}

}  // namespace
