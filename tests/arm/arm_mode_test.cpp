// The target build's flash image in ARM mode against the host build of the same sources: both
// run as rt1052-sim would for a user, and what they show and write must agree where the two
// modes can agree (pictures, orders, register writes), while damaged images end with a report.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "arm/elf_image.h"
#include "cpu/regular_file.h"
#include "cpu/text.h"
#include "support/csv_fields.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

const std::string kFlashImage = std::string(TARGET_BUILD_DIR) + "/flash.bin";

struct Outcome {
  int exit_code;
  std::string output;
};

Outcome Simulate(const std::vector<std::string>& args) {
  std::string command = RT1052_SIM;
  for (const std::string& arg : args) command += " '" + arg + "'";
  command += " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  const int status = pclose(pipe);
  return Outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

double VirtualMs(const Outcome& run) {
  std::smatch m;
  if (!std::regex_search(run.output, m, std::regex("rt1052-sim: ([0-9.]+) ms of virtual time"))) {
    ADD_FAILURE() << "no summary in\n" << run.output;
    return 0;
  }
  return std::stod(m[1]);
}

// A file's bytes; a file that cannot be read fails the test instead of comparing as empty.
std::vector<unsigned char> Contents(const fs::path& file) {
  const sim::FileRead read = sim::read_regular_file(file.string(), std::size_t{1} << 30);
  EXPECT_TRUE(read) << "cannot read " << file;
  return read.bytes;
}

// The frames of a --frames folder, in the order shown.
std::vector<fs::path> Frames(const fs::path& dir) {
  std::vector<fs::path> frames;
  for (const auto& entry : fs::directory_iterator(dir)) frames.push_back(entry.path());
  std::sort(frames.begin(), frames.end());
  return frames;
}

void ExpectSameFrames(const fs::path& host, const fs::path& arm) {
  const auto expected = Frames(host), shown = Frames(arm);
  EXPECT_EQ(shown.size(), expected.size());
  for (std::size_t i = 0; i < std::min(shown.size(), expected.size()); ++i) {
    EXPECT_EQ(Contents(shown[i]), Contents(expected[i]))
        << shown[i].filename() << " differs from the host build's " << expected[i].filename();
  }
}

// A bus trace's accesses without their times: op, width, address, value and context.
std::vector<std::string> Accesses(const fs::path& trace) {
  std::ifstream in(trace);
  std::vector<std::string> accesses;
  std::string line;
  std::getline(in, line);  // header
  while (std::getline(in, line)) accesses.push_back(line.substr(line.find(',') + 1));
  return accesses;
}

// ---- the touch scenario ---------------------------------------------------------------------

// Screen switches through the carousel (moved half a card, then on, and held before lifting, so
// that it throws nothing), checkboxes, sliders and the about slides. Each change falls midway
// between two touch polls (every 50 ticks from the scheduler's start), whichever mode runs, and
// changes follow one another slowly enough for every GUI pass to see them one at a time.
struct TouchScript {
  std::string text;
  long end_ms;  // when the last change has shown
};

TouchScript ScenarioScript(double scheduler_ms) {
  const long base = std::lround(std::ceil(scheduler_ms)) + 5525;  // the start screen is up
  const struct {
    int at;
    const char* action;
  } steps[] = {
      {0, "press 283 422"},    {100, "release"},                          // slide 3
      {400, "press 300 210"},  {500, "move 235 210"},  {800, "move 170 210"},
      {1200, "release"},                                                  // light screen
      {1500, "press 65 425"},  {1600, "release"},                         // lower row on
      {1900, "press 376 422"}, {2000, "release"},                         // lower row at 10
      {2300, "press 300 210"}, {2400, "move 170 210"}, {2800, "release"},  // fan screen
      {3100, "press 100 210"}, {3200, "move 360 210"}, {3600, "release"},  // about screen
      {3900, "press 750 422"}, {4000, "release"},                         // slide 9
  };
  TouchScript script{{}, base + 4400};
  for (const auto& step : steps) script.text += std::to_string(base + step.at) + " " + step.action + "\n";
  return script;
}

TEST(ArmMode, TouchScenarioShowsTheHostBuildsFramesInOrder) {
  const test_support::ScratchFolder scratch("arm_mode_scenario");
  const fs::path& dir = scratch.path();
  for (const bool arm : {false, true}) {
    const std::vector<std::string> mode = arm ? std::vector<std::string>{"--arm", kFlashImage} : std::vector<std::string>{};
    auto args = mode;
    args.insert(args.end(), {"--until", "scheduler"});
    const TouchScript script = ScenarioScript(VirtualMs(Simulate(args)));
    const fs::path script_file = dir / (arm ? "arm.txt" : "host.txt");
    std::ofstream(script_file) << script.text;
    args = mode;
    args.insert(args.end(), {"--touch-script", script_file.string(), "--frames", (dir / (arm ? "arm" : "host")).string(),
                             "--until", "ms:" + std::to_string(script.end_ms)});
    const Outcome run = Simulate(args);
    ASSERT_EQ(run.exit_code, 0) << run.output;
  }
  // Every step changed the panel at least once.
  EXPECT_GE(Frames(dir / "host").size(), 3u + 9u);
  ExpectSameFrames(dir / "host", dir / "arm");
}

// ---- the carousel's glide -------------------------------------------------------------------

// When the panel switched to a --frames file, from its name (frame-0001-4412.345ms.png).
double ShownMs(const fs::path& frame) {
  const std::string name = frame.filename().string();
  return std::stod(name.substr(name.rfind('-') + 1));
}

// A flick on the carousel from the about card past the light card: the glide carries the strip
// on to the fan card. Its pace depends on where its first step falls between two refreshes: a
// pass less than the step period after the last step finds nothing due and the GUI task sleeps
// its 20 ticks, so even the host build glides at every second refresh after most polls. The
// release here is taken by a poll after which the host build shows a frame at every refresh;
// the flashed firmware must draw each of those frames in time for its refresh too.
TEST(ArmMode, AFlickGlidesWithAFrameAtEveryRefreshOfThePanel) {
  constexpr double kRefreshMs = 13.42;  // the panel's frame period at the boot ROM's pixel clock
  const test_support::ScratchFolder scratch("arm_mode_flick");
  const fs::path& dir = scratch.path();
  const long press = std::lround(std::ceil(VirtualMs(Simulate({"--arm", kFlashImage, "--until", "scheduler"})))) + 5775;
  const long release = press + 150;
  std::ofstream(dir / "flick.txt") << press << " press 330 210\n"
                                   << press + 50 << " move 260 210\n"
                                   << press + 100 << " move 190 210\n"
                                   << release << " release\n";
  const Outcome run = Simulate({"--arm", kFlashImage, "--touch-script", (dir / "flick.txt").string(), "--frames",
                                (dir / "frames").string(), "--until", "ms:" + std::to_string(release + 500)});
  ASSERT_EQ(run.exit_code, 0) << run.output;
  // The glide's frames follow the touch poll that takes the release, at most 50 ms after it.
  std::vector<double> glide;
  for (const fs::path& frame : Frames(dir / "frames")) {
    if (ShownMs(frame) > static_cast<double>(release + 50)) glide.push_back(ShownMs(frame));
  }
  // The last frame is the final move's: it lands the strip once the glide time is over and
  // shows the fan screen.
  ASSERT_GE(glide.size(), 3u);
  glide.pop_back();
  for (std::size_t i = 1; i < glide.size(); ++i) {
    EXPECT_NEAR(glide[i] - glide[i - 1], kRefreshMs, 0.01)
        << "frame " << i << " of the glide, at " << glide[i] << " ms";
  }
  EXPECT_GE(glide.back() - glide.front(), 240.0) << "the glide's frames end early";
}

// ---- the loader, the summary, determinism ---------------------------------------------------

TEST(ArmMode, LoaderMakesTheHostBuildsRegisterWritesInOrder) {
  const test_support::ScratchFolder scratch("arm_mode_loader");
  const fs::path& dir = scratch.path();
  ASSERT_EQ(Simulate({"--until", "handoff", "--bus-trace", (dir / "host.csv").string()}).exit_code, 0);
  const Outcome arm = Simulate({"--arm", kFlashImage, "--until", "handoff", "--bus-trace", (dir / "arm.csv").string()});
  ASSERT_EQ(arm.exit_code, 0) << arm.output;
  const auto expected = Accesses(dir / "host.csv");
  EXPECT_GT(expected.size(), 1000u);
  EXPECT_EQ(Accesses(dir / "arm.csv"), expected);
}

TEST(ArmMode, SameInputsGiveTheSameFramesTraceAndSummary) {
  const test_support::ScratchFolder scratch("arm_mode_twice");
  const fs::path& dir = scratch.path();
  std::string summaries[2];
  for (int run = 0; run < 2; ++run) {
    const std::string name = "run" + std::to_string(run);
    const Outcome o = Simulate({"--arm", kFlashImage, "--until", "frame:2", "--bus-trace", (dir / (name + ".csv")).string(),
                                "--trace-reads", "--frames", (dir / name).string()});
    ASSERT_EQ(o.exit_code, 0) << o.output;
    summaries[run] = o.output;
  }
  EXPECT_EQ(summaries[1], summaries[0]);
  // The kernel's records give the shares of its three tasks.
  EXPECT_TRUE(std::regex_search(summaries[0], std::regex("reached frame:2; run time: GUI_TASK [0-9.]+%, IDLE [0-9.]+%, "
                                                          "Tmr Svc [0-9.]+%\n$")))
      << summaries[0];
  EXPECT_EQ(Contents(dir / "run1.csv"), Contents(dir / "run0.csv"));
  ExpectSameFrames(dir / "run0", dir / "run1");
}

// ---- damaged images -------------------------------------------------------------------------

struct Damage {
  const char* what;
  std::function<void(std::vector<unsigned char>&)> apply;
  std::string report;  // a pattern
};

void Put(std::vector<unsigned char>& image, std::uint32_t offset, std::uint32_t value) {
  std::memcpy(image.data() + offset, &value, sizeof value);
}

TEST(ArmMode, DamagedFlashImagesEndWithAReport) {
  sim::ElfImage loader;
  std::string error;
  ASSERT_TRUE(loader.load(std::string(TARGET_BUILD_DIR) + "/boot.elf", error)) << error;
  const std::uint32_t reset = loader.symbol("ResetISR")->address;
  const std::uint32_t flash_bytes = loader.end_of_contents(0x60000000u) - 0x60000000u;
  const Damage damages[] = {
      {"configuration block tag", [](auto& image) { image[0] ^= 0xFF; },
       "boot ROM: no FlexSPI configuration block \\(tag \"FCFB\"\\) at 0x60000000: the flash holds no bootable image"},
      {"image vector table's entry outside the flash", [](auto& image) { Put(image, 0x1004, 0x70000000u); },
       "boot ROM: bad boot header: the image vector table at 0x60001000 names entry 0x70000000, whose stack pointer "
       "and reset vector do not lie in the flash"},
      {"image vector table's entry two words into the loader's table", [](auto& image) { Put(image, 0x1004, 0x60002008u); },
       "HardFault: the boot loader's HardFault_Handler runs, where the core stays until a reset"},
      {"loader's reset vector without the Thumb bit", [reset](auto& image) { Put(image, 0x2004, reset); },
       "in boot loader at PC " + sim::hex32(reset) + ": execution in Arm state, which the core does not have: "
       "UsageFault, escalated to HardFault"},
      {"image cut by one word", [](auto& image) { image.resize(image.size() - 4); },
       "the flash image .* is cut: it holds " + std::to_string(flash_bytes - 4) + " bytes, but the loader's ELF file "
       "puts " + std::to_string(flash_bytes) + " into the flash"},
      {"image cut to its first MiB", [](auto& image) { image.resize(1u << 20); },
       "is cut: it holds 1048576 bytes"},
      {"empty image", [](auto& image) { image.clear(); }, "is cut: it holds 0 bytes"},
  };
  const std::vector<unsigned char> original = Contents(kFlashImage);
  ASSERT_FALSE(original.empty());
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    const test_support::ScratchFolder scratch("arm_mode_damaged");
    const fs::path& dir = scratch.path();
    for (const char* elf : {"boot.elf", "app.elf"}) fs::copy_file(fs::path(TARGET_BUILD_DIR) / elf, dir / elf);
    auto image = original;
    d.apply(image);
    std::ofstream(dir / "flash.bin", std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    const Outcome run = Simulate({"--arm", (dir / "flash.bin").string(), "--until", "ms:100"});
    EXPECT_EQ(run.exit_code, 2) << run.output;
    EXPECT_TRUE(std::regex_search(run.output, std::regex(d.report))) << run.output;
  }
}

// ---- the profile ----------------------------------------------------------------------------

struct ProfileRow {
  std::string span;
  std::string measure;
  std::uint64_t value;
  std::string name;
};

// The rows of a profile, its names unquoted.
std::vector<ProfileRow> ProfileRows(const fs::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "span,measure,value,name");
  std::vector<ProfileRow> rows;
  while (std::getline(in, line)) {
    const std::vector<std::string> f = test_support::csv_fields(line);
    rows.push_back({f.at(0), f.at(1), std::stoull(f.at(2)), f.at(3)});
  }
  return rows;
}

