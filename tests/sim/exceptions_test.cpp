// The core's exception rules as the firmware meets them through its core support functions:
// masking by PRIMASK and BASEPRI, preemption only by a strictly higher priority, the order of
// simultaneous exceptions, level-sensitive lines and the supervisor call.
#include <functional>
#include <string>
#include <vector>

#include "core/cm7.h"
#include "device/irq.h"
#include "support/board_fixture.h"

namespace {

// Every handler in this file appends to this one log, and tests compare the whole vector, so the
// order of entries is the order in which the simulated core took the exceptions; the fixture and
// most cases clear it before raising anything.
std::vector<std::string> g_events;

// One captureless function per IRQ number, so each can be installed as a plain handler and still
// log which line it served.
template <int Irq>
void record_irq() {
  g_events.push_back("irq" + std::to_string(Irq));
}

// IRQ 9 is pended before IRQ 8 so that the log separates the two rules: 9 must wait despite being
// pended first, while 8, pended second, must appear between enter7 and exit7.
void nesting_handler() {  // IRQ 7 at 0x80: pends IRQ 8 (0x40, preempts) and IRQ 9 (0x80, waits)
  g_events.push_back("enter7");
  NVIC_SetPendingIRQ(static_cast<IRQn_Type>(9));
  NVIC_SetPendingIRQ(static_cast<IRQn_Type>(8));
  g_events.push_back("exit7");
}

// Handlers are installed only for IRQs 5, 6, 7, 8, 9, 12 and 13; any other line, such as IRQ 30
// below, has none, which the fault test relies on.
class ExceptionTest : public board_fixture::BoardTest {
 protected:
  ExceptionTest() {
    g_events.clear();
    set_handler(sim::kFirstIrq + 5, record_irq<5>);
    set_handler(sim::kFirstIrq + 6, record_irq<6>);
    set_handler(sim::kFirstIrq + 7, nesting_handler);
    set_handler(sim::kFirstIrq + 8, record_irq<8>);
    set_handler(sim::kFirstIrq + 9, record_irq<9>);
    set_handler(sim::kFirstIrq + 12, record_irq<12>);
    set_handler(sim::kFirstIrq + 13, record_irq<13>);
  }

