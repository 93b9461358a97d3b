// rt1052-sim: boots the firmware as the board would, on the simulated chip: the host build of
// its sources, or (--arm) the target build's flash image on an emulated core.
#include <cstdio>
#include <functional>
#include <optional>
#include <string_view>

#include "main/arm_system.h"
#include "main/options.h"
#include "main/png.h"
#include "main/run.h"
#include "main/system.h"
#include "main/touch_script.h"
#include "main/trace.h"
#include "main/window.h"

namespace {

// Powers on `system` (a System or an ArmSystem) with the options' tools attached; `time_detail`
// adds to the summary's virtual time, and `close_profile` completes the profile at the end.
template <typename PoweredBoard>
int power_on(PoweredBoard& system, const sim::Options& options, std::vector<sim::TouchAction> touches,
             std::function<std::string()> time_detail, std::function<std::string()> close_profile) {
  std::string error;
  sim::Machine& machine = system.machine();
  // Taken before the touches move into the player, which leaves the vector in an unspecified
  // state.
  const std::uint64_t script_end_ms = sim::script_end_ms(touches);
  sim::TouchScriptPlayer finger(machine.scheduler(), system.board().touch_panel(), std::move(touches));

  sim::BusTrace trace;
  // A trace that cannot be opened ends the program with kExitIncomplete before power-on, as an
  // output that cannot be written.
  if (!options.bus_trace.empty() && !trace.open(machine, options.bus_trace, options.trace_reads, error)) {
    std::fprintf(stderr, "rt1052-sim: %s\n", error.c_str());
    return sim::kExitIncomplete;
  }

  sim::Run run(machine, options.stop_at());
  if (time_detail) run.detail_time(std::move(time_detail));
  run.on_end([&trace] { return trace.close(); });
  if (close_profile) run.on_end(std::move(close_profile));
  // A trace write that fails during the run stops the run with kExitIncomplete.
  trace.on_failure([&run] { run.stop(sim::kExitIncomplete, "the bus trace could not be written"); });
  system.on_application_milestone([&run](hw::Milestone milestone) {
    // Any milestone other than Main counts as the scheduler's start.
    run.reach(milestone == hw::Milestone::Main ? sim::When::Kind::Main : sim::When::Kind::Scheduler);
  });
  system.on_handoff([&run] { run.reach(sim::When::Kind::Handoff); });

  sim::LcdPanel& panel = system.board().lcdif().panel();
  if (!sim::record_panel(run, panel, options, error)) {
    std::fprintf(stderr, "rt1052-sim: %s\n", error.c_str());
    return sim::kExitIncomplete;
  }
  std::optional<sim::Window> window;
  if (options.window) {
    window.emplace(machine, panel, system.board().touch_panel());
    if (!window->open(error)) {
      std::fprintf(stderr, "rt1052-sim: %s\n", error.c_str());
      return sim::kExitUsage;
    }
    window->on_close([&run, &options] {
      // Closing the window is the expected end only when no --until was given; otherwise the
      // chosen moment was never reached.
      run.stop(options.until ? sim::kExitIncomplete : sim::kExitReached, "window closed");
    });
  } else {
    // Only a run without a window gets give_up_when_quiet, and it is told when the touch script's
    // last action comes.
    run.give_up_when_quiet(script_end_ms);
  }
  // ArmSystem::power_on never returns, because the run ends through Machine::stop, so nothing
  // follows this call.
  system.power_on();
}

}  // namespace

int main(int argc, char** argv) {
  // Help is recognized only as the sole argument; anywhere else --help is an unknown option.
  if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
    std::printf("%s", sim::kUsage);
    return 0;
  }
  std::string error;
  // --arm without a file falls back to flash.bin in the directory the string macro
  // FW_TARGET_BUILD_DIR names.
  const auto options = sim::parse_options(argc, argv, error, FW_TARGET_BUILD_DIR "/flash.bin");
  if (!options) {
    std::fprintf(stderr, "rt1052-sim: %s\n%s", error.c_str(), sim::kUsage);
    return sim::kExitUsage;
  }
  std::vector<sim::TouchAction> touches;
  // The script is read before any system is built, so a bad script exits with kExitUsage before an
  // ArmSystem maps its memories.
  if (!options->touch_script.empty()) {
    auto script = sim::load_touch_script(options->touch_script, error);
    if (!script) {
      std::fprintf(stderr, "rt1052-sim: %s\n", error.c_str());
      return sim::kExitUsage;
    }
    touches = std::move(*script);
  }

  if (options->arm) {
    sim::ArmSystem system;
    // load must come before profile, because the profile's regions and function names come from
    // the ELF files that load reads.
    if (!system.load(*options->arm, error)) {
      std::fprintf(stderr, "rt1052-sim: %s\n", error.c_str());
      return sim::kExitUsage;
    }
    // A profile that cannot be made is an output that cannot be written.
    if (!options->profile.empty() && !system.profile(options->profile, error)) {
      std::fprintf(stderr, "rt1052-sim: %s\n", error.c_str());
      return sim::kExitIncomplete;
    }
    std::function<std::string()> close_profile;
    // The lambda holds system by reference; system lives for the whole run because power_on does
    // not return.
    if (!options->profile.empty()) close_profile = [&system] { return system.close_profile(); };
    return power_on(
        system, *options, std::move(touches),
        [&system] { return "in " + std::to_string(system.core().instructions()) + " instructions"; },
        std::move(close_profile));
  }
  sim::System system;
  // Host mode passes neither a time detail nor a profile, since parse_options has already refused
  // --profile without --arm.
  return power_on(system, *options, std::move(touches), nullptr, nullptr);
}
