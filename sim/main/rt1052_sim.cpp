// rt1052-sim: boots the firmware as the board would, on the simulated chip.
#include <cstdio>
#include <cstring>

#include "board.h"
#include "boot_rom.h"
#include "memory_map.h"
#include "options.h"
#include "run.h"
#include "trace.h"

int main(int argc, char** argv) {
  std::string error;
  const auto options = sim::parse_options(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "rt1052-sim: %s\n%s", error.c_str(), sim::kUsage);
    return 64;
  }

  sim::Board board;
  sim::Machine& machine = board.machine();

  sim::MemoryMap memory;
  if (!memory.map(error)) {
    std::fprintf(stderr, "rt1052-sim: %s\n", error.c_str());
    return sim::kExitFault;
  }
  memory.install_fault_trap();
  // An erased flash reads as all ones.
  std::memset(reinterpret_cast<void*>(std::uintptr_t{sim::kFlash.base}), 0xFF, sim::kFlash.size);

  sim::BusTrace trace;
  if (!options->bus_trace.empty() && !trace.open(machine, options->bus_trace, options->trace_reads)) {
    std::fprintf(stderr, "rt1052-sim: cannot create %s\n", options->bus_trace.c_str());
    return 64;
  }

  sim::Run run(machine, options->until);
  sim::boot_from_flash(machine);
  run.stop(sim::kExitFault, "the firmware returned to the boot ROM");
}