  // The byte goes straight into NVIC->IP without the shift NVIC_SetPriority applies, so cases
  // state raw priority bytes such as 0x4F and the model's dropping of the low 4 bits is what is
  // tested.
  static void enable(int irq, std::uint32_t priority_value) {
    NVIC->IP[irq] = static_cast<std::uint8_t>(priority_value);
    NVIC_EnableIRQ(static_cast<IRQn_Type>(irq));
  }
  // Pending through the NVIC call is itself a point where the core takes exceptions: an enabled,
  // unmasked IRQ has already run when this returns, which is why tests read g_events right after
  // it.
  static void pend(int irq) { NVIC_SetPendingIRQ(static_cast<IRQn_Type>(irq)); }
};

// taken_in_total is cumulative: it holds what ran while masked followed by what ran after unmask.
struct MaskCase {
  const char* name;
  std::function<void()> mask;
  std::vector<std::pair<int, std::uint32_t>> sources;  // IRQ, priority byte; all pended at once
  std::vector<std::string> taken_while_masked;
  std::function<void()> unmask;
  std::vector<std::string> taken_in_total;
};

// Sources are listed with the lower-priority or higher-numbered one first, so a log in the
// expected order shows that priority and number, not pend order, chose the order. Worked case:
// BASEPRI 0x20 masks every priority byte of 0x20 or more, so IRQ 6 at 0xF0 waits while IRQ 5 at
// 0x00 runs; and since bytes keep 4 bits, IRQ 12 at 0x4F ties IRQ 13 at 0x40 and wins by its lower
// number.
TEST_F(ExceptionTest, MaskingAndOrderOfSimultaneousSources) {
  const std::vector<MaskCase> cases = {
      {"PRIMASK holds off even priority 0", [] { __disable_irq(); }, {{5, 0x00}}, {},
       [] { __enable_irq(); }, {"irq5"}},
      {"BASEPRI 0x20 holds 0xF0 but not 0x00", [] { __set_BASEPRI(0x20); }, {{6, 0xF0}, {5, 0x00}},
       {"irq5"}, [] { __set_BASEPRI(0); }, {"irq5", "irq6"}},
      {"BASEPRI 0x20 also holds 0x20 itself", [] { __set_BASEPRI(0x20); }, {{5, 0x20}}, {},
       [] { __set_BASEPRI(0); }, {"irq5"}},
      {"two pending: higher priority first", [] { __disable_irq(); }, {{6, 0x80}, {5, 0x40}}, {},
       [] { __enable_irq(); }, {"irq5", "irq6"}},
      {"equal priority: lower number first", [] { __disable_irq(); }, {{13, 0x40}, {12, 0x40}}, {},
       [] { __enable_irq(); }, {"irq12", "irq13"}},
      {"priority bytes keep 4 bits: 0x4F equals 0x40", [] { __disable_irq(); }, {{13, 0x40}, {12, 0x4F}},
       {}, [] { __enable_irq(); }, {"irq12", "irq13"}},
  };
  for (const MaskCase& c : cases) {
    SCOPED_TRACE(c.name);
    g_events.clear();
    c.mask();
    for (const auto& [irq, priority] : c.sources) enable(irq, priority);
    // All sources are enabled before any is pended, so with masking off a source could not be
    // taken before its rivals are pending.
    for (const auto& [irq, priority] : c.sources) pend(irq);
    EXPECT_EQ(g_events, c.taken_while_masked);
    c.unmask();
    EXPECT_EQ(g_events, c.taken_in_total);
    // Zero means nothing is left pending, so the next case starts from an empty pending set.
    EXPECT_EQ(cpu().highest_pending(), 0);
  }
}

// Trace: IRQ 7 runs at 0x80; it pends 9 at 0x80, which is not strictly higher and waits, then 8 at
// 0x40, which preempts inside the handler; 9 runs only after 7 returns.
TEST_F(ExceptionTest, OnlyAStrictlyHigherPriorityPreemptsAHandler) {
  enable(7, 0x80);
  enable(8, 0x40);
  enable(9, 0x80);
  pend(7);
  EXPECT_EQ(g_events, (std::vector<std::string>{"enter7", "irq8", "exit7", "irq9"}));
}

TEST_F(ExceptionTest, DisabledInterruptStaysPendingUntilEnabled) {
  // The priority is set but the line never enabled, so pending must neither run the handler nor be
  // lost.
  NVIC->IP[5] = 0x10;
  pend(5);
  EXPECT_TRUE(g_events.empty());
  EXPECT_EQ(NVIC_GetPendingIRQ(static_cast<IRQn_Type>(5)), 1u);
  NVIC_EnableIRQ(static_cast<IRQn_Type>(5));  // taken at the next interaction point
  // The barrier is the interaction point at which the newly enabled IRQ 5 is taken.
  __DSB();
  EXPECT_EQ(g_events, std::vector<std::string>{"irq5"});
}

TEST_F(ExceptionTest, LevelLineStillHighPendsAgainAfterTheHandler) {
  // The handler is a captureless lambda, so the state it needs lives in statics, reset here
  // because they outlive a single test.
  static sim::Cpu* s_cpu = nullptr;
  static int s_runs = 0;
  s_cpu = &cpu();
  s_runs = 0;
  set_handler(sim::kFirstIrq + 20, [] {
    // The first run leaves the line high, so its return pends the IRQ again; only the second run
    // lowers it, giving exactly two runs and nothing pending afterwards.
    if (++s_runs == 2) s_cpu->set_irq_line(20, false);  // the second run clears the source
  });
  enable(20, 0x00);
  cpu().set_irq_line(20, true);
  __DSB();
  EXPECT_EQ(s_runs, 2);
  EXPECT_FALSE(cpu().pending(sim::kFirstIrq + 20));
}

TEST_F(ExceptionTest, SystemHandlersUseTheirShprBytes) {
  static std::vector<std::string>* s_events = &g_events;
  set_handler(sim::kPendSv, [] { s_events->push_back("pendsv"); });
  set_handler(sim::kSysTick, [] { s_events->push_back("systick"); });
  // For system handlers NVIC_SetPriority writes the SHPR bytes, shifting 15 into the top 4 bits.
  NVIC_SetPriority(PendSV_IRQn, 15);  // PendSV and SysTick at the lowest priority
  NVIC_SetPriority(SysTick_IRQn, 15);
  enable(5, 0x00);
  __disable_irq();
  // One write sets both pending bits; PRIMASK keeps all three exceptions waiting.
  SCB->ICSR = SCB_ICSR_PENDSVSET_Msk | SCB_ICSR_PENDSTSET_Msk;
  pend(5);
  // VECTPENDING reads 21, IRQ 5's exception number, since its priority 0 beats PendSV and SysTick.
  EXPECT_EQ(SCB->ICSR & SCB_ICSR_VECTPENDING_Msk, 21u << SCB_ICSR_VECTPENDING_Pos);
  __enable_irq();
  // IRQ 5 runs first by priority; PendSV and SysTick tie at the lowest priority and PendSV, the
  // lower exception number, goes before SysTick.
  EXPECT_EQ(g_events, (std::vector<std::string>{"irq5", "pendsv", "systick"}));
}

// A supervisor call cannot wait: above the mask it runs before __SVC returns, and when PRIMASK
// holds it off it escalates to HardFault, which the simulator reports and exits on; EXPECT_EXIT
// runs that part in a child process.
TEST_F(ExceptionTest, SupervisorCallIsTakenAtOnceOrEscalates) {
  static std::vector<std::string>* s_events = &g_events;
  set_handler(sim::kSvCall, [] { s_events->push_back("svc"); });
  __set_BASEPRI(0x20);  // SVCall keeps priority 0, above the mask
  __SVC(0);
  EXPECT_EQ(g_events, std::vector<std::string>{"svc"});

  __disable_irq();
  EXPECT_EXIT(__SVC(0), ::testing::ExitedWithCode(sim::kExitFault), "SVC 0 .* escalates to HardFault");
}

// FAULTMASK raises execution priority to -1, masking HardFault as well, so the escalation itself
// cannot be taken and the core locks up.
TEST_F(ExceptionTest, SupervisorCallUnderFaultmaskLocksUp) {
  __set_FAULTMASK(1);
  EXPECT_EXIT(__SVC(0), ::testing::ExitedWithCode(sim::kExitFault),
              "SVC 0 at execution priority -1 cannot be taken: escalates to HardFault, which cannot be taken: lock-up");
}

// Every exception return clears FAULTMASK but NMI's, whose handler may run over a FAULTMASK that
// the interrupted code still needs.
TEST_F(ExceptionTest, AReturnClearsFaultmaskUnlessNmiReturns) {
  static std::vector<std::string>* s_events = &g_events;
  // Replaces the constructor's record_irq<5> so the handler can raise FAULTMASK and the return can
  // be seen clearing it.
  set_handler(sim::kFirstIrq + 5, [] {
    s_events->push_back("irq5");
    __set_FAULTMASK(1);
  });
  set_handler(sim::kNmi, [] { s_events->push_back("nmi"); });
  const struct {
    const char* name;
    std::uint32_t faultmask;  // raised by the thread first
    std::function<void()> raise;
    std::vector<std::string> taken;
    std::uint32_t after;
  } cases[] = {
      {"an interrupt's handler raises it", 0, [] { pend(5); }, {"irq5"}, 0},
      {"NMI runs over the thread's", 1, [] { SCB->ICSR = SCB_ICSR_NMIPENDSET_Msk; }, {"nmi"}, 1},
      {"NMI with nothing masked", 0, [] { SCB->ICSR = SCB_ICSR_NMIPENDSET_Msk; }, {"nmi"}, 0},
  };
  // Enabled once before the loop: the first case's pend(5) needs IRQ 5 enabled at the highest
  // priority.
  enable(5, 0x00);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    g_events.clear();
    __set_FAULTMASK(c.faultmask);
    c.raise();
    EXPECT_EQ(g_events, c.taken);
    EXPECT_EQ(__get_FAULTMASK(), c.after);
    // Reset so each case starts from its own faultmask value, not from what the previous case
    // left.
    __set_FAULTMASK(0);
  }
}

