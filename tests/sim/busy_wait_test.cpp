// Busy waits: each pass of a no-op loop lasts kNopCycles, whether or not events fall inside the
// wait; an event runs at its own clock, the interrupt it raises is taken at the first pass
// boundary after it, and whatever the firmware does next happens at the time its passes reach.
// Passes run on a budget that stops short of the next event; anything that could end a pass
// earlier (an event scheduled before it, an interrupt made ready) takes the budget back.
#include <algorithm>
#include <string>
#include <vector>

#include "core/cm7.h"
#include "support/board_fixture.h"

namespace {

constexpr int kIrq = 20;
constexpr sim::Cycles kPass = sim::kNopCycles;

std::vector<sim::Cycles> g_handled;  // the clock each handler call saw
sim::Machine* g_machine = nullptr;
volatile bool g_done = false;

void handler() {
  g_handled.push_back(g_machine->now());
  g_done = true;
  g_machine->cpu().set_irq_line(kIrq, false);
}

// An event at an offset from the wait's start; `raise` raises the interrupt line.
struct Event {
  sim::Cycles at;
  bool raise;
};

sim::Cycles round_up_to_pass(sim::Cycles t) { return (t + kPass - 1) / kPass * kPass; }

class BusyWaitTest : public board_fixture::BoardTest {
 protected:
  BusyWaitTest() {
    g_machine = &machine();
    g_handled.clear();
    g_done = false;
    set_handler(sim::kFirstIrq + kIrq, handler);
    cpu().set_irq_enabled(kIrq, true);
  }

  // Events at offsets from now; each records the clock it ran at in ran_.
  void schedule(const std::vector<Event>& events) {
    ran_.clear();
    const sim::Cycles start = machine().now();
    for (const Event& e : events) {
      machine().scheduler().schedule_at(start + e.at, [this, raise = e.raise] {
        ran_.push_back(machine().now());
        if (raise) cpu().set_irq_line(kIrq, true);
      });
    }
  }

