/*
 * Drives one run toward its end by matching events against the moments registered with at() and
 * the --until target: virtual milliseconds become scheduler events, milestones come in through
 * reach(), and frames through frame_shown(). Each matching moment runs its action once, and
 * reaching the target calls stop(). stop() is the single way out: it runs every on_end closer,
 * reports each moment not done, prints the summary with the kernel's task shares, and hands the
 * exit code to the machine, lowering kExitReached to kExitIncomplete when anything asked for is
 * missing. Once give_up_when_quiet() is called, check_quiet() keeps one event pending that ends
 * the run after kQuietMs of virtual time without a frame.
 */
#include "main/run.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "cpu/text.h"

namespace sim {

Run::Run(Machine& machine, std::optional<When> until) : machine_(machine), until_(until) {
  // A fault report goes to standard error and then ends the run through stop() with kExitFault, so
  // the closers and the summary still run.
  machine_.set_fault_handler([this](const std::string& report) {
    std::fprintf(stderr, "rt1052-sim: %s\n", report.c_str());
    stop(kExitFault, "fault");
  });
  if (until_) schedule(*until_);
}

void Run::at(const When& when, std::string what, std::function<void()> action) {
  moments_.push_back(Moment{when, std::move(what), std::move(action), false});
  schedule(when);
}

// Virtual times become events, one per millisecond named; milestones and frames arrive by
// themselves.
void Run::schedule(const When& when) {
  if (when.kind != When::Kind::Ms) return;
  // Moments at the same millisecond share one event, because arrive() serves all of them at once.
  if (std::find(scheduled_ms_.begin(), scheduled_ms_.end(), when.count) != scheduled_ms_.end()) return;
  scheduled_ms_.push_back(when.count);
  machine_.scheduler().schedule_at(cycles_from_ms(when.count), [this, when] { arrive(when); });
}

void Run::reach(When::Kind milestone) { arrive(When{milestone, 0}); }

void Run::frame_shown(std::uint64_t number) {
  frames_ = number;
  quiet_since_ = std::max(quiet_since_, machine_.now());
  arrive(When{When::Kind::Frame, number});
}

void Run::give_up_when_quiet(std::uint64_t script_end_ms) {
  if (!until_ || until_->kind == When::Kind::Ms) return;
  quiet_since_ = cycles_from_ms(script_end_ms);
  check_quiet();
}

// One event at a time, at the end of the quiet stretch as it stands; a frame since moves it on.
void Run::check_quiet() {
  constexpr Cycles kQuiet = cycles_from_ms(kQuietMs);
  // Returning here leaves no event pending, so the run never gives up this way.
  if (quiet_since_ > kNever - 1 - kQuiet) return;  // beyond what virtual time can count
  const Cycles deadline = quiet_since_ + kQuiet;
  if (machine_.now() < deadline) {
    machine_.scheduler().schedule_at(deadline, [this] { check_quiet(); });
    return;
  }
  stop(kExitIncomplete, until_->text() + " did not come: no frame for " + std::to_string(kQuietMs / 1000) +
                            " s of virtual time, with nothing left in the touch script");
}

void Run::arrive(const When& when) {
  for (Moment& moment : moments_) {
    // Moments are compared whole, so a frame moment needs its exact number; done keeps each action
    // to one call even if the same When arrives again.
    if (moment.done || !(moment.when == when)) continue;
    moment.done = true;
    moment.action();
  }
  if (until_ == when) stop(kExitReached, "reached " + when.text());
}

std::string Run::summary(const std::string& why) const {
  char text[64];
  std::snprintf(text, sizeof text, "%.3f ms", static_cast<double>(machine_.now()) * 1000.0 / kCoreClockHz);
  const std::string detail = time_detail_ ? " " + time_detail_() : std::string();
  return std::string("rt1052-sim: ") + text + " of virtual time" + detail + ", " + std::to_string(frames_) +
         " frames shown, stopped: " + why + task_shares();
}

// The kernel's run-time totals as shares of their sum: "; run time: GUI_TASK 12.5%, ...".
std::string Run::task_shares() const {
  const hw::TaskStatistics statistics = machine_.task_statistics();
  if (statistics == nullptr) return {};
  std::vector<std::pair<std::string, std::uint32_t>> totals;
  statistics(
      [](void* context, const char* name, std::uint32_t total) {
        static_cast<decltype(totals)*>(context)->emplace_back(name, total);
      },
      &totals);
  double sum = 0;
  for (const auto& [name, total] : totals) sum += total;
  // With no run time counted at all, no shares are printed instead of dividing by zero.
  if (sum == 0) return {};
  std::string text = "; run time:";
  for (const auto& [name, total] : totals) {
    char share[48];
    std::snprintf(share, sizeof share, " %.1f%%", 100.0 * total / sum);
    // The first entry follows the colon with a space, and each later one follows a comma.
    text += (text.back() == ':' ? " " : ", ") + csv_field(name) + share;
  }
  return text;
}

void Run::stop(int exit_code, const std::string& why) {
  // Something asked for is missing: a run that reached --until is incomplete, a fault stays one.
  const auto missing = [&exit_code](const std::string& what) {
    std::fprintf(stderr, "rt1052-sim: %s\n", what.c_str());
    if (exit_code == kExitReached) exit_code = kExitIncomplete;
  };
  for (const auto& close : closers_) {
    const std::string failure = close();
    if (!failure.empty()) missing(failure);
  }
  for (const Moment& moment : moments_) {
    if (!moment.done) missing("no " + moment.what + ": the run stopped before " + moment.when.text());
  }
  if (std::printf("%s\n", summary(why).c_str()) < 0 || std::fflush(stdout) != 0) {
    missing(std::string("cannot write the summary to standard output: ") + std::strerror(errno));
  }
  machine_.stop(exit_code);
}

}  // namespace sim