// IRQ 30 has no handler in the fixture's table; then VTOR is pointed where no table is registered,
// so even IRQ 5, which has a handler, faults. The VTOR change happens in the parent only after the
// first death test has run in its child.
TEST_F(ExceptionTest, ExceptionWithoutHandlerOrTableIsAFault) {
  enable(30, 0x00);
  EXPECT_EXIT(pend(30), ::testing::ExitedWithCode(sim::kExitFault),
              "IRQ30 taken, but the vector table of test program at 0x00000000 has no handler");
  SCB->VTOR = 0x80000000u;
  enable(5, 0x00);
  EXPECT_EXIT(pend(5), ::testing::ExitedWithCode(sim::kExitFault),
              "no vector table is registered at VTOR 0x80000000");
}

}  // namespace

// The next exception to take among many pending: steps run in order under PRIMASK, then the
// pending exception that would be taken first is compared.
struct ReadyStep {
  // For Pend, Clear and Priority the number is an exception number; Priority writes the raw byte
  // in `priority`.
  enum Op { Pend, Clear, Enable, Disable, Priority } op;
  int exception;  // the interrupt's number for Enable and Disable
  std::uint8_t priority = 0;
};

// first is the exception number highest_pending must return, 0 when nothing enabled is pending.
struct ReadyCase {
  const char* name;
  std::vector<ReadyStep> steps;
  int first;
};

