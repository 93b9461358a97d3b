// Virtual time and the events the models schedule on it.
//
// Time is counted in core clocks of the 600 MHz core and only moves forward when the simulated
// CPU waits: in a busy wait, at a register access, at an exception entry or in the idle task.
// Events due at the same clock run in the order they were scheduled, so every run with the same
// inputs takes the same course.
//
// The queue is a vector of (time, id) entries sorted latest first: the next event is taken from
// its back, and a new one is placed by a search from the back, where the events that recur at a
// high rate go. Few events wait at once. An event's action waits in a slot that is used again
// once the event has run or been cancelled, so a steady run allocates nothing. An event's id
// names its slot and grows with each event scheduled, which makes it unique over 2^44 events (far
// more than a run schedules) and orders events of equal time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace sim {

using Cycles = std::uint64_t;

inline constexpr Cycles kCoreClockHz = 600'000'000;
inline constexpr Cycles kNever = std::numeric_limits<Cycles>::max();

constexpr Cycles cycles_from_ms(std::uint64_t ms) { return ms * (kCoreClockHz / 1000); }
constexpr Cycles cycles_from_us(std::uint64_t us) { return us * (kCoreClockHz / 1'000'000); }

class Scheduler {
 public:
  using EventId = std::uint64_t;  // never 0
  using Action = std::function<void()>;

  Cycles now() const { return now_; }
  Cycles next_event_time() const { return next_due_; }
  bool has_events() const { return !queue_.empty(); }

  // Schedules `action` at `when` (never in the past); returns a handle for cancel().
  EventId schedule_at(Cycles when, Action action);
  EventId schedule_in(Cycles delay, Action action) { return schedule_at(now_ + delay, std::move(action)); }
  // The same for an event that recurs at a high rate (a timer's compare): a plain call-back with
  // its party and argument, which costs no std::function to move and destroy on each run.
  using Callback = void (*)(void* party, std::uintptr_t argument);
  EventId schedule_at(Cycles when, Callback callback, void* party, std::uintptr_t argument);
  // Cancelling an event that already ran or was cancelled does nothing.
  void cancel(EventId id);

  // A party that lets time pass ahead of this clock without calling in (the core's busy-wait
  // passes, which stop short of the next event) is called back once, before the clock moves or
  // an event is scheduled before the next one, to charge what it used and stop.
  using Settle = void (*)(void* party);
  void run_ahead(Settle settle, void* party) {
    settle_ = settle;
    party_ = party;
  }
  void settle_ahead() {
    if (settle_ == nullptr) return;
    const Settle settle = settle_;
    settle_ = nullptr;
    settle(party_);
  }

  // Moves time to `when`, running every event due on the way at its own time.
  void advance_to(Cycles when);
  void advance(Cycles delta) {
    settle_ahead();
    if (now_ + delta < next_due_) {
      now_ += delta;
    } else {
      advance_to(now_ + delta);
    }
  }

 private:
  static constexpr int kSlotBits = 20;
  static constexpr EventId kSlotMask = (EventId{1} << kSlotBits) - 1;
  static constexpr std::size_t kNoSlot = std::numeric_limits<std::size_t>::max();

  struct Entry {
    Cycles when;
    EventId id;
    bool before(const Entry& other) const { return when < other.when || (when == other.when && id < other.id); }
  };
  struct Slot {
    Action action;
    Callback callback = nullptr;  // instead of `action` when set
    void* party = nullptr;
    std::uintptr_t argument = 0;
    EventId id = 0;  // of the event waiting in it; 0 while free
    std::size_t next_free = 0;  // while free: the slot freed before it
  };

  static std::size_t slot_of(EventId id) { return static_cast<std::size_t>(id & kSlotMask); }
  // A free slot for an event at `when`, and the event's entry for it in the queue.
  std::size_t claim(Cycles& when);
  EventId enqueue(Cycles when, std::size_t slot);
  void release(std::size_t slot);
  void refresh_next() { next_due_ = queue_.empty() ? kNever : queue_.back().when; }

  Settle settle_ = nullptr;
  void* party_ = nullptr;
  Cycles now_ = 0;
  Cycles next_due_ = kNever;
  EventId next_serial_ = 1;
  std::vector<Entry> queue_;  // latest first
  std::vector<Slot> slots_;
  std::size_t free_ = kNoSlot;  // the slot freed last, first of a list through next_free
};

}  // namespace sim
