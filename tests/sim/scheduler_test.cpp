// Virtual time: events run at their own clock, in time order, in scheduling order at equal
// clocks, and not at all once cancelled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scheduler.h"

namespace {

TEST(Scheduler, RunsDueEventsInOrderAtTheirOwnTime) {
  sim::Scheduler s;
  std::vector<std::string> ran;
  s.schedule_at(30, [&] { ran.push_back("c@" + std::to_string(s.now())); });
  s.schedule_at(10, [&] { ran.push_back("a@" + std::to_string(s.now())); });
  s.schedule_at(10, [&] {
    ran.push_back("b@" + std::to_string(s.now()));
    s.schedule_in(5, [&] { ran.push_back("d@" + std::to_string(s.now())); });
  });
  const auto cancelled = s.schedule_at(20, [&] { ran.push_back("never"); });
  s.cancel(cancelled);
  s.cancel(cancelled);

  s.advance(25);
  EXPECT_EQ(ran, (std::vector<std::string>{"a@10", "b@10", "d@15"}));
  EXPECT_EQ(s.now(), 25u);
  EXPECT_EQ(s.next_event_time(), 30u);

  s.advance_to(s.next_event_time());
  EXPECT_EQ(ran.back(), "c@30");
  EXPECT_FALSE(s.has_events());
  EXPECT_EQ(s.next_event_time(), sim::kNever);
}

TEST(Scheduler, EventInThePastRunsAtTheNextAdvance) {
  sim::Scheduler s;
  s.advance(100);
  sim::Cycles ran_at = 0;
  s.schedule_at(50, [&] { ran_at = s.now(); });
  s.advance(0);
  EXPECT_EQ(ran_at, 100u);
}

}  // namespace
