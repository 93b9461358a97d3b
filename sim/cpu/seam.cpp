// The firmware's host build reaches the simulated machine only through these functions.
#include "hw/hw_seam.h"

#include "cpu/machine.h"

namespace hw {

// Each function forwards the firmware's hardware access to the machine that is current at the time
// of the call.
std::uint32_t bus_read(std::uint32_t address, unsigned width) {
  return sim::Machine::current().read(address, width);
}

void bus_write(std::uint32_t address, unsigned width, std::uint32_t value) {
  sim::Machine::current().write(address, width, value);
}

void barrier(Barrier kind) {
  // Indexed by hw::Barrier's value, so this order must match the order of that enum's enumerators.
  static constexpr sim::Op kOps[] = {sim::Op::Dsb, sim::Op::Isb, sim::Op::Dmb};
  sim::Machine::current().barrier(kOps[static_cast<int>(kind)]);
}

std::uint64_t nop_budget = 0;

void nop() { sim::Machine::current().cpu().nop(); }

std::uint32_t core_read(CoreReg reg) {
  sim::Cpu& cpu = sim::Machine::current().cpu();
  switch (reg) {
    case CoreReg::Primask: return cpu.primask();
    case CoreReg::Faultmask: return cpu.faultmask();
    case CoreReg::Basepri:
    // BASEPRI_MAX reads as BASEPRI; only a write to it differs.
    case CoreReg::BasepriMax: return cpu.basepri();
    case CoreReg::Control: return cpu.control();
    case CoreReg::Msp: return cpu.msp();
    case CoreReg::Psp: return cpu.psp();
  }
  // Reached only for a value outside the enumerators.
  return 0;
}

void core_write(CoreReg reg, std::uint32_t value) {
  sim::Cpu& cpu = sim::Machine::current().cpu();
  switch (reg) {
    case CoreReg::Primask: cpu.set_primask(value); break;
    case CoreReg::Faultmask: cpu.set_faultmask(value); break;
    case CoreReg::Basepri: cpu.set_basepri(value); break;
    // set_basepri_max is called in place of set_basepri for this register.
    case CoreReg::BasepriMax: cpu.set_basepri_max(value); break;
    case CoreReg::Control: cpu.set_control(value); break;
    case CoreReg::Msp: cpu.set_msp(value); break;
    case CoreReg::Psp: cpu.set_psp(value); break;
  }
}

void supervisor_call(std::uint8_t number) { sim::Machine::current().cpu().supervisor_call(number); }

std::uint32_t semihosting(std::uint32_t operation, std::uintptr_t parameter) {
  return sim::Machine::current().semihosting(operation, parameter);
}

void breakpoint(std::uint8_t number) {
  // This only reports a fault. Unlike halt, it does not call stop itself.
  sim::Machine::current().fault("breakpoint BKPT " + std::to_string(number) + " executed");
}

void wait_for_interrupt() { sim::Machine::current().cpu().wait_for_interrupt(); }

void set_thread_resume_hook(ThreadResumeHook hook) {
  // A null hook becomes an empty Hook, which removes the one set before.
  sim::Machine::current().cpu().set_thread_resume_hook(hook == nullptr ? sim::Cpu::Hook{} : sim::Cpu::Hook{hook});
}

void set_thread_context(const char* name) { sim::Machine::current().cpu().set_thread_context(name); }

void set_task_statistics(TaskStatistics statistics) { sim::Machine::current().set_task_statistics(statistics); }

void halt(const char* why) {
  sim::Machine& machine = sim::Machine::current();
  // The fault is reported before stop, so the report exists when the run ends.
  machine.fault(why);
  machine.stop(sim::kExitFault);
}

void reached(Milestone milestone) { sim::Machine::current().reached(milestone); }

void enter_image(std::uint32_t stack_pointer, std::uint32_t entry) {
  sim::Machine::current().enter_image(stack_pointer, entry);
}

}  // namespace hw
