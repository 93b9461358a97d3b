/*
 * Models the NVIC and the core's exception state. It keeps pending, enabled and active flags and a
 * priority for each exception, a ready set ordered by priority level, and the nesting stack of
 * active exceptions. Setters that change what can be taken call update_ready or interact. take
 * runs a handler synchronously between acknowledge and complete, and take_ready runs every
 * exception that is due. nop and lend turn busy-wait no-ops into charged cycles, lending passes up
 * to the next scheduled event; interned context names label faults by the running thread or
 * exception.
 */
#include "cpu/cpu.h"

#include <algorithm>
#include <cstdio>

#include "cpu/text.h"

namespace sim {

namespace {

constexpr std::uint32_t kPriorityBits = 0xF0u;  // the 4 implemented bits of a priority value

const char* system_exception_name(int exception) {
  switch (exception) {
    case 1: return "Reset";
    case kNmi: return "NMI";
    case kHardFault: return "HardFault";
    case kMemManage: return "MemManage";
    case kBusFault: return "BusFault";
    case kUsageFault: return "UsageFault";
    case kSvCall: return "SVCall";
    case kDebugMonitor: return "DebugMon";
    case kPendSv: return "PendSV";
    case kSysTick: return "SysTick";
    default: return nullptr;
  }
}

}  // namespace

Cpu::Cpu(Scheduler& scheduler) : scheduler_(scheduler) {
  thread_context_ = intern("thread");
  // Reserved numbers without a system name get "exception n", and external interrupts get "IRQn".
  for (int e = 1; e < kExceptionCount; ++e) {
    const char* name = system_exception_name(e);
    exception_context_[e] =
        intern(name ? std::string(name) : e >= kFirstIrq ? "IRQ" + std::to_string(e - kFirstIrq)
                                                         : "exception " + std::to_string(e));
  }
  // The shared budget starts at zero, so no passes are lent until lend sets it.
  hw::nop_budget = 0;
}

// One budget exists, for the one machine.
Cpu::~Cpu() { hw::nop_budget = 0; }

void Cpu::fault(const std::string& message) {
  if (fault_sink_) {
    fault_sink_(message);
  } else {
    // Without a sink, the fault is printed and execution goes on.
    std::fprintf(stderr, "cpu fault in %s: %s\n", context_name().c_str(), message.c_str());
  }
}

void Cpu::name_irq(int irq, const std::string& name) {
  exception_context_[kFirstIrq + irq] = intern("IRQ" + std::to_string(irq) + " " + name);
}

// ---- NVIC and system handler state ----------------------------------------------------------

void Cpu::set_irq_enabled(int irq, bool enabled) {
  enabled_[kFirstIrq + irq] = enabled;
  update_ready(kFirstIrq + irq);
}

void Cpu::set_pending(int exception) {
  // Only a real change touches the ready set.
  if (!pending_[exception]) {
    pending_[exception] = true;
    update_ready(exception);
  }
}

void Cpu::clear_pending(int exception) {
  if (pending_[exception]) {
    pending_[exception] = false;
    update_ready(exception);
  }
  // An interrupt whose line is still asserted pends again at once after it is cleared.
  if (exception >= kFirstIrq && line_[exception]) set_pending(exception);
}

void Cpu::update_ready(int exception) {
  // The level comes from the current priority, so a priority change must erase at the old level
  // first, as set_priority does.
  const int level = ReadySet<kExceptionCount>::level_of(priority(exception));
  // System exceptions count as enabled whatever enabled_ holds.
  if (pending_[exception] && (exception < kFirstIrq || enabled_[exception])) {
    settle();
    ready_.insert(exception, level);
  } else {
    ready_.erase(exception, level);
  }
}

void Cpu::set_priority(int exception, std::uint8_t value) {
  // Exceptions up to HardFault keep their fixed priorities, and writes to them are ignored.
  if (exception <= kHardFault) return;
  ready_.erase(exception, ReadySet<kExceptionCount>::level_of(priority(exception)));
  // Only the implemented bits remain: 0x25 becomes 0x20.
  priority_[exception] = value & kPriorityBits;
  update_ready(exception);
}

// ---- special registers ----------------------------------------------------------------------

void Cpu::set_primask(std::uint32_t value) {
  primask_ = value & 1u;
  // Called after every mask change, so an exception that is no longer masked can be taken.
  interact();
}

void Cpu::set_faultmask(std::uint32_t value) {
  faultmask_ = value & 1u;
  interact();
}

void Cpu::set_basepri(std::uint32_t value) {
  basepri_ = value & kPriorityBits;
  interact();
}

void Cpu::set_basepri_max(std::uint32_t value) {
  const std::uint32_t masked = value & kPriorityBits;
  // BASEPRI_MAX only tightens the mask. Example: with basepri 0x40, a write of 0x80 is ignored and
  // 0x20 is kept. A zero write is ignored too. No interact follows, since nothing can become
  // unmasked.
  if (masked != 0 && (basepri_ == 0 || masked < basepri_)) basepri_ = masked;
}

// ---- vector tables --------------------------------------------------------------------------

void Cpu::register_vector_table(std::uint32_t address, const Handler* handlers, int count,
                                std::string program) {
  tables_[address] = VectorTable{handlers, count, std::move(program)};
  // VTOR is resolved again, in case the new table sits at its address.
  set_vtor(vtor_);
}

void Cpu::set_vtor(std::uint32_t value) {
  // The low 7 bits of VTOR are dropped, and table_ is null when no table is registered there.
  vtor_ = value & 0xFFFFFF80u;
  const auto table = tables_.find(vtor_);
  table_ = table == tables_.end() ? nullptr : &table->second;
}

// ---- priorities -----------------------------------------------------------------------------

int Cpu::group_of_value(std::uint32_t value) const {
  // The group is the bits above bit prigroup. Example: prigroup 4 masks with ~0x1F, so 0xB0 gives
  // 0xA0.
  return static_cast<int>(value & ~((2u << prigroup_) - 1u) & 0xFFu);
}

int Cpu::group_priority(int exception) const {
  const int p = priority(exception);
  // Negative fixed priorities bypass grouping.
  return p < 0 ? p : group_of_value(static_cast<std::uint32_t>(p));
}

int Cpu::priority_of(std::size_t active, const Masks& masks, bool ignore_primask) const {
  int level = kThreadPriority;
  // `active` lets a caller leave out the innermost active exceptions; kThreadPriority applies when
  // nothing else lowers the level.
  for (std::size_t i = 0; i < active; ++i) level = std::min(level, group_priority(nesting_[i]));
  const std::uint32_t basepri = masks.basepri & kPriorityBits;
  if (basepri != 0) level = std::min(level, group_of_value(basepri));
  if ((masks.primask & 1u) != 0 && !ignore_primask) level = std::min(level, 0);
  if ((masks.faultmask & 1u) != 0) level = std::min(level, -1);
  return level;
}

int Cpu::execution_priority(bool ignore_primask) const { return priority_of(nesting_.size(), masks(), ignore_primask); }

int Cpu::priority_after_return() const {
  Masks after = masks();
  // Returning from anything but NMI clears FAULTMASK, as complete does.
  if (active_exception() != kNmi) after.faultmask = 0;
  // Leaves out the returning exception, so nesting_ must not be empty.
  return priority_of(nesting_.size() - 1, after, false);
}

int Cpu::due(bool ignore_primask) const {
  const int e = highest_pending();
  // Strictly less: equal group priority does not preempt.
  return e != 0 && group_priority(e) < execution_priority(ignore_primask) ? e : 0;
}

std::string Cpu::escalation(int fault, int level) const {
  // `fault` must be a system exception with a name.
  std::string text = system_exception_name(fault);
  if (fault != kHardFault) {
    // A configurable fault is taken as itself only when it is enabled and can preempt `level`.
    if (enabled_[fault] && group_priority(fault) < level) return text;
    text += ", escalated to HardFault";
  }
  if (group_priority(kHardFault) >= level) text += ", which cannot be taken: lock-up";
  return text;
}

// ---- interaction points ---------------------------------------------------------------------

void Cpu::acknowledge(int exception) {
  // A level still asserted pends the interrupt again only when its handler returns.
  if (pending_[exception]) {
    pending_[exception] = false;
    update_ready(exception);
  }
  active_[exception] = true;
  // Pushed before the handler runs, so context() names the exception during it.
  nesting_.push_back(exception);
}

void Cpu::complete() {
  const int exception = nesting_.back();
  nesting_.pop_back();
  active_[exception] = false;
  if (exception != kNmi) {
    // When a core is attached, FAULTMASK is cleared through it.
    if (core_ != nullptr) {
      core_->clear_faultmask();
    } else {
      faultmask_ = 0;
    }
  }
  if (exception >= kFirstIrq && line_[exception]) set_pending(exception);
}

void Cpu::take(int exception) {
  acknowledge(exception);
  scheduler_.advance(kExceptionEntryCycles);

  // A missing table or handler is reported as a fault, but complete still runs, so nesting_ stays
  // balanced.
  if (table_ == nullptr) {
    fault(std::string(context_name()) + " taken, but no vector table is registered at VTOR " +
          hex32(vtor_));
  } else if (exception >= table_->count || table_->handlers[exception] == nullptr) {
    fault(context_name() + " taken, but the vector table of " + table_->program + " at " +
          hex32(vtor_) + " has no handler for it");
  } else {
    table_->handlers[exception]();
  }

  complete();
}

void Cpu::take_ready() {
  for (;;) {
    bool took = false;
    // Each handler taken may pend others, so due() is asked again after each one.
    for (int e; (e = due()) != 0;) {
      take(e);
      took = true;
    }
    // The resume hook runs only back in thread mode after something was taken; the loop repeats if
    // the hook left an exception ready.
    if (!took || !nesting_.empty() || !thread_resume_hook_) return;
    thread_resume_hook_();
    if (ready_.empty()) return;
  }
}

void Cpu::nop() {
  settle();
  owed_ += kNopCycles;
  // The owed cycles are spent once an exception is ready or the owed time reaches the next event.
  if (!ready_.empty() || scheduler_.now() + owed_ >= scheduler_.next_event_time()) spend(0);
  lend();
}

void Cpu::lend() {
  settle();
  const Cycles at = scheduler_.now() + owed_;
  const Cycles next = scheduler_.next_event_time();
  if (!ready_.empty() || at >= next) return;
  // Pass k ends at at + k * kNopCycles, which must stay before the next event.
  lent_ = (next - at - 1) / kNopCycles;
  if (lent_ == 0) return;
  hw::nop_budget = lent_;
  scheduler_.run_ahead([](void* cpu) { static_cast<Cpu*>(cpu)->settle(); }, this);
}

void Cpu::wait_for_interrupt() {
  charge();
  // The sleep ends in interact only when an exception can be taken.
  if (sleep()) interact();
}

bool Cpu::sleep() {
  // Waking ignores PRIMASK, so a pending exception masked only by PRIMASK still ends the wait.
  const int level = execution_priority(true);
  for (;;) {
    const int pending = highest_pending();
    if (pending != 0 && group_priority(pending) < level) return true;
    if (!scheduler_.has_events()) {
      fault("lock-up: the core waits for an interrupt and no event will ever come");
      return false;
    }
    // The time moves to each event in turn until one makes an exception pending.
    scheduler_.advance_to(scheduler_.next_event_time());
    if (core_ != nullptr && core_->stopped()) return false;
  }
}

void Cpu::supervisor_call(std::uint8_t number) {
  charge();
  // An SVC that cannot preempt the current priority is reported as a fault and not pended.
  if (!pend_supervisor_call()) {
    fault("SVC " + std::to_string(number) + " at execution priority " + std::to_string(execution_priority()) +
          " cannot be taken: escalates to " + escalation(kHardFault));
    return;
  }
  interact();
}

bool Cpu::pend_supervisor_call() {
  if (group_priority(kSvCall) >= execution_priority()) return false;
  set_pending(kSvCall);
  return true;
}

// ---- context names --------------------------------------------------------------------------

Cpu::ContextId Cpu::intern(const std::string& name) {
  const auto it = context_ids_.find(name);
  // Ids are dense and given in order of first use, indexing context_names_.
  if (it != context_ids_.end()) return it->second;
  const auto id = static_cast<ContextId>(context_names_.size());
  context_names_.push_back(name);
  context_ids_.emplace(name, id);
  return id;
}

void Cpu::set_thread_context(const std::string& name) { thread_context_ = intern(name); }

Cpu::ContextId Cpu::context() const {
  // The context is thread mode or the innermost active exception.
  return nesting_.empty() ? thread_context_ : exception_context_[nesting_.back()];
}

}  // namespace sim
