#include "scheduler.h"

namespace sim {

Scheduler::EventId Scheduler::schedule_at(Cycles when, Action action) {
  if (when < now_) when = now_;
  if (when < next_due_) settle_ahead();
  const EventId id = next_id_++;
  events_.emplace(Key{when, id}, std::move(action));
  when_of_.emplace(id, when);
  refresh_next();
  return id;
}

void Scheduler::cancel(EventId id) {
  const auto it = when_of_.find(id);
  if (it == when_of_.end()) return;
  events_.erase(Key{it->second, id});
  when_of_.erase(it);
  refresh_next();
}

void Scheduler::advance_to(Cycles when) {
  settle_ahead();
  while (!events_.empty() && events_.begin()->first.first <= when) {
    auto node = events_.extract(events_.begin());
    when_of_.erase(node.key().second);
    now_ = node.key().first;
    refresh_next();
    node.mapped()();
  }
  if (when > now_) now_ = when;
}

void Scheduler::refresh_next() { next_due_ = events_.empty() ? kNever : events_.begin()->first.first; }

}  // namespace sim
