/*
 * Carries the firmware's register accesses, barriers and semihosting requests to the bus models
 * and the core, and ends a run through fault reports or stop(). Each access first charges the
 * busy-wait time owed to the scheduler, then acts, then spends its own cost, so exceptions that
 * fall due are taken after it. A refused access or request becomes a report that either goes to an
 * installed handler, letting the caller continue, or ends the process. Only one Machine may exist,
 * reachable through current_.
 */
#include "cpu/machine.h"

#include <cstdio>
#include <cstdlib>

#include "cpu/text.h"

namespace sim {

namespace {
// Width 32 is special-cased because shifting a 32-bit value by 32 is undefined; width 8 gives
// 0xFF, width 16 gives 0xFFFF.
std::uint32_t width_mask(unsigned width) { return width >= 32 ? 0xFFFFFFFFu : (1u << width) - 1u; }
}  // namespace

Machine::Machine() : cpu_(scheduler_) {
  if (current_ != nullptr) {
    std::fprintf(stderr, "simulator: only one machine may exist at a time\n");
    std::abort();
  }
  current_ = this;
  // Faults the core raises get the same report as the firmware's own: virtual time, context and
  // code position.
  cpu_.set_fault_sink([this](const std::string& message) { fault(message); });
}

Machine::~Machine() { current_ = nullptr; }

void Machine::no_machine() {
  std::fprintf(stderr, "simulator: the firmware touched the hardware, but no machine exists\n");
  std::abort();
}

std::uint32_t Machine::read(std::uint32_t address, unsigned width) {
  // Brings the scheduler up to the core's time before the model sees the access, so the model and
  // the log entry both see the current time.
  cpu_.charge();
  const Bus::Target target = bus_.find(address);
  // width / 8 - 1 is the alignment mask: a 32-bit read at an address ending in 2 gives 2 & 3 = 2
  // and is refused. A refused read yields 0 and spends no time.
  if (target.model == nullptr || (address & (width / 8 - 1)) != 0) {
    refuse(Op::Read, address, width, 0, target.model == nullptr);
    return 0;
  }
  const std::uint32_t value = target.model->read(target.offset, width) & width_mask(width);
  if (log_.active()) {
    log_.add(Access{now(), Op::Read, static_cast<std::uint8_t>(width), address, value, cpu_.context()});
  }
  // Spent after the access, so an interrupt the access raises is taken before the value reaches
  // the firmware.
  cpu_.spend(kRegisterAccessCycles);
  return value;
}

void Machine::write(std::uint32_t address, unsigned width, std::uint32_t value) {
  cpu_.charge();
  value &= width_mask(width);
  const Bus::Target target = bus_.find(address);
  if (target.model == nullptr || (address & (width / 8 - 1)) != 0) {
    refuse(Op::Write, address, width, value, target.model == nullptr);
    return;
  }
  if (log_.active()) {
    log_.add(Access{now(), Op::Write, static_cast<std::uint8_t>(width), address, value, cpu_.context()});
  }
  target.model->write(target.offset, width, value);
  cpu_.spend(kRegisterAccessCycles);
}

// Out of the accesses' way: a report is rare.
void Machine::refuse(Op op, std::uint32_t address, unsigned width, std::uint32_t value, bool unowned) {
  const std::string bits = std::to_string(width) + "-bit ";
  if (op == Op::Read) {
    fault(bits + "read of " + hex32(address) + (unowned ? ": no model owns this address" : " is not aligned"));
  } else if (unowned) {
    fault(bits + "write of " + hex32(value) + " to " + hex32(address) + ": no model owns this address");
  } else {
    fault(bits + "write to " + hex32(address) + " is not aligned");
  }
}

void Machine::barrier(Op kind) {
  cpu_.charge();
  if (log_.active()) log_.add(Access{now(), kind, 0, 0, 0, cpu_.context()});
  cpu_.spend(kBarrierCycles);
}

std::uint32_t Machine::semihosting(std::uint32_t operation, std::uintptr_t parameter) {
  constexpr std::uint32_t kExit = 0x18;
  // The cost is spent before the request is served, so an exception that is due runs before the
  // text appears.
  cpu_.spend(kRegisterAccessCycles);
  switch (operation) {
    case kSemihostingWriteC:
      std::fputc(*reinterpret_cast<const char*>(parameter), stderr);
      return 0;
    case kSemihostingWrite0:
      std::fputs(reinterpret_cast<const char*>(parameter), stderr);
      return 0;
    // If a fault handler is installed, fault() returns and the exit request yields 0.
    case kExit:
      fault("the firmware asked the debugger to end the run (semihosting exit, reason " +
            hex32(static_cast<std::uint32_t>(parameter)) + ")");
      return 0;
    default:
      fault("semihosting operation " + hex32(operation) + " is not supported");
      return 0xFFFFFFFFu;
  }
}

std::string Machine::describe_now() const {
  char text[96];
  std::snprintf(text, sizeof text, "%.6f ms (cycle %llu)",
                static_cast<double>(now()) * 1000.0 / static_cast<double>(kCoreClockHz),
                static_cast<unsigned long long>(now()));
  return text;
}

void Machine::fault(const std::string& message) {
  const std::string where = code_position_ ? " at " + code_position_() : std::string();
  const std::string report =
      "fault at " + describe_now() + " in " + cpu_.context_name() + where + ": " + message;
  // With a handler installed, the report is handed over and the run goes on.
  if (fault_handler_) {
    fault_handler_(report);
    return;
  }
  std::fprintf(stderr, "rt1052-sim: %s\n", report.c_str());
  stop(kExitFault);
}

void Machine::enter_image(std::uint32_t stack_pointer, std::uint32_t entry) {
  // If the entry handler returns, nothing ran the image, and the run ends as a fault.
  if (entry_handler_) entry_handler_(stack_pointer, entry);
  fault("the boot loader branched to " + hex32(entry) + " with stack pointer " + hex32(stack_pointer) +
        ", but nothing is there to run");
  // Reached when a fault handler is installed, since fault() then returns; stop() keeps
  // enter_image from returning.
  stop(kExitFault);
}

void Machine::stop(int exit_code) {
  for (auto& action : stop_actions_) action();
  std::fflush(stdout);
  std::fflush(stderr);
  // std::_Exit skips destructors and atexit handlers, so the stop actions and the flushes above
  // are the only cleanup that runs.
  std::_Exit(exit_code);
}

}  // namespace sim
