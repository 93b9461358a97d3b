// Virtual time: events run at their own clock, in time order, in scheduling order at equal
// clocks, and not at all once cancelled.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "cpu/scheduler.h"

namespace {

// a and b both fall at clock 10 and run in the order scheduled. d is scheduled from inside b and
// still runs within the same advance. c, at 30, lies past the advance to 25.
TEST(Scheduler, RunsDueEventsInOrderAtTheirOwnTime) {
  sim::Scheduler s;
  std::vector<std::string> ran;
  s.schedule_at(30, [&] { ran.push_back("c@" + std::to_string(s.now())); });
  s.schedule_at(10, [&] { ran.push_back("a@" + std::to_string(s.now())); });
  s.schedule_at(10, [&] {
    ran.push_back("b@" + std::to_string(s.now()));
    // schedule_in counts from now(), which is 10 while b runs, so d falls at 15.
    s.schedule_in(5, [&] { ran.push_back("d@" + std::to_string(s.now())); });
  });
  const auto cancelled = s.schedule_at(20, [&] { ran.push_back("never"); });
  s.cancel(cancelled);
  // A second cancel of the same id must have no effect.
  s.cancel(cancelled);

  // advance is relative: time goes from 0 to 25 and stops there even though no event falls at 25.
  s.advance(25);
  EXPECT_EQ(ran, (std::vector<std::string>{"a@10", "b@10", "d@15"}));
  EXPECT_EQ(s.now(), 25u);
  // next_event_time reports the earliest pending clock without running that event.
  EXPECT_EQ(s.next_event_time(), 30u);

  s.advance_to(s.next_event_time());
  EXPECT_EQ(ran.back(), "c@30");
  EXPECT_FALSE(s.has_events());
  // With nothing queued, the next event time is kNever.
  EXPECT_EQ(s.next_event_time(), sim::kNever);
}

TEST(Scheduler, EventInThePastRunsAtTheNextAdvance) {
  sim::Scheduler s;
  s.advance(100);
  sim::Cycles ran_at = 0;
  // The clock never moves back. An event scheduled for 50 when now is 100 runs at the next
  // advance, even advance(0), and sees now() still at 100.
  s.schedule_at(50, [&] { ran_at = s.now(); });
  s.advance(0);
  EXPECT_EQ(ran_at, 100u);
}

struct QueueCase {
  const char* name;
  // Event i is the i-th one scheduled and records i when it runs.
  std::vector<sim::Cycles> times;  // scheduled in this order; event i is named by i
  std::vector<int> cancelled;      // cancelled before the run, in this order (repeats allowed)
};

// Every other event is a plain call-back: both kinds share one order.
TEST(Scheduler, EqualTimesKeepTheirOrderAndCancelledEventsNeverRun) {
  const std::vector<QueueCase> cases = {
      {"all at one clock", {5, 5, 5, 5, 5}, {}},
      {"the first of equals cancelled", {5, 5, 5}, {0}},
      {"the middle of equals cancelled", {5, 5, 5}, {1}},
      {"the last of equals cancelled", {5, 5, 5}, {2}},
      {"the earliest cancelled", {9, 1, 4}, {1}},
      {"the latest cancelled", {9, 1, 4}, {0}},
      {"one cancelled twice", {3, 2, 1}, {1, 1}},
      {"all cancelled", {3, 3, 1}, {2, 0, 1}},
      {"interleaved times", {7, 3, 7, 3, 0, 7, 0}, {3}},
  };
  for (const QueueCase& c : cases) {
    SCOPED_TRACE(c.name);
    sim::Scheduler s;
    std::vector<int> ran;
    std::vector<sim::Scheduler::EventId> ids;
    for (std::size_t i = 0; i < c.times.size(); ++i) {
      // Even indexes use a capturing lambda. Odd ones use the function-pointer form, which takes
      // two arguments that are passed back to it.
      if (i % 2 == 0) {
        ids.push_back(s.schedule_at(c.times[i], [&ran, i] { ran.push_back(static_cast<int>(i)); }));
      } else {
        ids.push_back(s.schedule_at(
            c.times[i],
            [](void* list, std::uintptr_t n) { static_cast<std::vector<int>*>(list)->push_back(static_cast<int>(n)); },
            &ran, i));
      }
    }
    for (const int i : c.cancelled) s.cancel(ids[static_cast<std::size_t>(i)]);
    s.advance_to(100);

    std::vector<int> expected;
    for (std::size_t i = 0; i < c.times.size(); ++i) {
      if (std::find(c.cancelled.begin(), c.cancelled.end(), static_cast<int>(i)) == c.cancelled.end()) {
        expected.push_back(static_cast<int>(i));
      }
    }
    // A stable sort by time keeps equal times in index order, which is scheduling order. For
    // "interleaved times" with event 3 cancelled, the expected order is 4, 6, 1, 0, 2, 5.
    std::stable_sort(expected.begin(), expected.end(), [&c](int a, int b) {
      return c.times[static_cast<std::size_t>(a)] < c.times[static_cast<std::size_t>(b)];
    });
    EXPECT_EQ(ran, expected);
    EXPECT_FALSE(s.has_events());
  }
}

// An id whose event has already run or been cancelled must stay dead, even after its slot is
// reused by a new event.
TEST(Scheduler, AnIdUsedUpNeverCancelsALaterEvent) {
  sim::Scheduler s;
  int ran = 0;
  const auto early = s.schedule_at(1, [&] { ++ran; });
  const auto cancelled = s.schedule_at(2, [&] { ++ran; });
  s.cancel(cancelled);
  s.advance_to(1);
  // Both slots are free again; the new events take them.
  const auto first = s.schedule_at(3, [&] { ran += 10; });
  const auto second = s.schedule_at(4, [&] { ran += 100; });
  s.cancel(early);
  s.cancel(cancelled);
  // Id 0 must cancel nothing either.
  s.cancel(0);
  EXPECT_NE(first, early);
  EXPECT_NE(second, cancelled);
  s.advance_to(10);
  // The total is 1 + 10 + 100: early ran before its stale cancel, and both new events survived the
  // stale cancels.
  EXPECT_EQ(ran, 111);
}

// Random schedules and cancellations, some from inside running events: each event that runs is
// the earliest of those waiting, the first scheduled among equals, at its own time.
TEST(Scheduler, ManyEventsRunInTheOrderOfASortedList) {
  // This is a plain list mirroring what the scheduler should still hold, searched linearly for the
  // expected next event.
  struct Waiting {
    sim::Cycles when;
    int serial;
    sim::Scheduler::EventId id;
  };
  sim::Scheduler s;
  // A fixed seed makes the sequence of times and cancellations the same on every run.
  std::mt19937 random(20260101);
  std::vector<Waiting> waiting;
  int serial = 0, runs = 0;
  const auto earliest = [&waiting] {
    return std::min_element(waiting.begin(), waiting.end(), [](const Waiting& a, const Waiting& b) {
      // Order by clock and then by serial, which is the order the scheduler must follow.
      return a.when < b.when || (a.when == b.when && a.serial < b.serial);
    });
  };
  std::function<void()> add = [&] {
    // Times fall from now() to now() + 49, so some events land on the clock of the event that
    // schedules them.
    const sim::Cycles when = s.now() + random() % 50;
    const int mine = serial++;
    const auto id = s.schedule_at(when, [&, mine, when] {
      const auto first = earliest();
      // An ASSERT inside this void lambda returns only from this event, not from the test.
      ASSERT_EQ(first->serial, mine);
      EXPECT_EQ(s.now(), when);
      waiting.erase(first);
      ++runs;
      // Once 3000 events have been made, no more are added, so the queue drains well before
      // 1,000,000.
      if (serial >= 3000) return;
      add();
      // About one time in four, a random waiting event is cancelled and a replacement added, which
      // keeps the waiting count steady.
      if (random() % 4 == 0 && !waiting.empty()) {
        const auto victim = waiting.begin() + static_cast<std::ptrdiff_t>(random() % waiting.size());
        s.cancel(victim->id);
        waiting.erase(victim);
        add();
      }
    });
    waiting.push_back({when, mine, id});
  };
  for (int i = 0; i < 200; ++i) add();
  s.advance_to(1'000'000);
  EXPECT_TRUE(waiting.empty());
  EXPECT_FALSE(s.has_events());
  // Most of the 3000 events made must have run, with cancellations taking the rest.
  EXPECT_GT(runs, 2000);
}

// A run_ahead callback must fire once, either when time moves or when an event earlier than the
// next pending one is scheduled. Later or equal events and cancellations leave it waiting.
TEST(Scheduler, APartyRunningAheadIsSettledBeforeTheClockMovesOrAnEarlierEventComes) {
  sim::Scheduler s;
  s.schedule_at(100, [] {});
  int settled = 0;
  // lend registers a callback that increments settled through the pointer it is given.
  const auto lend = [&] { s.run_ahead([](void* count) { ++*static_cast<int*>(count); }, &settled); };
  struct Step {
    const char* name;
    std::function<void()> action;
    int settled_after;
  };
  const std::vector<Step> steps = {
      {"an event after the next one", [&] { s.schedule_at(150, [] {}); }, 0},
      {"an event at the next one's time", [&] { s.schedule_at(100, [] {}); }, 0},
      {"a cancellation", [&] { s.cancel(s.schedule_at(200, [] {})); }, 0},
      {"an event before the next one", [&] { s.schedule_at(99, [] {}); }, 1},
      {"a step of time", [&] { s.advance(1); }, 1},
      {"a move of time", [&] { s.advance_to(s.now()); }, 1},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    settled = 0;
    lend();
    step.action();
    EXPECT_EQ(settled, step.settled_after);
    // advance(0) settles any callback still pending, so each step ends with exactly one call,
    // never two.
    s.advance(0);
    EXPECT_EQ(settled, 1) << "settled once";
  }
}

}  // namespace
