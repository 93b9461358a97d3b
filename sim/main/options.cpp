/*
 * Turns the command line into Options. Each option is matched by its exact spelling and takes at
 * most the next argument as its value. A later value of the same option replaces an earlier one,
 * except --screenshot, which adds one each time. A moment (WHEN) is parsed in two steps: read_when
 * checks its form and why_never checks whether it can ever come. parse_screenshot splits WHEN:FILE
 * by trying colons until the part before one is a moment. Checks that involve two options run
 * after the loop, so their order on the command line does not matter.
 */
#include "main/options.h"

#include <charconv>

#include "main/printable.h"

namespace sim {

const char* const kUsage =
    "usage: rt1052-sim [--arm [FLASH_BIN]] [--until WHEN] [--bus-trace FILE] [--trace-reads]\n"
    "                  [--touch-script FILE] [--frames DIR] [--screenshot WHEN:FILE]... [--window]\n"
    "                  [--profile FILE]                     (with --arm only)\n"
    "WHEN:  handoff | main | scheduler | ms:N | frame:N      (virtual time since power-on)\n";

namespace {

std::optional<std::uint64_t> parse_count(std::string_view text) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars refuses signs, spaces and values past 2^64 - 1, and the end check refuses trailing
  // text, so "ms:12x" and "ms:" both give nothing.
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::optional<When> read_when(std::string_view text) {
  if (text == "handoff") return When{When::Kind::Handoff, 0};
  if (text == "main") return When{When::Kind::Main, 0};
  if (text == "scheduler") return When{When::Kind::Scheduler, 0};
  for (const auto& [prefix, kind] : {std::pair{std::string_view("ms:"), When::Kind::Ms},
                                     std::pair{std::string_view("frame:"), When::Kind::Frame}}) {
    if (text.substr(0, prefix.size()) != prefix) continue;
    const auto count = parse_count(text.substr(prefix.size()));
    if (!count) return std::nullopt;
    // For example, "frame:30" gives Frame with count 30.
    return When{kind, *count};
  }
  return std::nullopt;
}

// Why a well-formed moment can never come, or nothing.
std::string why_never(const When& when) {
  if (when.kind == When::Kind::Ms && when.count > kLastMs) {
    return when.text() + " is past the last moment virtual time can count, ms:" + std::to_string(kLastMs);
  }
  if (when.kind == When::Kind::Frame && when.count == 0) {
    return "frame:0 never comes: the first frame shown is frame:1";
  }
  return {};
}

}  // namespace

std::string When::text() const {
  switch (kind) {
    case Kind::Handoff: return "handoff";
    case Kind::Main: return "main";
    case Kind::Scheduler: return "scheduler";
    case Kind::Ms: return "ms:" + std::to_string(count);
    case Kind::Frame: return "frame:" + std::to_string(count);
  }
  return {};
}

std::optional<When> parse_when(std::string_view text, std::string& error) {
  const auto when = read_when(text);
  if (!when) {
    error = "not a moment of the run: " + excerpt(text);
    return std::nullopt;
  }
  error = why_never(*when);
  if (!error.empty()) return std::nullopt;
  return when;
}

std::optional<Screenshot> parse_screenshot(std::string_view text, std::string& error) {
  // WHEN holds at most one colon itself: try the first colon, then the second.
  std::size_t colon = text.find(':');
  // With "ms:500:shot.png" the first colon leaves "ms", which is no moment, and the second leaves
  // "ms:500" with file "shot.png". A file may itself hold colons, as in "main:a:b.png". An empty
  // file after a valid moment also moves on to the next colon.
  for (int tries = 0; tries < 2 && colon != std::string_view::npos; ++tries) {
    const auto when = read_when(text.substr(0, colon));
    if (when && colon + 1 < text.size()) {
      error = why_never(*when);
      if (!error.empty()) return std::nullopt;
      return Screenshot{*when, std::string(text.substr(colon + 1))};
    }
    colon = text.find(':', colon + 1);
  }
  error = "not WHEN:FILE: " + excerpt(text);
  return std::nullopt;
}

std::optional<When> Options::stop_at() const {
  // --until wins. A window without it runs until it is closed (nothing), and only a plain run gets
  // the default ms:10000.
  if (until || window) return until;
  return When{When::Kind::Ms, 10000};
}

std::optional<Options> parse_options(int argc, const char* const* argv, std::string& error,
                                     const std::string& default_flash_image) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // An empty value (an unset variable in a script) names nothing: refused rather than taken
    // for the option's absence.
    const auto value = [&]() -> std::optional<std::string_view> {
      if (i + 1 >= argc) {
        error = printable(arg) + " needs a value";
        return std::nullopt;
      }
      // The lambda consumes the value by advancing i, so the loop then skips past it.
      if (*argv[++i] == '\0') {
        error = printable(arg) + " was given an empty value";
        return std::nullopt;
      }
      return std::string_view(argv[i]);
    };
    if (arg == "--arm") {
      // A following argument counts as the file unless it starts with '-'. An empty one therefore
      // still counts, and it is refused as empty rather than replaced by the default.
      const bool named = i + 1 < argc && argv[i + 1][0] != '-';
      const auto file = named ? value() : std::optional<std::string_view>(default_flash_image);
      if (!file) return std::nullopt;
      options.arm = std::string(*file);
    } else if (arg == "--until") {
      const auto text = value();
      if (!text) return std::nullopt;
      std::string reason;
      options.until = parse_when(*text, reason);
      if (!options.until) {
        error = "--until: " + reason;
        return std::nullopt;
      }
    } else if (arg == "--bus-trace") {
      const auto text = value();
      if (!text) return std::nullopt;
      options.bus_trace = *text;
    } else if (arg == "--trace-reads") {
      options.trace_reads = true;
    } else if (arg == "--profile") {
      const auto text = value();
      if (!text) return std::nullopt;
      options.profile = *text;
    } else if (arg == "--touch-script") {
      const auto text = value();
      if (!text) return std::nullopt;
      options.touch_script = *text;
    } else if (arg == "--frames") {
      const auto text = value();
      if (!text) return std::nullopt;
      options.frames_dir = *text;
    } else if (arg == "--screenshot") {
      const auto text = value();
      if (!text) return std::nullopt;
      std::string reason;
      const auto screenshot = parse_screenshot(*text, reason);
      if (!screenshot) {
        error = "--screenshot: " + reason;
        return std::nullopt;
      }
      // Each --screenshot adds one, in command-line order.
      options.screenshots.push_back(*screenshot);
    } else if (arg == "--window") {
      options.window = true;
    } else {
      error = "unknown option " + excerpt(arg);
      return std::nullopt;
    }
  }
  // Checked after the loop so that --trace-reads may come before --bus-trace.
  if (options.trace_reads && options.bus_trace.empty()) {
    error = "--trace-reads needs --bus-trace";
    return std::nullopt;
  }
  if (!options.profile.empty() && !options.arm) {
    error = "--profile works in ARM mode only (--arm)";
    return std::nullopt;
  }
  return options;
}

}  // namespace sim
