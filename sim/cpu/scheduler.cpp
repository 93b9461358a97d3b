#include "cpu/scheduler.h"

#include <cstdio>
#include <cstdlib>

namespace sim {

Scheduler::EventId Scheduler::schedule_at(Cycles when, Action action) {
  if (when < now_) when = now_;
  if (when < next_due_) settle_ahead();
  std::size_t slot;
  if (free_slots_.empty()) {
    slot = slots_.size();
    if (slot > kSlotMask) {
      std::fprintf(stderr, "simulator: more than %llu events waiting at once\n",
                   static_cast<unsigned long long>(kSlotMask + 1));
      std::abort();
    }
    slots_.emplace_back();
  } else {
    slot = free_slots_.back();
    free_slots_.pop_back();
  }
  const EventId id = (next_serial_++ << kSlotBits) | slot;
  slots_[slot].action = std::move(action);
  slots_[slot].id = id;
  heap_.emplace_back();
  sift_up(heap_.size() - 1, Entry{when, id});
  refresh_next();
  return id;
}

void Scheduler::cancel(EventId id) {
  const std::size_t slot = slot_of(id);
  if (id == 0 || slot >= slots_.size() || slots_[slot].id != id) return;
  remove(slots_[slot].position);
  release(slot);
  refresh_next();
}

void Scheduler::advance_to(Cycles when) {
  settle_ahead();
  while (!heap_.empty() && heap_.front().when <= when) {
    const Entry first = heap_.front();
    remove(0);
    // Out of its slot first: the action may schedule events, and the slots may move.
    Action action;
    action.swap(slots_[slot_of(first.id)].action);
    release(slot_of(first.id));
    now_ = first.when;
    refresh_next();
    action();
  }
  if (when > now_) now_ = when;
}

void Scheduler::place(std::size_t position, const Entry& entry) {
  heap_[position] = entry;
  slots_[slot_of(entry.id)].position = position;
}

void Scheduler::sift_up(std::size_t position, Entry entry) {
  while (position > 0) {
    const std::size_t parent = (position - 1) / 2;
    if (!entry.before(heap_[parent])) break;
    place(position, heap_[parent]);
    position = parent;
  }
  place(position, entry);
}

void Scheduler::sift_down(std::size_t position, Entry entry) {
  const std::size_t size = heap_.size();
  for (;;) {
    std::size_t child = 2 * position + 1;
    if (child >= size) break;
    if (child + 1 < size && heap_[child + 1].before(heap_[child])) ++child;
    if (!heap_[child].before(entry)) break;
    place(position, heap_[child]);
    position = child;
  }
  place(position, entry);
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
  slots_[slot].action = nullptr;
  slots_[slot].id = 0;
  free_slots_.push_back(slot);
}

}  // namespace sim
