// Benchmark: the whole firmware on the simulated board, as a user meets it: the start screen
// left alone, then the about slider dragged end to end, then the carousel dragged to and fro,
// with the application's run-time timer and the panel's scans running throughout. Prints, per
// phase, how many seconds of virtual time the simulator covers per second of host time.
//
//   sim-bench-app [SECONDS]   seconds of virtual time per phase (default 10)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "main/system.h"
#include "main/touch_script.h"

namespace {

constexpr std::uint64_t kStartScreenMs = 5500;  // the start-up picture is gone by then
constexpr std::uint64_t kDragMs = 400;
constexpr std::uint64_t kDragEveryMs = 500;

struct Phase {
  const char* name;
  int x0, y0, x1, y1;  // one drag, played there and back; no drag when x0 == x1
};

constexpr Phase kPhases[] = {
    {"idle start screen", 0, 0, 0, 0},
    {"slider drags", 60, 422, 740, 422},
    {"carousel drags", 120, 210, 300, 210},
};

std::string script(std::uint64_t phase_ms) {
  std::string text;
  std::uint64_t start = kStartScreenMs;
  for (const Phase& p : kPhases) {
    for (std::uint64_t t = start; p.x0 != p.x1 && t + kDragEveryMs <= start + phase_ms; t += kDragEveryMs) {
      const bool back = (t - start) / kDragEveryMs % 2 != 0;
      text += std::to_string(t) + " drag " +
              (back ? std::to_string(p.x1) + " " + std::to_string(p.y1) + " " + std::to_string(p.x0) + " " +
                          std::to_string(p.y0)
                    : std::to_string(p.x0) + " " + std::to_string(p.y0) + " " + std::to_string(p.x1) + " " +
                          std::to_string(p.y1)) +
              " " + std::to_string(kDragMs) + "\n";
    }
    start += phase_ms;
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  const std::uint64_t phase_ms = argc > 1 ? std::strtoull(argv[1], nullptr, 10) * 1000 : 10'000;
  if (phase_ms == 0) {
    std::fprintf(stderr, "usage: %s [SECONDS]\n", argv[0]);
    return 64;
  }
  std::string error;
  auto actions = sim::parse_touch_script(script(phase_ms), "benchmark", error);
  if (!actions) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 70;
  }

  sim::System system;
  sim::Machine& machine = system.machine();
  sim::TouchScriptPlayer finger(machine.scheduler(), system.board().touch_panel(), std::move(*actions));

  using Clock = std::chrono::steady_clock;
  static Clock::time_point s_started;
  static std::uint64_t s_frames;
  sim::LcdPanel& panel = system.board().lcdif().panel();
  panel.on_switch([](const sim::LcdPanel::Frame& frame) { s_frames = frame.number; });

  for (std::uint64_t i = 0; i <= 3; ++i) {
    machine.scheduler().schedule_at(sim::cycles_from_ms(kStartScreenMs + i * phase_ms), [i, phase_ms, &machine] {
      static std::uint64_t s_framesBefore;
      const Clock::time_point now = Clock::now();
      if (i > 0) {
        const double host = std::chrono::duration<double>(now - s_started).count();
        std::printf("%-18s %3llu frames, %.3f s of host time: %.1f virtual s per host s\n", kPhases[i - 1].name,
                    static_cast<unsigned long long>(s_frames - s_framesBefore), host,
                    static_cast<double>(phase_ms) / 1000.0 / host);
      }
      if (i == 3) machine.stop(0);
      s_started = Clock::now();
      s_framesBefore = s_frames;
    });
  }
  system.power_on();
}
