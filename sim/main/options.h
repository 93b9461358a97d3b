// The command line of rt1052-sim.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sim {

// A moment of the run: a milestone of the firmware, or virtual time since power-on.
struct When {
  enum class Kind { Handoff, Main, Scheduler, Ms, Frame };
  Kind kind;
  std::uint64_t count;  // milliseconds for Ms, the frame number for Frame

  std::string text() const;
};

std::optional<When> parse_when(std::string_view text);

struct Options {
  std::optional<When> until;
  std::string bus_trace;
  bool trace_reads = false;
};

// Returns the options, or nothing with `error` set (the caller prints the usage).
std::optional<Options> parse_options(int argc, const char* const* argv, std::string& error);

extern const char* const kUsage;

}  // namespace sim