  std::vector<sim::Cycles> ran_;
};

struct CountedCase {
  const char* name;
  int passes;
  std::vector<sim::Cycles> events;  // offsets; none raises an interrupt
};

TEST_F(BusyWaitTest, ACountedWaitLastsItsCountWhateverEventsFallInside) {
  const std::vector<CountedCase> cases = {
      {"no event", 4097, {}},
      {"an event half-way", 1000, {2000}},
      {"an event exactly on a pass boundary", 1000, {400}},
      {"an event one clock after a boundary", 1000, {401}},
      {"an event on the last pass's end", 10, {40}},
      {"an event one clock after the wait", 10, {41}},
      {"one late event among punctual ones", 100, {4, 8, 12, 399}},
  };
  for (const CountedCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Event> events;
    for (const sim::Cycles at : c.events) events.push_back({at, false});
    const sim::Cycles start = machine().now();
    schedule(events);
    for (int i = 1; i <= c.passes; ++i) {
      __NOP();
      ASSERT_EQ(machine().now(), start + kPass * static_cast<sim::Cycles>(i)) << "after pass " << i;
    }
    std::vector<sim::Cycles> expected;
    for (const sim::Cycles at : c.events) {
      if (at <= kPass * static_cast<sim::Cycles>(c.passes)) expected.push_back(start + at);
    }
    EXPECT_EQ(ran_, expected);
    machine().log().clear();
    __DSB();
    ASSERT_EQ(machine().log().entries().size(), 1u);
    EXPECT_EQ(machine().log().entries()[0].cycle, start + kPass * static_cast<sim::Cycles>(c.passes));
    machine().scheduler().advance_to(machine().now() + 1000);  // lets what is left run
  }
}

struct SpinCase {
  const char* name;
  std::vector<Event> events;
  sim::Cycles interrupt_at;  // offset of the event that raises the line
};

TEST_F(BusyWaitTest, ASpinEndsAtTheFirstPassAfterTheInterruptRaisingEvent) {
  const std::vector<SpinCase> cases = {
      {"on a pass boundary", {{1000, true}}, 1000},
      {"half-way through a pass", {{1002, true}}, 1002},
      {"one clock after a boundary", {{1001, true}}, 1001},
      {"on the first pass", {{1, true}}, 1},
      {"after events that raise nothing", {{5, false}, {600, false}, {6001, true}}, 6001},
      {"far off", {{9'000'001, true}}, 9'000'001},
  };
  for (const SpinCase& c : cases) {
    SCOPED_TRACE(c.name);
    g_handled.clear();
    g_done = false;
    const sim::Cycles start = machine().now();
    schedule(c.events);
    while (!g_done) __NOP();
    const sim::Cycles taken = start + round_up_to_pass(c.interrupt_at);
    EXPECT_EQ(g_handled, std::vector<sim::Cycles>{taken + sim::kExceptionEntryCycles});
    EXPECT_EQ(machine().now(), taken + sim::kExceptionEntryCycles);
    EXPECT_EQ(ran_.size(), c.events.size());
  }
}

TEST_F(BusyWaitTest, APendingMaskedInterruptLetsThePassesCountAndIsTakenWhenUnmasked) {
  __disable_irq();
  cpu().set_irq_line(kIrq, true);
  const sim::Cycles start = machine().now();
  for (int i = 0; i < 50; ++i) __NOP();
  EXPECT_TRUE(g_handled.empty());
  EXPECT_EQ(machine().now(), start + 50 * kPass);
  __enable_irq();
  EXPECT_EQ(g_handled, std::vector<sim::Cycles>{start + 50 * kPass + sim::kExceptionEntryCycles});
}

struct BudgetCase {
  const char* name;
  sim::Cycles event_at;  // offset from the wait's start
};

TEST_F(BusyWaitTest, TheBudgetStopsShortOfTheNextEvent) {
  const std::vector<BudgetCase> cases = {
      {"an event on a pass boundary", 400},
      {"one clock after a boundary", 401},
      {"half-way through a pass", 402},
      {"one clock before a boundary", 403},
      {"the end of the second pass", 8},
      {"one clock after the first pass", 5},
      {"far off", 9'000'001},
  };
  for (const BudgetCase& c : cases) {
    SCOPED_TRACE(c.name);
    const sim::Cycles start = machine().now();
    schedule({{c.event_at, false}});
    __NOP();
    const sim::Cycles first_end = start + kPass;
    ASSERT_EQ(machine().now(), first_end);
    const std::uint64_t budget = hw::nop_budget;
    // The last budgeted pass ends before the event; one more would reach it.
    EXPECT_LT(first_end + kPass * budget, start + c.event_at);
    EXPECT_GE(first_end + kPass * (budget + 1), start + c.event_at);
    for (std::uint64_t i = 0; i <= budget; ++i) __NOP();
    EXPECT_EQ(ran_, std::vector<sim::Cycles>{start + c.event_at});
    EXPECT_EQ(machine().now(), first_end + kPass * (budget + 1));
  }
  __disable_irq();
  cpu().set_irq_line(kIrq, true);
  __NOP();
  EXPECT_EQ(hw::nop_budget, 0u) << "an interrupt waits behind PRIMASK";
  __enable_irq();
}

struct ChangeCase {
  const char* name;
  int passes_before;        // passes on the budget before the change
  bool raise_now;           // the change: the line raised at once, or an event that raises it
  sim::Cycles event_after;  // for the event: offset from the change
};

TEST_F(BusyWaitTest, AChangeMadeBetweenPassesEndsTheBudget) {
  const std::vector<ChangeCase> cases = {
      {"a line raised", 10, true, 0},
      {"an event on a pass boundary", 10, false, 40},
      {"an event half-way through a pass", 10, false, 42},
      {"an event one clock after a boundary", 10, false, 41},
      {"an event at the change", 3, false, 0},
  };
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    g_handled.clear();
    g_done = false;
    const sim::Cycles start = machine().now();
    for (int i = 0; i < c.passes_before; ++i) __NOP();
    ASSERT_GT(hw::nop_budget, 1000u) << "no event is near";
    const sim::Cycles changed = machine().now();
    if (c.raise_now) {
      cpu().set_irq_line(kIrq, true);
    } else {
      machine().scheduler().schedule_at(changed + c.event_after, [this] { cpu().set_irq_line(kIrq, true); });
    }
    for (int i = 0; i < 100'000 && !g_done; ++i) __NOP();
    // The pass that ended at the change has gone by: the next one is the first to see it.
    const sim::Cycles taken = changed + (c.raise_now ? kPass : std::max(kPass, round_up_to_pass(c.event_after)));
    EXPECT_EQ(changed, start + kPass * static_cast<sim::Cycles>(c.passes_before));
    EXPECT_EQ(g_handled, std::vector<sim::Cycles>{taken + sim::kExceptionEntryCycles});
  }
}

// A handler that waits a counted number of passes, and one of higher priority that an event
// raises during that wait.
constexpr int kUrgentIrq = 21;
int g_handler_passes = 0;
std::vector<sim::Cycles> g_urgent;

void waiting_handler() {
  g_handled.push_back(g_machine->now());
  for (int i = 0; i < g_handler_passes; ++i) __NOP();
  g_machine->cpu().set_irq_line(kIrq, false);
  g_done = true;
}

void urgent_handler() {
  g_urgent.push_back(g_machine->now());
  g_machine->cpu().set_irq_line(kUrgentIrq, false);
}

struct NestedCase {
  const char* name;
  int handler_passes;
  std::vector<sim::Cycles> urgent_at;  // offsets from the first handler's entry
};

TEST_F(BusyWaitTest, PassesInsideHandlersCountAndNestedInterruptsEndThem) {
  set_handler(sim::kFirstIrq + kIrq, waiting_handler);
  set_handler(sim::kFirstIrq + kUrgentIrq, urgent_handler);
  cpu().set_priority(sim::kFirstIrq + kIrq, 0x80);
  cpu().set_priority(sim::kFirstIrq + kUrgentIrq, 0x40);
  cpu().set_irq_enabled(kUrgentIrq, true);
  const std::vector<NestedCase> cases = {
      {"a counted wait in the handler", 500, {}},
      {"an urgent interrupt on a pass boundary", 500, {400}},
      {"one clock after a boundary", 500, {401}},
      {"two, the second on the wait's last pass", 500, {3, 2000}},
      {"one after the wait", 500, {2001}},
  };
  for (const NestedCase& c : cases) {
    SCOPED_TRACE(c.name);
    g_handled.clear();
    g_urgent.clear();
    g_done = false;
    g_handler_passes = c.handler_passes;
    const sim::Cycles start = machine().now();
    const sim::Cycles entry = start + 1000 + sim::kExceptionEntryCycles;
    machine().scheduler().schedule_at(start + 1000, [this, &c, entry] {
      cpu().set_irq_line(kIrq, true);
      for (const sim::Cycles at : c.urgent_at) {
        machine().scheduler().schedule_at(entry + at, [this] { cpu().set_irq_line(kUrgentIrq, true); });
      }
    });
    while (!g_done) __NOP();
    // Each urgent interrupt is taken at the first pass boundary of the handler's wait after it
    // (or, after the wait, at the outer spin's), and its entry delays the passes after it.
    std::vector<sim::Cycles> expected_urgent;
    sim::Cycles delay = 0;
    const sim::Cycles wait_end = entry + kPass * static_cast<sim::Cycles>(c.handler_passes);
    for (const sim::Cycles at : c.urgent_at) {
      if (entry + at > wait_end + delay) continue;
      const sim::Cycles taken = entry + round_up_to_pass(at - delay) + delay;
      expected_urgent.push_back(taken + sim::kExceptionEntryCycles);
      delay += sim::kExceptionEntryCycles;
    }
    EXPECT_EQ(g_handled, std::vector<sim::Cycles>{entry});
    EXPECT_EQ(g_urgent, expected_urgent);
    EXPECT_EQ(machine().now(), wait_end + delay);
    machine().scheduler().advance_to(machine().now() + 10'000);  // lets what is left run
  }
}

}  // namespace
