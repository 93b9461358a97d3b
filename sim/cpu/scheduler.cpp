/*
 * Events are kept in two vectors. One holds the entries, sorted latest first, so the next one due
 * is at the back. The other holds each event's slot, with its action or call-back, reused through
 * a free list. Scheduling claims a slot, then inserts an entry. advance_to pops due entries and
 * empties their slot before running them.
 */
#include "cpu/scheduler.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace sim {

Scheduler::EventId Scheduler::schedule_at(Cycles when, Action action) {
  const std::size_t slot = claim(when);
  slots_[slot].action = std::move(action);
  return enqueue(when, slot);
}

Scheduler::EventId Scheduler::schedule_at(Cycles when, Callback callback, void* party, std::uintptr_t argument) {
  const std::size_t slot = claim(when);
  Slot& s = slots_[slot];
  s.callback = callback;
  s.party = party;
  s.argument = argument;
  return enqueue(when, slot);
}

std::size_t Scheduler::claim(Cycles& when) {
  // A time in the past is moved up to now.
  if (when < now_) when = now_;
  if (when < next_due_) settle_ahead();
  if (free_ != kNoSlot) {
    const std::size_t slot = free_;
    free_ = slots_[slot].next_free;
    return slot;
  }
  const std::size_t slot = slots_.size();
  // A slot number must fit in the id's low kSlotBits (20) bits, so a 2^20th waiting event aborts
  // the run.
  if (slot > kSlotMask) {
    std::fprintf(stderr, "simulator: more than %llu events waiting at once\n",
                 static_cast<unsigned long long>(kSlotMask + 1));
    std::abort();
  }
  slots_.emplace_back();
  return slot;
}

Scheduler::EventId Scheduler::enqueue(Cycles when, std::size_t slot) {
  // Serial 3 in slot 5 gives 3 * 2^20 + 5. The serial sits above the slot, so ids of equal time
  // compare in scheduling order.
  const EventId id = (next_serial_++ << kSlotBits) | slot;
  slots_[slot].id = id;
  const Entry entry{when, id};
  auto position = queue_.end();
  while (position != queue_.begin() && (position - 1)->before(entry)) --position;
  queue_.insert(position, entry);
  refresh_next();
  return id;
}

void Scheduler::cancel(EventId id) {
  const std::size_t slot = slot_of(id);
  // A mismatched id means the event already ran, was cancelled, or its slot now holds a later
  // event. Any of these leaves the queue untouched.
  if (id == 0 || slot >= slots_.size() || slots_[slot].id != id) return;
  queue_.erase(std::find_if(queue_.begin(), queue_.end(), [id](const Entry& e) { return e.id == id; }));
  release(slot);
  refresh_next();
}

void Scheduler::advance_to(Cycles when) {
  settle_ahead();
  // Events that actions schedule within the window also run in this loop.
  while (!queue_.empty() && queue_.back().when <= when) {
    const Entry first = queue_.back();
    queue_.pop_back();
    // Out of its slot first: the action may schedule events, and the slots may move.
    const std::size_t slot = slot_of(first.id);
    const Callback callback = slots_[slot].callback;
    void* const party = slots_[slot].party;
    const std::uintptr_t argument = slots_[slot].argument;
    Action action;
    // The action is swapped out, so the slot can be released and reused by anything the action
    // schedules.
    if (callback == nullptr) action.swap(slots_[slot].action);
    release(slot);
    // now_ and next_due_ are updated before the call, so the action sees its own time and
    // schedules against the right next event.
    now_ = first.when;
    refresh_next();
    if (callback != nullptr) {
      callback(party, argument);
    } else {
      action();
    }
  }
  // Time only moves forward, even when no event was due.
  if (when > now_) now_ = when;
}

void Scheduler::release(std::size_t slot) {
  if (slots_[slot].callback == nullptr) {
    slots_[slot].action = nullptr;
  } else {
    slots_[slot].callback = nullptr;
  }
  slots_[slot].id = 0;
  slots_[slot].next_free = free_;
  free_ = slot;
}

}  // namespace sim
