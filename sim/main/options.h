// The command line of rt1052-sim.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cpu/scheduler.h"

namespace sim {

// The last whole millisecond whose clock cycle virtual time can still count.
inline constexpr std::uint64_t kLastMs = (kNever - 1) / cycles_from_ms(1);

// A moment of the run: a milestone of the firmware, or virtual time since power-on.
struct When {
  enum class Kind { Handoff, Main, Scheduler, Ms, Frame };
  Kind kind;
  std::uint64_t count;  // milliseconds for Ms, the frame number for Frame

  std::string text() const;
  bool operator==(const When&) const = default;
};

// The moment `text` names, or nothing with `error` saying why: a moment must be able to come
// (ms:N up to kLastMs, frame:N from 1).
std::optional<When> parse_when(std::string_view text, std::string& error);

// What the panel shows at a moment, as a PNG file.
struct Screenshot {
  When when;
  std::string file;
};

// WHEN:FILE, or nothing with `error` saying why.
std::optional<Screenshot> parse_screenshot(std::string_view text, std::string& error);

struct Options {
  // ARM mode: the flash image whose code the emulated core runs.
  std::optional<std::string> arm;
  std::optional<When> until;
  std::string bus_trace;
  bool trace_reads = false;
  // ARM mode only: where the profile of the run goes.
  std::string profile;
  std::string touch_script;
  std::string frames_dir;
  std::vector<Screenshot> screenshots;
  bool window = false;

  // Where the run stops: --until; without it ms:10000, or nowhere (the window's closing) with a
  // window.
  std::optional<When> stop_at() const;
};

// Returns the options, or nothing with `error` set (the caller prints the usage). `--arm` without
// a file takes `default_flash_image`.
std::optional<Options> parse_options(int argc, const char* const* argv, std::string& error,
                                     const std::string& default_flash_image = {});

extern const char* const kUsage;

// A wrong command line: an option or its value, or a file to read that is missing, not a regular
// file or not what the option takes; also --window with no display to open it on.
inline constexpr int kExitUsage = 64;

}  // namespace sim
