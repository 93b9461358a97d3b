#include "touch_script.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>

#include "options.h"
#include "printable.h"

namespace sim {

namespace {

// Far more than any script of a long session; a file beyond it is a wrong path, not a script.
constexpr std::size_t kMaxScriptBytes = std::size_t{4} << 20;

std::vector<std::string_view> words_of(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

template <typename T>
std::optional<T> number(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// One line's action; `error` names what is wrong with it.
std::optional<TouchAction> parse_line(const std::vector<std::string_view>& words, std::string& error) {
  TouchAction action;
  const auto ms = number<std::uint64_t>(words[0]);
  if (!ms || *ms > kLastMs) {
    error = "'" + printable(words[0]) + "' is not a time in milliseconds";
    return std::nullopt;
  }
  action.ms = *ms;
  if (words.size() < 2) {
    error = "an action must follow the time";
    return std::nullopt;
  }
  const std::string_view verb = words[1];
  const auto expect = [&](std::size_t values, const char* form) {
    if (words.size() == values + 2) return true;
    error = printable(verb) + " takes " + form;
    return false;
  };
  const auto coordinate = [&](std::size_t index, int limit, const char* axis, int& out) {
    const auto value = number<int>(words[index]);
    if (value && *value >= 0 && *value <= limit) {
      out = *value;
      return true;
    }
    error = std::string(axis) + " '" + printable(words[index]) + "' is not a panel coordinate 0.." +
            std::to_string(limit);
    return false;
  };
  const auto point = [&](std::size_t index, int& x, int& y) {
    return coordinate(index, TouchPanelModel::kWidth, "x", x) && coordinate(index + 1, TouchPanelModel::kHeight, "y", y);
  };

  if (verb == "press" || verb == "move") {
    action.kind = verb == "press" ? TouchAction::Kind::Press : TouchAction::Kind::Move;
    if (!expect(2, "X Y") || !point(2, action.x, action.y)) return std::nullopt;
  } else if (verb == "release") {
    action.kind = TouchAction::Kind::Release;
    if (!expect(0, "nothing")) return std::nullopt;
  } else if (verb == "drag") {
    action.kind = TouchAction::Kind::Drag;
    if (!expect(5, "X0 Y0 X1 Y1 DURATION_MS") || !point(2, action.x, action.y) ||
        !point(4, action.to_x, action.to_y)) {
      return std::nullopt;
    }
    const auto duration = number<std::uint64_t>(words[6]);
    if (!duration || *duration == 0 || *duration > kLastMs - action.ms) {
      error = "'" + printable(words[6]) + "' is not a duration of 1 ms or more within the run";
      return std::nullopt;
    }
    action.duration_ms = *duration;
  } else if (verb == "points") {
    action.kind = TouchAction::Kind::Points;
    if (!expect(1, "N")) return std::nullopt;
    const auto count = number<unsigned>(words[2]);
    if (!count || *count > 255) {
      error = "'" + printable(words[2]) + "' is not a point count 0..255";
      return std::nullopt;
    }
    action.value = *count;
  } else if (verb == "nack") {
    action.kind = TouchAction::Kind::Nack;
    if (!expect(1, "on or off")) return std::nullopt;
    if (words[2] != "on" && words[2] != "off") {
      error = "nack takes on or off, not '" + printable(words[2]) + "'";
      return std::nullopt;
    }
    action.value = words[2] == "on" ? 1 : 0;
  } else {
    error = "unknown action '" + printable(verb) + "'";
    return std::nullopt;
  }
  return action;
}

}  // namespace

std::optional<std::vector<TouchAction>> parse_touch_script(std::string_view text, const std::string& file,
                                                           std::string& error) {
  std::vector<TouchAction> actions;
  std::size_t line_number = 0;
  while (!text.empty()) {
    ++line_number;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    line = line.substr(0, line.find('#'));
    const auto words = words_of(line);
    if (words.empty()) continue;

    std::string reason;
    auto action = parse_line(words, reason);
    if (action && !actions.empty() && action->ms < actions.back().ms) {
      reason = "time " + std::to_string(action->ms) + " ms is before the line above's " +
               std::to_string(actions.back().ms) + " ms";
      action.reset();
    }
    if (!action) {
      error = printable(file) + ":" + std::to_string(line_number) + ": " + reason;
      return std::nullopt;
    }
    actions.push_back(*action);
  }
  return actions;
}

std::optional<std::vector<TouchAction>> load_touch_script(const std::string& path, std::string& error) {
  const std::string shown = printable(path);
  // Not blocking, so that a pipe without a writer is refused below instead of waited for.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = shown + ": cannot read the touch script: " + std::strerror(errno);
    return std::nullopt;
  }
  std::string problem;
  std::string text;
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    problem = std::string("cannot read the touch script: ") + std::strerror(errno);
  } else if (!S_ISREG(info.st_mode)) {
    problem = "not a regular file, so not a touch script";
  } else {
    text.reserve(std::min(static_cast<std::size_t>(info.st_size), kMaxScriptBytes) + 1);
    char chunk[65536];
    ssize_t got;
    while (text.size() <= kMaxScriptBytes && (got = ::read(fd, chunk, sizeof chunk)) != 0) {
      if (got < 0) {
        problem = std::string("cannot read the touch script: ") + std::strerror(errno);
        break;
      }
      text.append(chunk, static_cast<std::size_t>(got));
    }
    if (problem.empty() && text.size() > kMaxScriptBytes) {
      problem = "larger than the " + std::to_string(kMaxScriptBytes >> 20) + " MiB a touch script may hold";
    }
  }
  ::close(fd);
  if (!problem.empty()) {
    error = shown + ": " + problem;
    return std::nullopt;
  }
  return parse_touch_script(text, path, error);
}

// ---- playback -------------------------------------------------------------------------------

TouchScriptPlayer::TouchScriptPlayer(Scheduler& scheduler, TouchPanelModel& panel, std::vector<TouchAction> actions)
    : scheduler_(scheduler), panel_(panel), actions_(std::move(actions)) {
  schedule_next();
}

TouchScriptPlayer::~TouchScriptPlayer() { scheduler_.cancel(event_); }

void TouchScriptPlayer::schedule_next() {
  std::uint64_t ms = next_ < actions_.size() ? actions_[next_].ms : kLastMs + 1;
  for (const Drag& drag : drags_) ms = std::min(ms, drag.next_ms);
  event_ = 0;
  if (ms > kLastMs) return;
  event_ = scheduler_.schedule_at(cycles_from_ms(ms), [this, ms] { play(ms); });
}

void TouchScriptPlayer::play(std::uint64_t ms) {
  for (Drag& drag : drags_) {
    if (drag.next_ms != ms) continue;
    const TouchAction& d = drag.line;
    const double done = static_cast<double>(ms - d.ms) / static_cast<double>(d.duration_ms);
    panel_.move(d.x + static_cast<int>(std::lround((d.to_x - d.x) * done)),
                d.y + static_cast<int>(std::lround((d.to_y - d.y) * done)));
    if (ms - d.ms == d.duration_ms) {
      panel_.release();
    } else {
      ++drag.next_ms;
    }
  }
  std::erase_if(drags_, [ms](const Drag& drag) { return drag.next_ms == ms; });
  while (next_ < actions_.size() && actions_[next_].ms == ms) apply(actions_[next_++]);
  schedule_next();
}

void TouchScriptPlayer::apply(const TouchAction& action) {
  switch (action.kind) {
    case TouchAction::Kind::Press: panel_.press(action.x, action.y); break;
    case TouchAction::Kind::Move: panel_.move(action.x, action.y); break;
    case TouchAction::Kind::Release: panel_.release(); break;
    case TouchAction::Kind::Drag:
      panel_.press(action.x, action.y);
      drags_.push_back(Drag{action, action.ms + 1});
      break;
    case TouchAction::Kind::Points: panel_.set_points(static_cast<std::uint8_t>(action.value)); break;
    case TouchAction::Kind::Nack: panel_.set_nack(action.value != 0); break;
  }
}

}  // namespace sim
