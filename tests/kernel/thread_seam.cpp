// The simulator's side of the kernel port's thread seam, for the tests until the simulator
// offers it in its own seam.
#include "thread_seam.h"

#include "machine.h"

namespace hw {

void set_thread_resume_hook(ThreadResumeHook hook) {
  sim::Machine::current().cpu().set_thread_resume_hook(hook == nullptr ? sim::Cpu::Hook{} : sim::Cpu::Hook{hook});
}

void set_thread_context(const char* name) { sim::Machine::current().cpu().set_thread_context(name); }

}  // namespace hw
