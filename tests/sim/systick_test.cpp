// SysTick counts core clocks: its exception comes every LOAD + 1 clocks, the counter reads down
// between them, and COUNTFLAG is cleared by the read that returns it.
#include <vector>

#include "core/cm7.h"
#include "support/board_fixture.h"

namespace {

std::vector<sim::Cycles> g_ticks;
sim::Machine* g_machine = nullptr;

class SysTickTest : public board_fixture::BoardTest {
 protected:
  SysTickTest() {
    g_ticks.clear();
    g_machine = &machine();
    set_handler(sim::kSysTick, [] { g_ticks.push_back(g_machine->now()); });
  }
  // The cycle of the last register write, as the access log saw it.
  sim::Cycles last_write_cycle() {
    const auto& log = machine().log().entries();
    for (auto it = log.rbegin(); it != log.rend(); ++it) {
      if (it->op == sim::Op::Write) return it->cycle;
    }
    return 0;
  }
};

TEST_F(SysTickTest, InterruptEveryLoadPlusOneClocks) {
  for (const std::uint32_t load : {599'999u, 99u, 0xFFFFFFu}) {
    SCOPED_TRACE(load);
    g_ticks.clear();
    SysTick->CTRL = 0;
    SysTick->LOAD = load;
    SysTick->VAL = 0;
    SysTick->CTRL = SysTick_CTRL_CLKSOURCE_Msk | SysTick_CTRL_TICKINT_Msk | SysTick_CTRL_ENABLE_Msk;
    const sim::Cycles enabled_at = last_write_cycle();
    while (g_ticks.size() < 4) __WFI();
    // The handler runs after the fixed exception-entry cost.
    EXPECT_EQ(g_ticks[0], enabled_at + load + 1 + sim::kExceptionEntryCycles);
    for (std::size_t i = 1; i < g_ticks.size(); ++i) EXPECT_EQ(g_ticks[i] - g_ticks[i - 1], sim::Cycles{load} + 1);
  }
}

TEST_F(SysTickTest, CounterReadsDownAndCountflagClearsOnRead) {
  SysTick->LOAD = 999;
  SysTick->VAL = 0;
  SysTick->CTRL = SysTick_CTRL_ENABLE_Msk;  // no interrupt
  const sim::Cycles enabled_at = last_write_cycle();

  const std::uint32_t first = SysTick->VAL;
  const sim::Cycles read_at = machine().log().entries().back().cycle;
  EXPECT_EQ(first, 999u - (read_at - enabled_at - 1));
  EXPECT_EQ(SysTick->CTRL & SysTick_CTRL_COUNTFLAG_Msk, 0u);

  machine().scheduler().advance(1000);
  EXPECT_NE(SysTick->CTRL & SysTick_CTRL_COUNTFLAG_Msk, 0u);
  EXPECT_EQ(SysTick->CTRL & SysTick_CTRL_COUNTFLAG_Msk, 0u);  // the previous read cleared it
  EXPECT_TRUE(g_ticks.empty());

  machine().scheduler().advance(1000);
  SysTick->VAL = 123;  // any write clears the counter and the flag
  EXPECT_EQ(SysTick->CTRL & SysTick_CTRL_COUNTFLAG_Msk, 0u);
}

TEST_F(SysTickTest, StoppedCounterHoldsItsValue) {
  SysTick->LOAD = 5000;
  SysTick->VAL = 0;
  SysTick->CTRL = SysTick_CTRL_ENABLE_Msk;
  machine().scheduler().advance(2000);
  SysTick->CTRL = 0;
  const std::uint32_t held = SysTick->VAL;
  machine().scheduler().advance(100'000);
  EXPECT_EQ(SysTick->VAL, held);
  EXPECT_GT(held, 0u);
  EXPECT_LT(held, 5000u);
  EXPECT_EQ(SysTick->CALIB & 0x80000000u, 0x80000000u);  // no reference clock
}

}  // namespace
