// The simulated Cortex-M7 core: exception state (enable, pending and active bits, priorities,
// the nesting of active exceptions), the rules over it (execution priority under the masks, what
// is due, WFI, SVC, the escalation of faults), the vector tables, and delivery of exceptions at
// the points where the firmware interacts with the machine. Both modes follow these rules; what
// costs what is in costs.h.
//
// Host mode: the core is infinitely fast: firmware code runs natively and time passes only at
// interaction points (register accesses, barriers, busy-wait no-ops, exception entry, waiting for
// an interrupt). Whenever an interaction point finds an exception that may preempt the current
// execution priority, the handler runs there, on the current host stack, as a nested call.
// Differences from the silicon: no exception frames or stack switching, no fault conditions
// other than those the firmware's operations raise explicitly, and a handler "returns from
// exception" simply by returning from the call.
//
// ARM mode: a core that executes the firmware's instructions keeps the masks in its own
// registers, stacks the frames and enters and leaves exceptions itself, on the state and by the
// rules here.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "cpu/costs.h"
#include "cpu/ready_set.h"
#include "cpu/scheduler.h"
#include "hw/hw_seam.h"

namespace sim {

using Handler = void (*)();

inline constexpr int kNmi = 2;
inline constexpr int kHardFault = 3;
inline constexpr int kMemManage = 4;
inline constexpr int kBusFault = 5;
inline constexpr int kUsageFault = 6;
inline constexpr int kSvCall = 11;
inline constexpr int kDebugMonitor = 12;
inline constexpr int kPendSv = 14;
inline constexpr int kSysTick = 15;
inline constexpr int kFirstIrq = 16;
inline constexpr int kIrqCount = 160;  // NVIC lines implemented (152 used by the chip)
inline constexpr int kExceptionCount = kFirstIrq + kIrqCount;
inline constexpr int kThreadPriority = 256;  // execution priority with nothing active or masked

// One entry per exception number, indexed by the number as the core counts it.
template <typename T>
class PerException {
 public:
  T& operator[](int exception) { return items_[static_cast<std::size_t>(exception)]; }
  const T& operator[](int exception) const { return items_[static_cast<std::size_t>(exception)]; }

 private:
  std::array<T, kExceptionCount> items_{};
};

// The special registers that mask exceptions.
struct Masks {
  std::uint32_t primask;
  std::uint32_t faultmask;
  std::uint32_t basepri;
};

// A core that executes the firmware's instructions: where the masks live, and whether it has
// stopped running.
class InstructionCore {
 public:
  virtual Masks masks() const = 0;
  virtual void clear_faultmask() = 0;
  virtual bool stopped() const = 0;

 protected:
  ~InstructionCore() = default;
};

class Cpu {
 public:
  using FaultSink = std::function<void(const std::string&)>;
  using Hook = std::function<void()>;

  explicit Cpu(Scheduler& scheduler);
  ~Cpu();
  Cpu(const Cpu&) = delete;
  Cpu& operator=(const Cpu&) = delete;

  void set_fault_sink(FaultSink sink) { fault_sink_ = std::move(sink); }
  void fault(const std::string& message);
  // Gives an interrupt line a name for fault reports and the access log ("IRQ42 LCDIF").
  void name_irq(int irq, const std::string& name);

  // ---- NVIC and system handler state ----
  bool irq_enabled(int irq) const { return enabled_[kFirstIrq + irq]; }
  void set_irq_enabled(int irq, bool enabled);
  bool pending(int exception) const { return pending_[exception]; }
  void set_pending(int exception);
  void clear_pending(int exception);
  bool active(int exception) const { return active_[exception]; }
  // Interrupt lines are levels: a rising line pends the interrupt, and a line still high when
  // its handler returns (or when its pending bit is cleared) pends it again.
  void set_irq_line(int irq, bool level) {
    const int exception = kFirstIrq + irq;
    if (level && !line_[exception]) set_pending(exception);
    line_[exception] = level;
  }
  bool irq_line(int irq) const { return line_[kFirstIrq + irq]; }
  // The enables of the configurable faults (MemManage, BusFault, UsageFault) in SHCSR: a fault
  // that is not enabled escalates to HardFault.
  bool fault_enabled(int fault) const { return enabled_[fault]; }
  void set_fault_enabled(int fault, bool enabled) { enabled_[fault] = enabled; }

