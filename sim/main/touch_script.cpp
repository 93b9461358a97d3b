/*
 * Reads touch scripts into lists of TouchAction and plays them on the touch panel model through
 * scheduler events. parse_touch_script() cuts the text into lines, strips comments and splits
 * words, then hands each line to parse_line(), which finds the verb in kVerbs and calls its
 * argument reader. The loop then refuses times that go back and finger actions that fall inside an
 * earlier drag. TouchScriptPlayer keeps one scheduler event pending, set for the earliest of the
 * next line's time and each active drag's next millisecond, and play() moves drags before it
 * applies the lines of the same millisecond.
 */
#include "main/touch_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>

#include "cpu/regular_file.h"
#include "main/options.h"
#include "main/printable.h"

namespace sim {

namespace {

// Far more than any script of a long session; a file beyond it is a wrong path, not a script.
constexpr std::size_t kMaxScriptBytes = std::size_t{4} << 20;

// Spaces, tabs and carriage returns all separate words, so CRLF lines read like LF lines, and runs
// of separators yield no empty words.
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
  // The whole text must be the number: "12ms" stops from_chars early and is refused, and
  // from_chars itself refuses a leading '+', a '-' for unsigned types, and overflow.
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

using Arguments = std::span<const std::string_view>;

bool coordinate(std::string_view word, int limit, const char* axis, int& out, std::string& error) {
  const auto value = number<int>(word);
  if (value && *value >= 0 && *value <= limit) {
    out = *value;
    return true;
  }
  error = std::string(axis) + " '" + excerpt(word) + "' is not a panel coordinate 0.." + std::to_string(limit);
  return false;
}

bool point(std::string_view x_word, std::string_view y_word, int& x, int& y, std::string& error) {
  return coordinate(x_word, TouchPanelModel::kWidth, "x", x, error) &&
         coordinate(y_word, TouchPanelModel::kHeight, "y", y, error);
}

// The readers of a verb's arguments: each takes them in their order on the line and names the
// first that is wrong.

bool no_arguments(Arguments, TouchAction&, std::string&) { return true; }

bool point_arguments(Arguments a, TouchAction& action, std::string& error) {
  // parse_line has already checked the argument count against the verb's entry, so these indexes
  // lie within the span.
  return point(a[0], a[1], action.x, action.y, error);
}

bool drag_arguments(Arguments a, TouchAction& action, std::string& error) {
  if (!point(a[0], a[1], action.x, action.y, error) || !point(a[2], a[3], action.to_x, action.to_y, error)) {
    return false;
  }
  const auto duration = number<std::uint64_t>(a[4]);
  // Written as a subtraction so that ms + duration cannot overflow: a drag at 100 ms may last at
  // most kLastMs - 100, so it ends by kLastMs. This relies on action.ms being set before the
  // reader runs.
  if (!duration || *duration == 0 || *duration > kLastMs - action.ms) {
    error = "'" + excerpt(a[4]) + "' is not a duration of 1 ms or more within the run";
    return false;
  }
  action.duration_ms = *duration;
  return true;
}

bool count_argument(Arguments a, TouchAction& action, std::string& error) {
  const auto count = number<unsigned>(a[0]);
  // Zero points is allowed; the cap keeps the cast to uint8_t in apply() exact.
  if (!count || *count > 255) {
    error = "'" + excerpt(a[0]) + "' is not a point count 0..255";
    return false;
  }
  action.value = *count;
  return true;
}

bool switch_argument(Arguments a, TouchAction& action, std::string& error) {
  if (a[0] != "on" && a[0] != "off") {
    error = "nack takes on or off, not '" + excerpt(a[0]) + "'";
    return false;
  }
  action.value = a[0] == "on" ? 1 : 0;
  return true;
}

// The script's verbs: the word, the action it makes, its arguments as an error names them and
// their count, and their reader.
struct Verb {
  std::string_view word;
  TouchAction::Kind kind;
  const char* form;
  std::size_t arguments;
  bool (*read)(Arguments, TouchAction&, std::string&);
};

constexpr Verb kVerbs[] = {
    {"press", TouchAction::Kind::Press, "X Y", 2, point_arguments},
    {"move", TouchAction::Kind::Move, "X Y", 2, point_arguments},
    {"release", TouchAction::Kind::Release, "nothing", 0, no_arguments},
    {"drag", TouchAction::Kind::Drag, "X0 Y0 X1 Y1 DURATION_MS", 5, drag_arguments},
    {"points", TouchAction::Kind::Points, "N", 1, count_argument},
    {"nack", TouchAction::Kind::Nack, "on or off", 1, switch_argument},
};

// One line's action, read in the order of its words: the time, the verb, the number of
// arguments, then each argument; `error` names the first thing that is wrong.
std::optional<TouchAction> parse_line(const std::vector<std::string_view>& words, std::string& error) {
  TouchAction action;
  // words is never empty here, because parse_touch_script skips lines without words.
  const auto ms = number<std::uint64_t>(words[0]);
  // Refusing times beyond kLastMs here lets schedule_next() use kLastMs + 1 to mean that no line
  // is left.
  if (!ms || *ms > kLastMs) {
    error = "'" + excerpt(words[0]) + "' is not a time in milliseconds";
    return std::nullopt;
  }
  action.ms = *ms;
  if (words.size() < 2) {
    error = "an action must follow the time";
    return std::nullopt;
  }
  const auto verb =
      std::find_if(std::begin(kVerbs), std::end(kVerbs), [&](const Verb& v) { return v.word == words[1]; });
  if (verb == std::end(kVerbs)) {
    error = "unknown action '" + excerpt(words[1]) + "'";
    return std::nullopt;
  }
  const Arguments arguments = Arguments(words).subspan(2);
  if (arguments.size() != verb->arguments) {
    error = std::string(verb->word) + " takes " + verb->form;
    return std::nullopt;
  }
  action.kind = verb->kind;
  if (!verb->read(arguments, action, error)) return std::nullopt;
  return action;
}

}  // namespace

std::optional<std::vector<TouchAction>> parse_touch_script(std::string_view text, const std::string& file,
                                                           std::string& error) {
  std::vector<TouchAction> actions;
  std::size_t line_number = 0;
  // The one finger belongs to a drag until its release; only the controller's own settings
  // (points, nack) may change meanwhile.
  std::uint64_t drag_end_ms = 0;
  std::size_t drag_line = 0;
  while (!text.empty()) {
    ++line_number;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // Everything from the first # on is dropped before splitting, so a comment may follow an
    // action on the same line.
    line = line.substr(0, line.find('#'));
    const auto words = words_of(line);
    if (words.empty()) continue;

    std::string reason;
    auto action = parse_line(words, reason);
    // Equal times are allowed and keep line order; only a time that goes back is refused.
    if (action && !actions.empty() && action->ms < actions.back().ms) {
      reason = "time " + std::to_string(action->ms) + " ms is before the line above's " +
               std::to_string(actions.back().ms) + " ms";
      action.reset();
    }
    const bool moves_finger =
        action && action->kind != TouchAction::Kind::Points && action->kind != TouchAction::Kind::Nack;
    // drag_line 0 means no drag yet, since line numbers start at 1. Example: a drag at 100 ms
    // lasting 50 ms sets drag_end_ms to 150, so a press at 149 is refused, one at 150 passes, and
    // points or nack at 120 pass.
    if (moves_finger && drag_line != 0 && action->ms < drag_end_ms) {
      reason = "the finger is still in the drag of line " + std::to_string(drag_line) + " until " +
               std::to_string(drag_end_ms) + " ms";
      action.reset();
    }
    if (action && action->kind == TouchAction::Kind::Drag) {
      drag_end_ms = action->ms + action->duration_ms;
      drag_line = line_number;
    }
    if (!action) {
      // Parsing stops at the first bad line, and the actions read so far are dropped.
      error = printable(file) + ":" + std::to_string(line_number) + ": " + reason;
      return std::nullopt;
    }
    actions.push_back(*action);
  }
  return actions;
}

std::optional<std::vector<TouchAction>> load_touch_script(const std::string& path, std::string& error) {
  const FileRead file = read_regular_file(path, kMaxScriptBytes);
  if (!file) {
    using Failure = FileRead::Failure;
    error = printable(path) + ": " +
            (file.failure == Failure::NotRegular ? "not a regular file, so not a touch script"
             : file.failure == Failure::TooLarge
                 ? "larger than the " + std::to_string(kMaxScriptBytes >> 20) + " MiB a touch script may hold"
                 : "cannot read the touch script: " + file.reason());
    return std::nullopt;
  }
  // The returned actions hold only numbers, so nothing refers to the temporary string once parsing
  // ends.
  return parse_touch_script(std::string(file.bytes.begin(), file.bytes.end()), path, error);
}

std::uint64_t script_end_ms(const std::vector<TouchAction>& actions) {
  std::uint64_t end = 0;
  for (const TouchAction& action : actions) {
    // Example: a drag at 100 ms lasting 50 ms counts as ending at 150, later than a press alone at
    // 140.
    end = std::max(end, action.ms + (action.kind == TouchAction::Kind::Drag ? action.duration_ms : 0));
  }
  return end;
}

// ---- playback -------------------------------------------------------------------------------

TouchScriptPlayer::TouchScriptPlayer(Scheduler& scheduler, TouchPanelModel& panel, std::vector<TouchAction> actions)
    : scheduler_(scheduler), panel_(panel), actions_(std::move(actions)) {
  schedule_next();
}

TouchScriptPlayer::~TouchScriptPlayer() { scheduler_.cancel(event_); }

void TouchScriptPlayer::schedule_next() {
  // With no line left and no drag active, ms stays above kLastMs, nothing is scheduled, and event_
  // stays 0.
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
    // done is the share of the drag already passed: a drag of 4 ms from x 0 to x 10 gives done 0.5
    // and x 5 at d.ms + 2, and its last millisecond lands exactly on the end point.
    const double done = static_cast<double>(ms - d.ms) / static_cast<double>(d.duration_ms);
    panel_.move(d.x + static_cast<int>(std::lround((d.to_x - d.x) * done)),
                d.y + static_cast<int>(std::lround((d.to_y - d.y) * done)));
    if (ms - d.ms == d.duration_ms) {
      panel_.release();
    } else {
      ++drag.next_ms;
    }
  }
  // Only unfinished drags had next_ms moved on, so those still equal to ms are exactly the ones
  // just released.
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
