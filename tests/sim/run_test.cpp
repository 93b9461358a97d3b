// Where a run ends when its --until is a frame: nothing but the touch script and the firmware
// can bring one, so once the script has ended and no frame has come for kQuietMs of virtual time
// the run gives up, counting from the later of the two.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "main/run.h"

namespace {

constexpr sim::Cycles kSecond = sim::cycles_from_ms(1000);

struct Case {
  const char* what;
  sim::When until;
  std::uint64_t script_end_ms;
  std::vector<sim::Cycles> frames;  // when the panel switches to frame 1, 2, ...
  int status;
  std::string end;  // how the run ends, within 100 s of virtual time
};

std::string stopped_at(sim::Cycles cycle) { return "stopped at cycle " + std::to_string(cycle) + "\n"; }

TEST(Run, AFrameNothingCanBringAnyMoreEndsTheRun) {
  static_assert(sim::kQuietMs == 20000);
  const sim::When frame_4{sim::When::Kind::Frame, 4};
  const std::vector<sim::Cycles> three = {1 * kSecond, 2 * kSecond, 3 * kSecond};
  auto four = [&three](sim::Cycles at) {
    std::vector<sim::Cycles> frames = three;
    frames.push_back(at);
    return frames;
  };
  const Case cases[] = {
      {"20 s after the third frame", frame_4, 0, three, sim::kExitIncomplete, stopped_at(23 * kSecond)},
      {"the fourth a clock before that", frame_4, 0, four(23 * kSecond - 1), sim::kExitReached,
       stopped_at(23 * kSecond - 1)},
      {"the fourth a clock after it", frame_4, 0, four(23 * kSecond + 1), sim::kExitIncomplete,
       stopped_at(23 * kSecond)},
      {"no frame at all", frame_4, 0, {}, sim::kExitIncomplete, stopped_at(20 * kSecond)},
      {"20 s after the touch script's end", frame_4, 30000, three, sim::kExitIncomplete, stopped_at(50 * kSecond)},
      {"a frame after the script's end", {sim::When::Kind::Frame, 9}, 30000, four(40 * kSecond),
       sim::kExitIncomplete, stopped_at(60 * kSecond)},
      {"a milestone waits the same way", {sim::When::Kind::Main, 0}, 0, three, sim::kExitIncomplete,
       stopped_at(23 * kSecond)},
      {"ms:N waits for its moment", {sim::When::Kind::Ms, 60000}, 0, three, sim::kExitReached,
       stopped_at(60 * kSecond)},
      {"a script acting at the last millisecond", frame_4, sim::kLastMs, three, 4,
       "still running at cycle " + std::to_string(100 * kSecond) + "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EXIT(
        {
          sim::Machine machine;
          machine.on_stop([&machine] { std::fprintf(stderr, "%s", stopped_at(machine.now()).c_str()); });
          sim::Run run(machine, c.until);
          for (std::size_t n = 0; n < c.frames.size(); ++n) {
            machine.scheduler().schedule_at(c.frames[n], [&run, n] { run.frame_shown(n + 1); });
          }
          run.give_up_when_quiet(c.script_end_ms);
          machine.scheduler().advance_to(100 * kSecond);
          std::fprintf(stderr, "still running at cycle %llu\n", static_cast<unsigned long long>(machine.now()));
          std::_Exit(4);
        },
        testing::ExitedWithCode(c.status), "^" + c.end + "$");
  }
}

}  // namespace
