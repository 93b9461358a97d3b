// The kernel's queue on the simulator's core: a ring whose items come out in the order they went
// in from every position of its head, waiting tasks served by priority and then in the order they
// came, and a task woken on it without success, which waits only for what is left of its timeout.
#include <array>

#include "kernel/src/queue.h"
#include "kernel_fixture.h"

namespace kernel_test {
namespace {

// Three bytes an item, so that an item's place in the storage is not a multiple of a word.
using Item = std::array<std::uint8_t, 3>;

Item item_of(unsigned n) {
  return {static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(~n)};
}

// Before the scheduler starts nothing blocks: a full queue refuses a send and an empty one a
// receive at once.
TEST_F(KernelTest, QueueIsARingFullAndEmptyAtEveryPositionOfItsHead) {
  constexpr UBaseType_t kLength = 4;
  KernelQueue* queue = kernel::queue_create(kLength, sizeof(Item), "ring");
  ASSERT_NE(queue, nullptr);
  unsigned sent = 0, received = 0;
  // Each pass fills the ring from the head and drains it, then moves the head on by one; the
  // second round finds every position as the first one left it.
  for (UBaseType_t pass = 0; pass < 2 * kLength; ++pass) {
    const UBaseType_t head = pass % kLength;
    SCOPED_TRACE(testing::Message() << "pass " << pass << ", head at " << head);
    for (UBaseType_t i = 0; i < kLength; ++i) {
      const Item item = item_of(sent++);
      ASSERT_TRUE(kernel::queue_send(queue, &item, 0)) << "item " << i;
    }
    const Item extra = item_of(0xFFFF);
    EXPECT_FALSE(kernel::queue_send(queue, &extra, 0)) << "full";
    for (UBaseType_t i = 0; i < kLength; ++i) {
      Item item{};
      ASSERT_TRUE(kernel::queue_receive(queue, &item, xTaskGetTickCount(), 0)) << "item " << i;
      EXPECT_EQ(item, item_of(received++));
    }
    Item none{};
    EXPECT_FALSE(kernel::queue_receive(queue, &none, xTaskGetTickCount(), 0)) << "empty";
    // One item through moves the head on by one.
    const Item step = item_of(sent++);
    ASSERT_TRUE(kernel::queue_send(queue, &step, 0));
    Item out{};
    ASSERT_TRUE(kernel::queue_receive(queue, &out, xTaskGetTickCount(), 0));
    EXPECT_EQ(out, item_of(received++));
  }
}

// ---- the order of waiting tasks ------------------------------------------------------------

struct Waiter {
  const char* name;
  UBaseType_t priority;
  TickType_t from;  // the tick it starts to wait at
};

KernelQueue* s_queue;

void wait_for_an_item(void* waiter) {
  const Waiter& w = *static_cast<const Waiter*>(waiter);
  vTaskDelay(w.from);
  Item item{};
  kernel::queue_receive(s_queue, &item, xTaskGetTickCount(), portMAX_DELAY);
  record(w.name);
  vTaskDelay(portMAX_DELAY);
}

// Below every waiter: each send wakes one of them, which runs at once.
void send_two_at_tick_2(void*) {
  vTaskDelay(2);
  for (unsigned n = 0; n < 2; ++n) {
    const Item item = item_of(n);
    kernel::queue_send(s_queue, &item, 0);
  }
  vPortEndScheduler();
}

TEST_F(KernelTest, WaitingTasksAreServedByPriorityThenInTheOrderTheyCame) {
  const struct {
    Waiter a;
    Waiter b;
    std::vector<std::string> served;
  } cases[] = {
      {{"a", 3, 1}, {"b", 2, 0}, {"a", "b"}},  // the higher one, though it came later
      {{"a", 2, 1}, {"b", 2, 0}, {"b", "a"}},
      {{"a", 2, 1}, {"b", 3, 0}, {"b", "a"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "a at priority " << c.a.priority << ", b at " << c.b.priority);
    reset_kernel();
    events().clear();
    s_queue = kernel::queue_create(1, sizeof(Item), "one");
    create(wait_for_an_item, "a", c.a.priority, const_cast<Waiter*>(&c.a));
    create(wait_for_an_item, "b", c.b.priority, const_cast<Waiter*>(&c.b));
    create(send_two_at_tick_2, "sender", 1);
    vTaskStartScheduler();
    std::vector<std::string> served;
    for (const Event& e : events()) served.push_back(e.what);
    EXPECT_EQ(served, c.served);
  }
}

// ---- a wake without success -----------------------------------------------------------------

// A task waits on a one-item queue (to receive from it empty, or to send to it full) for 10
// ticks from tick 0. At tick `w` a task of higher priority puts an item in and takes it back (or
// takes one out and puts it back): the waiter is woken, but finds the queue as it left it.
constexpr TickType_t kTimeout = 10;

bool s_waiterSends;
TickType_t s_thiefWakes;

void waiter(void*) {
  Item item = item_of(1);
  const bool done = s_waiterSends ? kernel::queue_send(s_queue, &item, kTimeout)
                                  : kernel::queue_receive(s_queue, &item, xTaskGetTickCount(), kTimeout);
  record(done ? "done" : "timed out");
  vPortEndScheduler();
}

void thief(void*) {
  vTaskDelay(s_thiefWakes);
  Item item = item_of(2);
  if (s_waiterSends) {
    kernel::queue_receive(s_queue, &item, xTaskGetTickCount(), 0);
    kernel::queue_send(s_queue, &item, 0);
  } else {
    kernel::queue_send(s_queue, &item, 0);
    kernel::queue_receive(s_queue, &item, xTaskGetTickCount(), 0);
  }
  record("thief");
  vTaskDelay(kTimeout);  // a waiter that never times out ends the run here
  record("waiter still waiting");
  vPortEndScheduler();
}

TEST_F(KernelTest, ATaskWokenWithoutSuccessWaitsOnlyForWhatIsLeftOfItsTimeout) {
  const struct {
    bool sends;
    TickType_t thiefWakes;
    std::vector<Event> expected;
  } cases[] = {
      {false, 9, {{"thief", 9}, {"timed out", 10}}},
      {false, 10, {{"thief", 10}, {"timed out", 10}}},  // the timeout ended the wait at that tick
      {false, 11, {{"timed out", 10}}},
      {true, 9, {{"thief", 9}, {"timed out", 10}}},
      {true, 10, {{"thief", 10}, {"timed out", 10}}},
      {true, 11, {{"timed out", 10}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.sends ? "sender" : "receiver") << ", woken at tick " << c.thiefWakes);
    reset_kernel();
    events().clear();
    s_waiterSends = c.sends;
    s_thiefWakes = c.thiefWakes;
    s_queue = kernel::queue_create(1, sizeof(Item), "one");
    if (c.sends) {
      const Item item = item_of(0);
      ASSERT_TRUE(kernel::queue_send(s_queue, &item, 0));
    }
    create(thief, "thief", 3);
    create(waiter, "waiter", 2);
    vTaskStartScheduler();
    EXPECT_EQ(events(), c.expected);
  }
}

}  // namespace
}  // namespace kernel_test
