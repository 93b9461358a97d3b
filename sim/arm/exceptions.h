// Exception entry and return of the emulated core, which unicorn leaves out, on the core state of
// the engine and by the exception rules of the simulator's Cpu (priorities, masks, nesting, what
// is due, escalation):
//
// - Entry: the basic frame (r0-r3, r12, lr, return address, xPSR) or, when CONTROL.FPCA says the
//   interrupted code used the FPU, the extended frame with s0-s15 and FPSCR, on the stack in use,
//   8-byte aligned (xPSR bit 9 records the padding). LR gets the EXC_RETURN value, the handler
//   runs in handler mode on the main stack with FPCA clear. The entry costs its cycles before the
//   vector is chosen, so an exception of higher priority that arrives meanwhile is taken instead
//   (late arrival) and the first one stays pending. A vector without its Thumb bit faults on the
//   handler's first instruction, with the exception already active.
// - Return: EXC_RETURN must be a return value that fits the nesting (to thread mode from the only
//   active exception, to handler mode from a nested one); the exception returned from is no
//   longer active then, whatever follows. An exception that may preempt the code returned to is
//   taken at once on the same frame (tail-chaining); otherwise the frame is unstacked, its xPSR
//   must name the exception returned to (0 in thread mode) and keep Thumb state, and CONTROL's
//   SPSEL and FPCA come back from EXC_RETURN.
// - Faults are reported, not taken: the report names the fault, the exception it raises and,
//   where that one cannot be taken, its escalation to HardFault or a lock-up. The firmware's own
//   fault handlers only spin.
//
// Differences from the silicon: floating-point state is stacked at entry (as if lazy stacking
// were off); the reserved word of the extended frame is left as it was; NONBASETHRDENA, the
// debug monitor and exceptions taken inside an instruction (LDM, STM) are not modelled; a return
// to handler mode whose frame names another exception than the one interrupted is reported (the
// core would go on with that number in IPSR, which the nesting here cannot follow).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "arm/engine.h"
#include "arm/observer.h"
#include "arm/target_memory.h"
#include "cpu/cpu.h"

namespace sim {

class ExceptionModel {
 public:
  using Report = std::function<void(const std::string& message)>;

  ExceptionModel(Engine& engine, TargetMemory& memory, Cpu& cpu, Report fault);

  // Takes `exception` (or a higher one arriving during the entry) with `return_address` stacked.
  // False when the entry faulted (reported).
  bool enter(int exception, std::uint32_t return_address);
  // An exception return with `exc_return` loaded into the PC. False when it faulted (reported).
  bool leave(std::uint32_t exc_return);

  // Called whenever the core returns to thread mode.
  void on_thread_resume(std::function<void()> action) { thread_resume_ = std::move(action); }
  // Shows `observer` the frames stacked and unstacked and the vectors read.
  void observe(CoreObserver* observer) { observer_ = observer; }

 private:
  std::uint32_t vector(int exception, bool& ok);
  bool start_handler(int exception, std::uint32_t exc_return);

  Engine& engine_;
  TargetMemory& memory_;
  Cpu& cpu_;
  Report fault_;
  std::function<void()> thread_resume_;
  CoreObserver* observer_ = nullptr;
};

}  // namespace sim
