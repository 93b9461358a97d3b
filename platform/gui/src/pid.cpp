// The pointer-input queue: a ring of 6 slots, at most 5 states waiting. Stores come from a
// higher-priority task on the same core than the takes and are never interrupted by one; a
// store writes only at the write index or over the newest of two or more waiting states, never
// the slot a take reads, and moves the read index only on overflow.
#include "gui/src/pid.h"

#include <atomic>

// ---- types ----------------------------------------------------------------------------------

namespace {

constexpr unsigned kSlots = 6;

struct Queue {
  GUI_PID_STATE slots[kSlots] = {};
  volatile unsigned read = 0;
  volatile unsigned write = 0;
  volatile bool active = false;
};

// ---- variables ------------------------------------------------------------------------------

constinit Queue s_queue;

// ---- local functions ------------------------------------------------------------------------

unsigned before(unsigned index, unsigned steps) { return (index + kSlots - steps) % kSlots; }

}  // namespace

// ---- exported functions ---------------------------------------------------------------------

void GUI_PID_StoreState(const GUI_PID_STATE* pState) {
  if (pState == nullptr) return;
  const unsigned read = s_queue.read;
  const unsigned write = s_queue.write;
  const unsigned waiting = (write + kSlots - read) % kSlots;
  // A run of states with one Pressed value keeps its first and its latest state.
  if (waiting >= 2 && s_queue.slots[before(write, 1)].Pressed == pState->Pressed &&
      s_queue.slots[before(write, 2)].Pressed == pState->Pressed) {
    s_queue.slots[before(write, 1)] = *pState;
  } else {
    s_queue.slots[write] = *pState;
    std::atomic_signal_fence(std::memory_order_seq_cst);  // the slot before the index
    const unsigned next = (write + 1) % kSlots;
    s_queue.write = next;
    if (next == read) s_queue.read = (read + 1) % kSlots;  // full: the oldest is dropped
  }
  s_queue.active = true;
}

namespace gui::pid {

void reset() {
  s_queue.read = 0;
  s_queue.write = 0;
  s_queue.active = false;
}

bool active() { return s_queue.active; }

bool take(GUI_PID_STATE& state) {
  const unsigned read = s_queue.read;
  if (read == s_queue.write) return false;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  state = s_queue.slots[read];
  std::atomic_signal_fence(std::memory_order_seq_cst);  // the slot read before it is released
  s_queue.read = (read + 1) % kSlots;
  return true;
}

}  // namespace gui::pid