// Exceptions with no Priority step keep priority 0 from the reset at the end of each case. Worked
// case: in "clearing the first", I + 5 at 0 would beat I + 6 at 0x10, so only its clearing leaves
// I + 6. Moving I + 5 from 0x10 to 0x30 after both are pending must re-sort it behind I + 6 at
// 0x20.
TEST_F(ExceptionTest, NextToTakeFollowsPrioritiesNumbersAndEnables) {
  using S = ReadyStep;
  constexpr int I = sim::kFirstIrq;
  const std::vector<ReadyCase> cases = {
      {"nothing pending", {}, 0},
      {"a disabled interrupt does not count", {{S::Priority, I + 5, 0x10}, {S::Pend, I + 5}}, 0},
      {"enabling it makes it next",
       {{S::Priority, I + 5, 0x10}, {S::Pend, I + 5}, {S::Enable, 5}}, I + 5},
      {"disabling it again hides it",
       {{S::Enable, 5}, {S::Pend, I + 5}, {S::Disable, 5}}, 0},
      {"a higher number of higher priority in another word wins",
       {{S::Enable, 5}, {S::Priority, I + 5, 0x20}, {S::Enable, 100}, {S::Priority, I + 100, 0x10},
        {S::Pend, I + 5}, {S::Pend, I + 100}},
       I + 100},
      {"equal priority on both sides of a word boundary: the lower number",
       {{S::Enable, 64 - I}, {S::Enable, 63 - I}, {S::Pend, 64}, {S::Pend, 63}}, 63},
      {"the last line alone", {{S::Enable, sim::kIrqCount - 1}, {S::Pend, I + sim::kIrqCount - 1}},
       I + sim::kIrqCount - 1},
      {"a pending interrupt moved behind by a new priority",
       {{S::Enable, 5}, {S::Enable, 6}, {S::Priority, I + 5, 0x10}, {S::Priority, I + 6, 0x20}, {S::Pend, I + 5},
        {S::Pend, I + 6}, {S::Priority, I + 5, 0x30}},
       I + 6},
      {"a pending interrupt moved ahead by a new priority",
       {{S::Enable, 5}, {S::Enable, 6}, {S::Priority, I + 5, 0x10}, {S::Priority, I + 6, 0x20}, {S::Pend, I + 5},
        {S::Pend, I + 6}, {S::Priority, I + 6, 0x00}},
       I + 6},
      {"PendSV and an interrupt at 0xF0: PendSV, the lower number",
       {{S::Enable, 0}, {S::Priority, I, 0xF0}, {S::Priority, sim::kPendSv, 0xF0}, {S::Pend, I},
        {S::Pend, sim::kPendSv}},
       sim::kPendSv},
      {"clearing the first leaves the second",
       {{S::Enable, 5}, {S::Enable, 6}, {S::Priority, I + 6, 0x10}, {S::Pend, I + 5}, {S::Pend, I + 6},
        {S::Clear, I + 5}},
       I + 6},
      {"clearing one of two at one priority leaves the other",
       {{S::Enable, 5}, {S::Enable, 6}, {S::Pend, I + 5}, {S::Pend, I + 6}, {S::Clear, I + 5}}, I + 6},
  };
  // PRIMASK stays set for the whole table, so nothing is ever taken and only the pending set is
  // inspected.
  __disable_irq();
  for (const ReadyCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (const ReadyStep& s : c.steps) {
      switch (s.op) {
        case S::Pend: cpu().set_pending(s.exception); break;
        case S::Clear: cpu().clear_pending(s.exception); break;
        case S::Enable: cpu().set_irq_enabled(s.exception, true); break;
        case S::Disable: cpu().set_irq_enabled(s.exception, false); break;
        case S::Priority: cpu().set_priority(s.exception, s.priority); break;
      }
    }
    EXPECT_EQ(cpu().highest_pending(), c.first);
    // Every exception is returned to not pending, priority 0 and, for IRQs, disabled, so no case
    // depends on the one before it.
    for (int e = 1; e < sim::kExceptionCount; ++e) {
      cpu().clear_pending(e);
      cpu().set_priority(e, 0);
      if (e >= sim::kFirstIrq) cpu().set_irq_enabled(e - sim::kFirstIrq, false);
    }
  }
  // An empty log confirms that no case let an exception run.
  EXPECT_TRUE(g_events.empty());
}

