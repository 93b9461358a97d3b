// The Cortex-M7 exception model that unicorn leaves out, on the core state of the engine and the
// exception state of the simulator's Cpu (enable, pending and priority bits, kept by the NVIC,
// SCB and SysTick models):
//
// - Priorities: the execution priority is the highest group priority among the active
//   exceptions, BASEPRI, PRIMASK (0) and FAULTMASK (-1); a pending exception preempts when its
//   group priority (under PRIGROUP) is higher.
// - Entry: the basic frame (r0-r3, r12, lr, return address, xPSR) or, when CONTROL.FPCA says the
//   interrupted code used the FPU, the extended frame with s0-s15 and FPSCR, on the stack in use,
//   8-byte aligned (xPSR bit 9 records the padding). LR gets the EXC_RETURN value, the handler
//   runs in handler mode on the main stack with FPCA clear. The entry costs its cycles before the
//   vector is chosen, so an exception of higher priority that arrives meanwhile is taken instead
//   (late arrival) and the first one stays pending.
// - Return: EXC_RETURN is checked against the nesting; an exception that may preempt the code
//   returned to is taken at once on the same frame (tail-chaining), otherwise the frame is
//   unstacked and CONTROL's SPSEL and FPCA come back from EXC_RETURN.
// - Faults are reported, not taken: the report names the fault, the exception it raises and,
//   where that one cannot be taken, its escalation to HardFault or a lock-up. The firmware's own
//   fault handlers only spin.
//
// Differences from the silicon: floating-point state is stacked at entry (as if lazy stacking
// were off); the reserved word of the extended frame is left as it was; NONBASETHRDENA, the
// debug monitor and exceptions taken inside an instruction (LDM, STM) are not modelled.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "arm/engine.h"
#include "arm/observer.h"
#include "arm/target_memory.h"
#include "cpu/cpu.h"
#include "models/scb.h"

namespace sim {

inline constexpr Cycles kExceptionReturnCycles = 12;
inline constexpr Cycles kTailChainCycles = 6;

class ExceptionModel {
 public:
  using Report = std::function<void(const std::string& message)>;

  ExceptionModel(Engine& engine, TargetMemory& memory, Cpu& cpu, const ScbModel& scb, Report fault);

  // The pending exception that may preempt the code running now, or 0. WFI wakes for what
  // PRIMASK alone holds back (`ignore_primask`).
  int due(bool ignore_primask = false) const;
  int execution_priority(bool ignore_primask = false) const;

  // Takes `exception` (or a higher one arriving during the entry) with `return_address` stacked.
  // False when the entry faulted (reported).
  bool enter(int exception, std::uint32_t return_address);
  // An exception return with `exc_return` loaded into the PC. False when it faulted (reported).
  bool leave(std::uint32_t exc_return);

  // The exception that a fault of kind `configurable` (MemManage, BusFault, UsageFault or
  // HardFault itself) raises now: "UsageFault", "UsageFault, escalated to HardFault", or "...
  // escalated to a lock-up" when not even HardFault can be taken.
  std::string escalation(int configurable) const;

  std::uint64_t taken() const { return taken_; }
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
  const ScbModel& scb_;
  Report fault_;
  std::function<void()> thread_resume_;
  CoreObserver* observer_ = nullptr;
  std::vector<int> active_;  // innermost last, as the Cpu's nesting
  std::uint64_t taken_ = 0;
};

}  // namespace sim
