#include "run.h"

#include <cstdio>

namespace sim {

namespace {
constexpr When kDefaultUntil{When::Kind::Ms, 10000};
}

Run::Run(Machine& machine, std::optional<When> until) : machine_(machine), until_(until.value_or(kDefaultUntil)) {
  machine_.set_fault_handler([this](const std::string& report) {
    std::fprintf(stderr, "rt1052-sim: %s\n", report.c_str());
    stop(kExitFault, "fault");
  });
  if (until_.kind == When::Kind::Ms) {
    machine_.scheduler().schedule_at(cycles_from_ms(until_.count),
                                     [this] { stop(kExitReached, "reached " + until_.text()); });
  }
}

void Run::reach(When::Kind milestone) {
  if (milestone == until_.kind) stop(kExitReached, "reached " + until_.text());
}

std::string Run::summary(const std::string& why) const {
  char text[64];
  std::snprintf(text, sizeof text, "%.3f ms", static_cast<double>(machine_.now()) * 1000.0 / kCoreClockHz);
  return std::string("rt1052-sim: ") + text + " of virtual time, " + std::to_string(frames_) +
         " frames shown, stopped: " + why;
}

void Run::stop(int exit_code, const std::string& why) {
  std::printf("%s\n", summary(why).c_str());
  machine_.stop(exit_code);
}

}  // namespace sim
