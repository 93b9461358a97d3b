// One run of the simulator: where it stops, what it does at moments on the way, and the summary
// line it ends with.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cpu/machine.h"
#include "main/options.h"

namespace sim {

// The run ended before it reached --until (the window was closed, or nothing could bring it any
// more), or could not create or write a file it was asked for (a picture, the frames' folder, the
// bus trace, the profile) or its summary, or stopped before the moment of a picture.
inline constexpr int kExitIncomplete = 1;

// Without a window only the touch script and the firmware itself bring a frame or a milestone:
// a run waiting for one gives up after this long without a frame once the script has ended.
// The firmware's own longest pause, its start-up picture, lasts 5 s.
inline constexpr std::uint64_t kQuietMs = 20000;

class Run {
 public:
  // Without `until` the run goes on until something else stops it (the window's closing).
  Run(Machine& machine, std::optional<When> until);

  // Runs `action` when the run arrives at `when`, before it stops there; `what` names the
  // action in the note printed if the run ends before.
  void at(const When& when, std::string what, std::function<void()> action);

  // The firmware reached a milestone; the run stops there if it is the one asked for.
  void reach(When::Kind milestone);
  // The panel switched to its frame `number`.
  void frame_shown(std::uint64_t number);
  // For a run without a window whose touch script acts last at `script_end_ms`: a --until other
  // than ms:N that has not come after kQuietMs without a frame, counted from the later of the
  // script's end and the last frame, ends the run with kExitIncomplete.
  void give_up_when_quiet(std::uint64_t script_end_ms);

  // Work that completes a file when the run ends: `close` returns why the file is incomplete,
  // or nothing. A run that reached --until then ends with kExitIncomplete.
  void on_end(std::function<std::string()> close) { closers_.push_back(std::move(close)); }

  [[noreturn]] void stop(int exit_code, const std::string& why);
  std::string summary(const std::string& why) const;
  // What the summary says behind the virtual time ("in 1234 instructions").
  void detail_time(std::function<std::string()> detail) { time_detail_ = std::move(detail); }

 private:
  struct Moment {
    When when;
    std::string what;
    std::function<void()> action;
    bool done;
  };

  void arrive(const When& when);
  void schedule(const When& when);
  void check_quiet();

  Machine& machine_;
  std::optional<When> until_;
  std::string task_shares() const;

  std::function<std::string()> time_detail_;
  std::uint64_t frames_ = 0;
  Cycles quiet_since_ = 0;  // the later of the touch script's end and the last frame
  std::vector<Moment> moments_;
  std::vector<std::uint64_t> scheduled_ms_;
  std::vector<std::function<std::string()>> closers_;
};

}  // namespace sim