  // Priority value as stored (0x00 highest .. 0xF0 lowest for the configurable exceptions;
  // reset, NMI and HardFault report their fixed negative priorities).
  int priority(int exception) const {
    switch (exception) {
      case 1: return -3;
      case kNmi: return -2;
      case kHardFault: return -1;
      default: return priority_[exception];
    }
  }
  void set_priority(int exception, std::uint8_t value);
  unsigned prigroup() const { return prigroup_; }
  void set_prigroup(unsigned group) { prigroup_ = group & 7u; }

  // ---- special registers ----
  std::uint32_t primask() const { return primask_; }
  void set_primask(std::uint32_t value);
  std::uint32_t faultmask() const { return faultmask_; }
  void set_faultmask(std::uint32_t value);
  std::uint32_t basepri() const { return basepri_; }
  void set_basepri(std::uint32_t value);
  void set_basepri_max(std::uint32_t value);
  std::uint32_t control() const { return control_; }
  void set_control(std::uint32_t value) { control_ = value & 0x7u; }
  std::uint32_t msp() const { return msp_; }
  void set_msp(std::uint32_t value) { msp_ = value; }
  std::uint32_t psp() const { return psp_; }
  void set_psp(std::uint32_t value) { psp_ = value; }
  std::uint32_t vtor() const { return vtor_; }
  void set_vtor(std::uint32_t value);

  // ---- vector tables ----
  // The host build of a program registers its table under the address that the table has in
  // the chip's memory; exceptions go through the table registered for the current VTOR.
  void register_vector_table(std::uint32_t address, const Handler* handlers, int count,
                             std::string program);

  // ---- execution state ----
  // The highest group priority among the active exceptions, BASEPRI, PRIMASK (0) and FAULTMASK
  // (-1); kThreadPriority when none of them counts.
  int execution_priority(bool ignore_primask = false) const;
  // The execution priority once `exception` is active too, as its handler's first instruction
  // meets it.
  int priority_entering(int exception) const { return std::min(execution_priority(), group_priority(exception)); }
  // The execution priority once the innermost active exception has returned: a return clears
  // FAULTMASK, unless NMI returns.
  int priority_after_return() const;
  int active_exception() const { return nesting_.empty() ? 0 : nesting_.back(); }
  // The exception that the innermost active one preempted, 0 for thread mode.
  int interrupted() const { return nesting_.size() < 2 ? 0 : nesting_[nesting_.size() - 2]; }
  // The pending exception that would be taken next if nothing masked it (0 if none): lower
  // priority value first, among equal values the lower exception number.
  int highest_pending() const { return ready_.first(); }
  // The pending exception that may preempt now (0 if none): its group priority is higher than the
  // execution priority.
  int due(bool ignore_primask = false) const;
  // What a fault of kind `fault` (MemManage, BusFault, UsageFault or HardFault itself) raises at
  // execution priority `level`: "UsageFault", "UsageFault, escalated to HardFault" when it is not
  // enabled or cannot preempt, and "..., which cannot be taken: lock-up" when not even HardFault
  // can.
  std::string escalation(int fault, int level) const;
  std::string escalation(int fault) const { return escalation(fault, execution_priority()); }

  // ---- interaction points ----
  // Takes every pending exception that may preempt now, nested, highest priority first.
  void interact() {
    charge();
    if (!ready_.empty() && core_ == nullptr) take_ready();
  }
  // Lets `cycles` of virtual time pass, then takes what became due.
  void spend(Cycles cycles) {
    settle();
    cycles += owed_;
    owed_ = 0;
    scheduler_.advance(cycles);
    interact();
  }
  // One pass of a busy wait. Time passes as it would on the core, so a counted wait lasts its
  // count and a wait for an interrupt ends when the interrupt comes. While nothing is ready to
  // be taken, passes are only counted until they reach the next event, which they then reach in
  // one step; every other interaction charges the passes counted so far first. The passes that
  // can run before the next event are lent to the firmware as hw::nop_budget, which __NOP()
  // counts down without calling in; this is the pass after the budget is spent.
  void nop();
  // The busy-wait time counted but not yet charged to the scheduler: the core's time is the
  // scheduler's plus this.
  Cycles uncharged() const { return owed_ + kNopCycles * (lent_ - hw::nop_budget); }
  // Charges it; nothing falls due on the way, since counting stops short of the next event.
  void charge() {
    settle();
    if (owed_ == 0) return;
    const Cycles cycles = owed_;
    owed_ = 0;
    scheduler_.advance(cycles);
  }
  // WFI: sleeps until an exception is ready to be taken; a sleep that no event can end is a
  // lock-up and stops the run.
  void wait_for_interrupt();
  // SVC: the SVCall exception, taken at once or escalated to a fault.
  void supervisor_call(std::uint8_t number);
  // The sleep of a WFI: virtual time passes until an exception may preempt, PRIMASK aside (one
  // that PRIMASK alone holds back ends the sleep without being taken). False when the sleep ends
  // otherwise: no event can end it (a lock-up, reported), or the instruction-level core stopped.
  bool sleep();
  // The exception an SVC raises: SVCall becomes pending, to be taken at once. False, with nothing
  // pended, when the execution priority holds it back: the call then escalates to HardFault.
  bool pend_supervisor_call();

