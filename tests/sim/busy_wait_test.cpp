// Busy waits: each pass of a no-op loop lasts kNopCycles, whether or not events fall inside the
// wait; an event runs at its own clock, the interrupt it raises is taken at the first pass
// boundary after it, and whatever the firmware does next happens at the time its passes reach.
#include <string>
#include <vector>

#include "cm7.h"
#include "test_machine.h"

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

class BusyWaitTest : public sim_test::BoardTest {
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

}  // namespace
