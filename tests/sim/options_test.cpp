// The simulator's command line: moments of the run, the trace options, the panel's pictures,
// the window and ARM mode.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "main/options.h"

namespace {

TEST(Options, MomentsOfTheRun) {
  // Each row goes through parse_when. A valid row must give back its kind and count and print back
  // to exactly its own text. An invalid row must leave exactly its message in the error string.
  struct Case {
    const char* text;
    bool valid;
    // kind and count are only checked when valid is true; invalid rows leave them at their zero
    // values.
    sim::When::Kind kind;
    std::uint64_t count;
    // The exact message expected when valid is false; it is empty and unused for valid rows.
    const char* error;
  };
  // 30744573456182 ms is the last whole millisecond whose clock (600,000 a millisecond) fits in
  // 64 bits below the "never" mark; one more wraps.
  const Case cases[] = {
      {"handoff", true, sim::When::Kind::Handoff, 0, ""},
      {"main", true, sim::When::Kind::Main, 0, ""},
      {"scheduler", true, sim::When::Kind::Scheduler, 0, ""},
      {"ms:0", true, sim::When::Kind::Ms, 0, ""},
      {"ms:2500", true, sim::When::Kind::Ms, 2500, ""},
      {"ms:30744573456182", true, sim::When::Kind::Ms, 30744573456182u, ""},
      {"frame:1", true, sim::When::Kind::Frame, 1, ""},
      {"frame:3", true, sim::When::Kind::Frame, 3, ""},
      {"ms:30744573456183", false, {}, 0,
       "ms:30744573456183 is past the last moment virtual time can count, ms:30744573456182"},
      {"ms:18446744073709551615", false, {}, 0,
       "ms:18446744073709551615 is past the last moment virtual time can count, ms:30744573456182"},
      {"ms:18446744073709551616", false, {}, 0, "not a moment of the run: ms:18446744073709551616"},
      {"frame:0", false, {}, 0, "frame:0 never comes: the first frame shown is frame:1"},
      {"ms:", false, {}, 0, "not a moment of the run: ms:"},
      {"ms:12x", false, {}, 0, "not a moment of the run: ms:12x"},
      {"frames:3", false, {}, 0, "not a moment of the run: frames:3"},
      {"ms:-1", false, {}, 0, "not a moment of the run: ms:-1"},
      {"", false, {}, 0, "not a moment of the run: "},
      {"ms:\x1b[2J\xff", false, {}, 0, "not a moment of the run: ms:\\x1B[2J\\xFF"},
  };
  for (const Case& c : cases) {
    // SCOPED_TRACE labels any failure with the row's text, so a failing row of the table can be
    // found.
    SCOPED_TRACE(c.text);
    std::string error;
    const auto when = sim::parse_when(c.text, error);
    // ASSERT leaves the whole test, not just this row, because the dereferences below would be
    // invalid if a value is missing.
    ASSERT_EQ(when.has_value(), c.valid) << error;
    if (!c.valid) {
      EXPECT_EQ(error, c.error);
      continue;
    }
    EXPECT_EQ(when->kind, c.kind);
    EXPECT_EQ(when->count, c.count);
    // This round trip needs every valid input in the table to be written already in the form that
    // text() produces.
    EXPECT_EQ(when->text(), c.text);
  }
}

// parse_options takes an argc/argv pair as main receives it, with the program name first.
TEST(Options, TraceOptionsAndErrors) {
  std::string error;
  // --bus-trace takes the next word as its file, --trace-reads is a bare flag, and --until takes a
  // moment spelled as parse_when reads it.
  const char* good[] = {"rt1052-sim", "--bus-trace", "t.csv", "--trace-reads", "--until", "main"};
  const auto options = sim::parse_options(6, good, error);
  ASSERT_TRUE(options.has_value()) << error;
  EXPECT_EQ(options->bus_trace, "t.csv");
  EXPECT_TRUE(options->trace_reads);
  EXPECT_EQ(options->until->kind, sim::When::Kind::Main);

  const char* reads_alone[] = {"rt1052-sim", "--trace-reads"};
  // --trace-reads without --bus-trace is refused; its message is not checked here.
  EXPECT_FALSE(sim::parse_options(2, reads_alone, error).has_value());
  const char* missing[] = {"rt1052-sim", "--until"};
  // An option that needs a value but comes last in argv is an error, and the parser does not read
  // past argc.
  EXPECT_FALSE(sim::parse_options(2, missing, error).has_value());
  EXPECT_EQ(error, "--until needs a value");
  const char* unknown[] = {"rt1052-sim", "--fast"};
  // An unknown option fails the parse instead of being skipped.
  EXPECT_FALSE(sim::parse_options(2, unknown, error).has_value());
}

// For "frame:3:c:/x.png" the file is "c:/x.png", so the split comes after the moment and the file
// part may hold colons. A moment with no file, or with an empty file, is rejected.
TEST(Options, PanelPicturesAndTheWindow) {
  struct Case {
    const char* text;
    bool valid;
    sim::When when;
    // For valid rows this is the expected file name; for invalid rows it is the expected error
    // message.
    const char* file;  // or the error
  };
  // When a moment is well formed but out of range, the message is parse_when's own and not the
  // generic WHEN:FILE one.
  const Case cases[] = {
      {"main:start.png", true, {sim::When::Kind::Main, 0}, "start.png"},
      {"ms:250:out/a.png", true, {sim::When::Kind::Ms, 250}, "out/a.png"},
      {"frame:3:c:/x.png", true, {sim::When::Kind::Frame, 3}, "c:/x.png"},
      {"frame:1:x.png", true, {sim::When::Kind::Frame, 1}, "x.png"},
      {"ms:30744573456182:x.png", true, {sim::When::Kind::Ms, 30744573456182u}, "x.png"},
      {"ms:250", false, {}, "not WHEN:FILE: ms:250"},
      {"main:", false, {}, "not WHEN:FILE: main:"},
      {"later:x.png", false, {}, "not WHEN:FILE: later:x.png"},
      {"frame:0:x.png", false, {}, "frame:0 never comes: the first frame shown is frame:1"},
      {"ms:30744573456183:x.png", false, {},
       "ms:30744573456183 is past the last moment virtual time can count, ms:30744573456182"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    const auto shot = sim::parse_screenshot(c.text, error);
    ASSERT_EQ(shot.has_value(), c.valid) << error;
    if (!c.valid) {
      EXPECT_EQ(error, c.file);
      continue;
    }
    EXPECT_EQ(shot->when, c.when);
    EXPECT_EQ(shot->file, c.file);
  }

  std::string error;
  const char* all[] = {"rt1052-sim", "--frames", "f", "--screenshot", "main:a.png", "--screenshot", "frame:2:b.png",
                       "--window"};
  const auto options = sim::parse_options(8, all, error);
  ASSERT_TRUE(options.has_value()) << error;
  EXPECT_EQ(options->frames_dir, "f");
  // Repeated --screenshot options add up in the order given, so index 1 is the second one.
  ASSERT_EQ(options->screenshots.size(), 2u);
  EXPECT_EQ(options->screenshots[1].file, "b.png");
  EXPECT_TRUE(options->window);
  EXPECT_FALSE(options->stop_at().has_value());  // until the window is closed

  const char* headless[] = {"rt1052-sim"};
  // The result is dereferenced unchecked. With no --window and no --until, the run stops at
  // ms:10000. Below, an explicit --until sets the stop even with --window.
  EXPECT_EQ(sim::parse_options(1, headless, error)->stop_at(), (sim::When{sim::When::Kind::Ms, 10000}));
  const char* window_until[] = {"rt1052-sim", "--window", "--until", "frame:5"};
  EXPECT_EQ(sim::parse_options(4, window_until, error)->stop_at(), (sim::When{sim::When::Kind::Frame, 5}));

  const char* bad_shot[] = {"rt1052-sim", "--screenshot", "a.png"};
  EXPECT_FALSE(sim::parse_options(3, bad_shot, error).has_value());
  // The screenshot parser's message is prefixed with the option name.
  EXPECT_EQ(error, "--screenshot: not WHEN:FILE: a.png");
  const char* no_dir[] = {"rt1052-sim", "--frames"};
  EXPECT_FALSE(sim::parse_options(2, no_dir, error).has_value());
}

// The fourth argument to parse_options is the flash image used when --arm is given without a file.
TEST(Options, ArmModeTakesAFlashImageOrTheDefault) {
  struct Case {
    const char* what;
    std::vector<const char*> args;
    // std::nullopt means host mode, where no ARM flash image is used.
    std::optional<std::string> arm;
    bool window;
  };
  const Case cases[] = {
      {"host mode", {"rt1052-sim", "--window"}, std::nullopt, true},
      {"a file", {"rt1052-sim", "--arm", "x/flash.bin", "--window"}, "x/flash.bin", true},
      {"no file, an option next", {"rt1052-sim", "--arm", "--window"}, "default.bin", true},
      {"no file, last", {"rt1052-sim", "--window", "--arm"}, "default.bin", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    const auto options = sim::parse_options(static_cast<int>(c.args.size()), c.args.data(), error, "default.bin");
    ASSERT_TRUE(options.has_value()) << error;
    EXPECT_EQ(options->arm, c.arm);
    EXPECT_EQ(options->window, c.window);
  }
}

}  // namespace