  // ---- context names (for the access log and fault reports) ----
  using ContextId = std::uint16_t;
  void set_thread_context(const std::string& name);
  ContextId context() const;
  const std::string& context_name(ContextId id) const { return context_names_[id]; }
  const std::string& context_name() const { return context_names_[context()]; }
  // "SysTick", "IRQ136 TMR4".
  const std::string& exception_name(int exception) const { return context_names_[exception_context_[exception]]; }

  // Called when the last active exception returns to thread mode, after any tail-chained
  // exceptions: the point where a kernel port may resume another thread.
  void set_thread_resume_hook(Hook hook) { thread_resume_hook_ = std::move(hook); }

  Scheduler& scheduler() { return scheduler_; }

  // ---- an instruction-level core ----
  // A core that executes the firmware's instructions (nullptr: none) enters and leaves exceptions
  // itself, through acknowledge() and complete(): from then on interaction points take nothing,
  // and the masks are the ones `core` holds.
  void set_instruction_core(InstructionCore* core) { core_ = core; }
  // Entry: the exception becomes active, innermost, and leaves the pending set (a level still
  // high pends it again only when it returns).
  void acknowledge(int exception);
  // Return: the innermost active exception is no longer active, FAULTMASK is cleared unless NMI
  // returns, and a level still high pends the interrupt again.
  void complete();
  // Group priority of an exception under PRIGROUP.
  int group_priority(int exception) const;

 private:
  struct VectorTable {
    const Handler* handlers;
    int count;
    std::string program;
  };

  Masks masks() const { return core_ != nullptr ? core_->masks() : Masks{primask_, faultmask_, basepri_}; }
  // The execution priority with the `active` outermost exceptions of the nesting active.
  int priority_of(std::size_t active, const Masks& masks, bool ignore_primask) const;
  // Group priority of a priority value such as BASEPRI under PRIGROUP.
  int group_of_value(std::uint32_t value) const;
  // interact() once something is ready: takes what may preempt, and after a return to thread
  // mode lets the kernel port resume a thread.
  void take_ready();
  void update_ready(int exception);
  // Counts the passes run on the budget and takes the rest back.
  void settle() {
    if (lent_ == 0) return;
    owed_ += kNopCycles * (lent_ - hw::nop_budget);
    lent_ = 0;
    hw::nop_budget = 0;
  }
  // Lends the firmware the passes that can run before the next event.
  void lend();
  void take(int exception);
  ContextId intern(const std::string& name);

  Scheduler& scheduler_;
  FaultSink fault_sink_;
  Hook thread_resume_hook_;

  PerException<bool> enabled_;  // NVIC's for the interrupts, SHCSR's for the configurable faults
  PerException<bool> pending_;
  PerException<bool> active_;
  PerException<bool> line_;
  PerException<std::uint8_t> priority_;
  ReadySet<kExceptionCount> ready_;
  Cycles owed_ = 0;
  std::uint64_t lent_ = 0;    // the budget as handed out
  std::vector<int> nesting_;  // the active exceptions, innermost last
  InstructionCore* core_ = nullptr;
  unsigned prigroup_ = 0;

  std::uint32_t primask_ = 0;
  std::uint32_t faultmask_ = 0;
  std::uint32_t basepri_ = 0;
  std::uint32_t control_ = 0;
  std::uint32_t msp_ = 0;
  std::uint32_t psp_ = 0;
  std::uint32_t vtor_ = 0;

  std::map<std::uint32_t, VectorTable> tables_;
  const VectorTable* table_ = nullptr;  // the one at VTOR, if any

  std::vector<std::string> context_names_;
  std::map<std::string, ContextId> context_ids_;
  ContextId thread_context_ = 0;
  PerException<ContextId> exception_context_;
};

}  // namespace sim
