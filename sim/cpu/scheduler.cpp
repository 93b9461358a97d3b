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
  if (when < now_) when = now_;
  if (when < next_due_) settle_ahead();
  if (!free_slots_.empty()) {
    const std::size_t slot = free_slots_.back();
    free_slots_.pop_back();
    return slot;
  }
  const std::size_t slot = slots_.size();
  if (slot > kSlotMask) {
    std::fprintf(stderr, "simulator: more than %llu events waiting at once\n",
                 static_cast<unsigned long long>(kSlotMask + 1));
    std::abort();
  }
  slots_.emplace_back();
  return slot;
}

Scheduler::EventId Scheduler::enqueue(Cycles when, std::size_t slot) {
  const EventId id = (next_serial_++ << kSlotBits) | slot;
  slots_[slot].id = id;
  heap_.emplace_back();
  sift_up(heap_.size() - 1, Entry{when, id});
  refresh_next();
  return id;
}

void Scheduler::cancel(EventId id) {
  const std::size_t slot = slot_of(id);
  if (id == 0 || slot >= slots_.size() || slots_[slot].id != id) return;
  // Rare, and few events wait: the entry is searched for rather than tracked through each move.
  const auto entry = std::find_if(heap_.begin(), heap_.end(), [id](const Entry& e) { return e.id == id; });
  remove(static_cast<std::size_t>(entry - heap_.begin()));
  release(slot);
  refresh_next();
}

void Scheduler::advance_to(Cycles when) {
  settle_ahead();
  while (!heap_.empty() && heap_.front().when <= when) {
    const Entry first = heap_.front();
    remove(0);
    // Out of its slot first: the action may schedule events, and the slots may move.
    const std::size_t slot = slot_of(first.id);
    const Callback callback = slots_[slot].callback;
    void* const party = slots_[slot].party;
    const std::uintptr_t argument = slots_[slot].argument;
    Action action;
    if (callback == nullptr) action.swap(slots_[slot].action);
    release(slot);
    now_ = first.when;
    refresh_next();
    if (callback != nullptr) {
      callback(party, argument);
    } else {
      action();
    }
  }
  if (when > now_) now_ = when;
}

// The heap is walked through its data pointer: an index into the vector costs the sanitizer's
// checks at every step.
void Scheduler::sift_up(std::size_t position, Entry entry) {
  Entry* const heap = heap_.data();
  while (position > 0) {
    const std::size_t parent = (position - 1) / 2;
    if (!entry.before(heap[parent])) break;
    heap[position] = heap[parent];
    position = parent;
  }
  heap[position] = entry;
}

void Scheduler::sift_down(std::size_t position, Entry entry) {
  Entry* const heap = heap_.data();
  const std::size_t size = heap_.size();
  for (;;) {
    std::size_t child = 2 * position + 1;
    if (child >= size) break;
    if (child + 1 < size && heap[child + 1].before(heap[child])) ++child;
    if (!heap[child].before(entry)) break;
    heap[position] = heap[child];
    position = child;
  }
  heap[position] = entry;
}

// Fills the hole with the last entry, which then moves up or down to its place.
void Scheduler::remove(std::size_t position) {
  const Entry last = heap_.back();
  heap_.pop_back();
  if (position == heap_.size()) return;
  if (position > 0 && last.before(heap_[(position - 1) / 2])) {
    sift_up(position, last);
  } else {
    sift_down(position, last);
  }
}

void Scheduler::release(std::size_t slot) {
  if (slots_[slot].callback == nullptr) {
    slots_[slot].action = nullptr;
  } else {
    slots_[slot].callback = nullptr;
  }
  slots_[slot].id = 0;
  free_slots_.push_back(slot);
}

}  // namespace sim