// Two exceptions at one priority, their numbers in different words of the pending set or at the
// ends of one word: clearing the later one leaves the earlier found, and taking the earlier one
// leaves the later found and taken next.
namespace {
// Logs the number of the exception the core is currently running, so one handler serves any
// exception number and shows which one it ran as.
void record_active() { g_events.push_back(std::to_string(sim::Machine::current().cpu().active_exception())); }
}  // namespace

// Each pair shares priority 0x40 and differs only in number; pairs sit around 63/64 and 127/128
// and one lies far apart, and the lower number must be found and taken first each time.
TEST_F(ExceptionTest, OneOfTwoAtOnePriorityLeavesTheOtherFoundWhicheverWordsTheyLieIn) {
  const std::pair<int, int> cases[] = {
      {62, 63}, {63, 64}, {64, 65}, {126, 127}, {127, 128}, {128, 129}, {sim::kFirstIrq + 10, sim::kFirstIrq + 150},
  };
  for (const auto& [first, second] : cases) {
    SCOPED_TRACE(testing::Message() << "exceptions " << first << " and " << second);
    g_events.clear();
    __disable_irq();
    for (const int e : {first, second}) {
      // set_handler takes exception numbers while enable and pend take IRQ numbers, hence the
      // subtraction of kFirstIrq.
      set_handler(e, record_active);
      enable(e - sim::kFirstIrq, 0x40);
      pend(e - sim::kFirstIrq);
    }
    EXPECT_EQ(cpu().highest_pending(), first);
    // Clearing the later one must leave the earlier one found, whether it shares a word with it or
    // not.
    cpu().clear_pending(second);
    EXPECT_EQ(cpu().highest_pending(), first);
    // Pended again so that, once unmasked, taking the first leaves the second found and taken
    // next.
    pend(second - sim::kFirstIrq);
    __enable_irq();
    EXPECT_EQ(g_events, (std::vector<std::string>{std::to_string(first), std::to_string(second)}));
    EXPECT_EQ(cpu().highest_pending(), 0);
  }
}