std::uint64_t SummaryInstructions(const Outcome& run) {
  std::smatch m;
  EXPECT_TRUE(std::regex_search(run.output, m, std::regex("in ([0-9]+) instructions"))) << run.output;
  return m.empty() ? 0 : std::stoull(m[1]);
}

TEST(ArmMode, ProfileAccountsForEveryInstructionAndChangesNothing) {
  struct Case {
    const char* until;
    std::vector<std::string> spans;
    bool kernel;  // the scheduler has started: stacks and heap
  };
  const Case cases[] = {
      {"ms:5", {"end", "all"}, false},  // while the loader copies: the run ends within a block
      {"handoff", {"end", "all"}, false},
      {"frame:2", {"1", "2", "end", "all"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.until);
    const test_support::ScratchFolder scratch("arm_mode_profile");
    const fs::path& dir = scratch.path();
    const Outcome plain = Simulate({"--arm", kFlashImage, "--until", c.until, "--frames", (dir / "plain").string()});
    const Outcome profiled = Simulate({"--arm", kFlashImage, "--until", c.until, "--frames",
                                       (dir / "profiled").string(), "--profile", (dir / "p.csv").string()});
    ASSERT_EQ(profiled.exit_code, 0) << profiled.output;
    EXPECT_EQ(profiled.output, plain.output);
    ExpectSameFrames(dir / "plain", dir / "profiled");
    const std::vector<ProfileRow> rows = ProfileRows(dir / "p.csv");

    std::vector<std::string> spans;
    std::map<std::string, std::uint64_t> totals, sums, clocks;
    std::map<std::string, std::uint64_t> by_spans, whole;  // measure and name, summed over the spans / of `all`
    std::map<std::string, std::uint64_t> stacks;
    for (const ProfileRow& r : rows) {
      if (spans.empty() || spans.back() != r.span) spans.push_back(r.span);
      const std::string key = r.measure + " " + r.name;
      if (r.measure == "instructions_total") totals[r.span] = r.value;
      if (r.measure == "instructions") sums[r.span] += r.value;
      if (r.measure == "clocks") clocks[r.span] = r.value;
      if (r.measure == "instructions" || r.measure == "read" || r.measure == "written") {
        (r.span == "all" ? whole : by_spans)[key] += r.value;
      }
      if (r.measure.rfind("stack_", 0) == 0 || r.measure.rfind("heap_", 0) == 0) stacks[key] = r.value;
      // Only the loader runs before the hand-over.
      EXPECT_TRUE(r.measure != "instructions" || r.name.rfind("boot:", 0) == 0 ||
                  (c.kernel && r.name.rfind("app:", 0) == 0))
          << r.name;
    }
    EXPECT_EQ(spans, c.spans);
    for (const auto& [span, total] : totals) EXPECT_EQ(sums[span], total) << "span " << span;
    EXPECT_EQ(totals["all"], SummaryInstructions(plain));
    std::uint64_t span_clocks = 0;
    for (const auto& [span, value] : clocks) span_clocks += span == "all" ? 0 : value;
    EXPECT_EQ(span_clocks, clocks["all"]);
    EXPECT_NEAR(static_cast<double>(clocks["all"]) / 600000.0, VirtualMs(plain), 0.001);
    EXPECT_EQ(by_spans, whole);
    EXPECT_GT(whole["read flash"], 0u);
    if (!c.kernel) {
      EXPECT_TRUE(stacks.empty());
      continue;
    }
    // The stacks as the kernel's configuration sizes them, each written somewhere below its top.
    const std::pair<const char*, std::uint64_t> sizes[] = {{"GUI_TASK", 0x2000 * 4}, {"IDLE", 90 * 4}, {"Tmr Svc", 180 * 4}};
    for (const auto& [task, bytes] : sizes) {
      EXPECT_EQ(stacks["stack_bytes " + std::string(task)], bytes) << task;
      EXPECT_GT(stacks["stack_peak " + std::string(task)], 0u) << task;
      EXPECT_LT(stacks["stack_peak " + std::string(task)], bytes) << task;
    }
    EXPECT_EQ(stacks["heap_bytes kernel heap"], 65536u);
    EXPECT_GT(stacks["heap_least_free kernel heap"], 0u);
    EXPECT_LT(stacks["heap_least_free kernel heap"], 65536u - 0x2000 * 4);
    for (const char* region : {"frame buffers", "graphics pool", "task stacks", "other SDRAM", "DTCM"}) {
      EXPECT_GT(whole["written " + std::string(region)], 0u) << region;
    }
    // The display call-back's wait for the frame's end counts in the frame after the first.
    const auto wait = std::find_if(rows.begin(), rows.end(), [](const ProfileRow& r) {
      return r.span == "2" && r.measure == "instructions" && r.name == "app:LCD_X_DisplayDriver(int, int, void*)";
    });
    ASSERT_NE(wait, rows.end());
    EXPECT_GT(wait->value, 1000000u);
  }
}

TEST(ArmMode, ProfileOptionIsRefusedOrReportedWhereItCannotWork) {
  const test_support::ScratchFolder scratch("arm_mode_profile_errors");
  const fs::path& dir = scratch.path();
  struct Case {
    std::vector<std::string> args;
    int exit_code;
    std::string message;
  };
  const Case cases[] = {
      {{"--profile", (dir / "p.csv").string()}, 64, "--profile works in ARM mode only (--arm)"},
      {{"--arm", kFlashImage, "--profile", (dir / "none" / "p.csv").string()}, 1,
       "--profile: cannot create " + (dir / "none" / "p.csv").string() + ": No such file"},
      {{"--arm", kFlashImage, "--until", "main", "--profile", "/dev/full"}, 1,
       "--profile: cannot write /dev/full: No space left on device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const Outcome run = Simulate(c.args);
    EXPECT_EQ(run.exit_code, c.exit_code) << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
  }
}

}  // namespace