// The exception model of the emulated core on small assembled programs (cases/*.S): each runs
// with the board's models from its own vector table in DTCM, and a table per program says what
// it must observe (its log of handlers and marks, and result words) or which fault it must
// report, in which context and at which PC. The values expected follow from the architecture:
// frame layouts, EXC_RETURN values, priorities.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "arm/arm_core.h"
#include "arm/elf_image.h"
#include "arm/spin.h"
#include "cpu/regular_file.h"
#include "cpu/text.h"
#include "models/board.h"

namespace sim {
namespace {

// Each program's image is copied here and VTOR points here, so word 0 is its initial stack pointer
// and word 1 its reset vector.
constexpr std::uint32_t kProgramBase = 0x20000000u;

// A program of cases/, loaded and ready to run on a fresh board.
class Program {
 public:
  // The steps run in order: map memory, open the core, load the ELF for its symbols, read the
  // binary. On any failure a test failure is added and the constructor returns before the core is
  // reset.
  explicit Program(const std::string& name, const std::vector<std::uint32_t>& params)
      : core_(board_.machine(), memory_) {
    std::string error;
    const std::string path = std::string(ARM_CASES_DIR) + "/" + name;
    const FileRead image = read_regular_file(path + ".bin", kFlash.size);
    if (!memory_.map(error) || !core_.open(error) || !elf_.load(path + ".elf", error) || !image) {
      ADD_FAILURE() << "cannot start " << name << ": " << error;
      return;
    }
    // The params are stored after this copy, so they overwrite the values the image gives its
    // param words.
    std::copy(image.bytes.begin(), image.bytes.end(), static_cast<unsigned char*>(TargetMemory::host(kProgramBase)));
    // Param i goes to the symbol "param<i>". For example {1, 4} writes 1 to param0 and 4 to
    // param1.
    for (std::size_t i = 0; i < params.size(); ++i) store(address("param" + std::to_string(i)), params[i]);
    // The access limits are set only after the image and params are written, and they hold for
    // everything the program then does.
    memory_.set_access(kFlash, MemoryMap::Access::ReadOnly, "the flash is written only when it is programmed");
    memory_.set_access(kSdram, MemoryMap::Access::None, "the SEMC does not serve the SDRAM");
    machine().cpu().set_vtor(kProgramBase);
    // Every report, the exit request as well as a fault, stops the core. A run therefore ends with
    // exactly one report, which Expect relies on.
    machine().set_fault_handler([this](const std::string& report) {
      reports_.push_back(report);
      core_.stop();
    });
    // The core starts from the table's first two words: the stack pointer and the reset handler's
    // address.
    core_.reset(load(kProgramBase), load(kProgramBase + 4));
  }

  Machine& machine() { return board_.machine(); }
  Board& board() { return board_; }
  const MemoryMap& memory() const { return memory_; }
  ArmCore& core() { return core_; }
  const std::vector<std::string>& reports() const { return reports_; }

  // A missing symbol adds a failure and yields 0, so the test goes on and fails on the wrong value
  // instead of crashing.
  std::uint32_t address(const std::string& symbol) const {
    const auto s = elf_.symbol(symbol);
    if (!s) ADD_FAILURE() << "no symbol " << symbol;
    return s ? s->address : 0;
  }
  static std::uint32_t load(std::uint32_t address) { return TargetMemory::load(address); }
  static void store(std::uint32_t address, std::uint32_t value) { TargetMemory::store(address, value); }

  // The program keeps a count word and an array. This reads log_count entries starting at
  // log_entries.
  std::vector<std::uint32_t> log() const {
    std::vector<std::uint32_t> entries(load(address("log_count")));
    for (std::uint32_t i = 0; i < entries.size(); ++i) entries[i] = load(address("log_entries") + 4 * i);
    return entries;
  }

 private:
  // Members are built in declaration order. memory_ and board_ must come before core_, whose
  // constructor takes both of them.
  MemoryMap memory_;
  Board board_;
  ArmCore core_;
  ElfImage elf_;
  std::vector<std::string> reports_;
};

// A value the tables name: a number, or a symbol of the program plus an offset.
struct Value {
  // With a symbol, number is a signed offset added to the symbol's address. The sum is cut to 32
  // bits, so At("stack_top", -0x20) gives the address 0x20 below stack_top.
  const char* symbol;
  std::int64_t number;
  std::uint32_t in(const Program& p) const {
    return static_cast<std::uint32_t>(symbol != nullptr ? p.address(symbol) + number : number);
  }
};
Value N(std::uint32_t number) { return Value{nullptr, number}; }
Value At(const char* symbol, std::int32_t offset = 0) { return Value{symbol, offset}; }

// Word `index` of the program's result `symbol`.
struct Word {
  const char* symbol;
  std::uint32_t index;
  Value expected;
};

// log is compared only when fault is null. words and check apply to every case.
struct Case {
  const char* what;
  std::vector<std::uint32_t> params;
  std::vector<std::uint32_t> log = {};  // of a program that runs to its exit request
  std::vector<Word> words = {};
  const char* fault = nullptr;       // the report's message, instead of the exit request
  const char* context = "thread";
  Value pc = N(0);                   // where the fault is reported
  std::function<void(Program&)> setup = nullptr;
  std::function<void(Program&)> check = nullptr;
};

// Matched as a substring, because the report carries more text around it.
constexpr const char* kExitRequest = "the firmware asked the debugger to end the run (semihosting exit, reason 0x00020026)";

// Runs the program to its one report. On a fault, the report must end in " in <context> at PC
// <pc>: <fault>". Then the result words are checked, and last the case's own check.
void Expect(const char* program, const Case& c) {
  SCOPED_TRACE(std::string(program) + ": " + c.what);
  Program p(program, c.params);
  if (c.setup) c.setup(p);
  p.core().run();
  ASSERT_EQ(p.reports().size(), 1u);
  const std::string& report = p.reports().front();
  if (c.fault == nullptr) {
    EXPECT_NE(report.find(kExitRequest), std::string::npos) << report;
    EXPECT_EQ(p.log(), c.log);
  } else {
    const std::string where = " in " + std::string(c.context) + " at PC " + hex32(c.pc.in(p)) + ": " + c.fault;
    // The size test guards compare() from a negative offset when the report is shorter than the
    // expected ending.
    EXPECT_TRUE(report.size() >= where.size() && report.compare(report.size() - where.size(), where.size(), where) == 0)
        << report << "\ndoes not end in\n" << where;
  }
  for (const Word& w : c.words) {
    EXPECT_EQ(hex32(Program::load(p.address(w.symbol) + 4 * w.index)), hex32(w.expected.in(p)))
        << w.symbol << "[" << w.index << "]";
  }
  if (c.check) c.check(p);
}

// ---- frames -----------------------------------------------------------------------------------

constexpr std::uint32_t kZC = 0x60000000u, kThumb = 0x01000000u, kPadded = 0x200u;
// The single-precision encodings of 1.0 and 2.0, and FPSCR's rounding-mode field (bits 23:22) set
// to round toward zero.
constexpr std::uint32_t kOne = 0x3F800000u, kTwo = 0x40000000u, kRoundToZero = 0x00C00000u;

// common adds checks shared by every case. Frame words 0 to 5 are the basic frame's R0-R3, R12 and
// LR and must hold the six values both in the frame and after the return. Word 6 is the return
// address, and after[7] holds the flags once they are back.
TEST(ArmCore, FramesKeepTheInterruptedStateWhateverTheStack) {
  // The registers PendSV interrupts, stacked in order and back after the return.
  std::vector<Word> common = {{"frame", 6, At("resume")}, {"after", 7, N(kZC)}, {"handler_control", 0, N(0)}};
  const std::uint32_t values[] = {0xA0, 0xA1, 0xA2, 0xA3, 0xAC, 0xAE};
  for (std::uint32_t i = 0; i < 6; ++i) {
    common.push_back({"frame", i, N(values[i])});
    common.push_back({"after", i, N(values[i])});
  }
  // Each case checks the EXC_RETURN the handler saw and its SP. Main stack: 0xFFFFFFF9 and a 0x20
  // frame. An SP 4 bytes off is aligned down by 4 first, giving 0x28 below stack_top and kPadded.
  // FP context: 0xFFFFFFE9 and a 0x68 frame with S0 at word 8, S15 at 23 and FPSCR at 24. Process
  // stack: 0xFFFFFFFD, with the main stack untouched.
  const Case cases[] = {
      {"basic frame, aligned main stack", {0}, {}, {{"handler_lr", 0, N(0xFFFFFFF9)}, {"handler_sp", 0, At("stack_top", -0x20)},
        {"frame", 7, N(kZC | kThumb)}, {"after", 6, At("stack_top")}, {"after", 8, N(0)}}},
      {"basic frame, main stack 4 bytes off", {1}, {}, {{"handler_lr", 0, N(0xFFFFFFF9)}, {"handler_sp", 0, At("stack_top", -0x28)},
        {"frame", 7, N(kZC | kThumb | kPadded)}, {"after", 6, At("stack_top", -4)}, {"after", 8, N(0)}}},
      {"extended frame", {2}, {}, {{"handler_lr", 0, N(0xFFFFFFE9)}, {"handler_sp", 0, At("stack_top", -0x68)},
        {"frame", 7, N(kZC | kThumb)}, {"frame", 8, N(kOne)}, {"frame", 23, N(kTwo)}, {"frame", 24, N(kRoundToZero)},
        {"after", 6, At("stack_top")}, {"after", 8, N(4)}, {"after", 9, N(kOne)}, {"after", 10, N(kTwo)},
        {"after", 11, N(kRoundToZero)}}},
      {"process stack", {3}, {}, {{"handler_lr", 0, N(0xFFFFFFFD)}, {"handler_sp", 0, At("stack_top")},
        {"frame", 7, N(kZC | kThumb)}, {"after", 6, At("process_stack_top")}, {"after", 8, N(2)}}},
  };
  // The case is taken by copy, so the common words are appended without changing the table.
  for (Case c : cases) {
    c.words.insert(c.words.end(), common.begin(), common.end());
    Expect("frames", c);
  }
}

// The exception model shows an observer the frames it stacks and unstacks, whole, and the
// vector it reads.
TEST(ArmCore, ObserverSeesFramesAndVectors) {
  // Keeps only accesses wider than 8 bytes (whole frames) and the read of PendSV's vector. Each
  // access must come in one report, with times equal to 1.
  struct Accesses : CoreObserver {
    void executed(std::uint32_t, std::uint32_t, std::uint64_t) override {}
    void accessed(std::uint32_t address, std::uint32_t bytes, bool write, std::uint64_t times) override {
      if (bytes > 8 || address == vector) seen.push_back({address, bytes, write ? 1u : 0u});
      EXPECT_EQ(times, 1u);
    }
    // PendSV's vector is word kPendSv of the table at kProgramBase.
    std::uint32_t vector = kProgramBase + 4 * kPendSv;
    std::vector<std::array<std::uint32_t, 3>> seen;  // address, bytes, written
  };
  // The frame spans 0x68 bytes for the extended case, but only 0x64 are accessed: the last,
  // reserved word is skipped.
  const struct {
    const char* what;
    std::uint32_t scene;
    std::int32_t frame;  // below the stack's top
    std::uint32_t bytes;
  } cases[] = {
      {"basic frame", 0, -0x20, 0x20},
      {"basic frame, padded", 1, -0x28, 0x20},
      {"extended frame, its reserved word left", 2, -0x68, 0x64},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Program p("frames", {c.scene});
    Accesses observer;
    std::string error;
    ASSERT_TRUE(p.core().observe(observer, error)) << error;
    p.core().run();
    const std::uint32_t frame = At("stack_top", c.frame).in(p);
    // The order matters: the frame is written, then the vector is read, then the whole frame is
    // read back on return.
    const std::vector<std::array<std::uint32_t, 3>> expected = {
        {frame, c.bytes, 1}, {observer.vector, 4, 0}, {frame, c.bytes, 0}};
    EXPECT_EQ(observer.seen, expected);
  }
}

// ---- priorities -------------------------------------------------------------------------------

constexpr std::uint32_t kMark = 0x80, kMark2 = 0x81, kEnd = 0xFF;

// PendSV now and SysTick `delay` clocks later, while the thread waits.
std::function<void(Program&)> PendSvThenSysTick(Cycles delay) {
  // The first time the thread reaches wait, PendSV is pended at once and SysTick `delay` clocks
  // later. done keeps the hook from repeating on later passes of the wait loop.
  return [delay](Program& p) {
    const std::uint32_t wait = p.address("wait");
    p.core().at(wait, wait + 1, [&p, delay, done = false]() mutable {
      if (done) return;
      done = true;
      p.machine().cpu().set_pending(kPendSv);
      p.machine().scheduler().schedule_in(delay, [&p] { p.machine().cpu().set_pending(kSysTick); });
    });
  };
}

// In the first case, IRQ1's LR 0xFFFFFFF1 shows it entered from handler mode. IRQ2 sees 0xFFFFFFF9
// and IRQ0's SP because it tail-chains on the first frame. In the others, SysTick arriving during
// PendSV's entry up to its last clock takes over that entry (log 15, 14). One clock later,
// PendSV's handler has started and SysTick preempts it (14, 15, LR 0xFFFFFFF1).
TEST(ArmCore, PreemptionTailChainingAndLateArrival) {
  const Case cases[] = {
      {"a higher IRQ preempts, a lower one tail-chains on the same frame", {0}, {16, 17, kMark, kMark2, 18, kEnd},
       {{"irq1_lr", 0, N(0xFFFFFFF1)}, {"irq2_lr", 0, N(0xFFFFFFF9)}, {"irq0_sp", 0, At("stack_top", -0x20)},
        {"irq2_sp", 0, At("stack_top", -0x20)}}},
      {"SysTick pending with PendSV: it goes first", {3}, {15, 14, kEnd}, {{"systick_lr", 0, N(0xFFFFFFF9)}}, nullptr,
       "thread", N(0), PendSvThenSysTick(0)},
      {"SysTick at the last clock of PendSV's entry takes it over", {3}, {15, 14, kEnd},
       {{"systick_lr", 0, N(0xFFFFFFF9)}}, nullptr, "thread", N(0), PendSvThenSysTick(kExceptionEntryCycles)},
      {"SysTick one clock after PendSV's entry preempts its handler", {3}, {14, 15, kEnd},
       {{"systick_lr", 0, N(0xFFFFFFF1)}}, nullptr, "thread", N(0), PendSvThenSysTick(kExceptionEntryCycles + 1)},
  };
  for (const Case& c : cases) Expect("priorities", c);
}

// Only the group bits above bit PRIGROUP decide preemption. With PRIGROUP 4 the group is bits 7:5,
// so 0x40 gives 2 and 0x60 gives 3 and they differ. With PRIGROUP 5 it is bits 7:6, and both give
// 1. With PRIGROUP 7 there are no group bits at all.
TEST(ArmCore, PrigroupDecidesWhatPreempts) {
  const std::vector<std::uint32_t> preempts = {16, 17, kMark, kEnd}, follows = {16, kMark, 17, kEnd};
  const Case cases[] = {
      {"PRIGROUP 0", {1, 0}, preempts},
      {"PRIGROUP 4: 0x40 and 0x60 in different groups", {1, 4}, preempts},
      {"PRIGROUP 5: 0x40 and 0x60 in one group", {1, 5}, follows},
      {"PRIGROUP 7: no preemption at all", {1, 7}, follows},
  };
  for (const Case& c : cases) Expect("priorities", c);
}

// By the case names, the params are scene 2, the kind of mask, the BASEPRI value and the IRQ's
// priority. BASEPRI 0x40 holds back any priority numerically at or above 0x40, so 0x30 is taken
// while 0x40 and 0x50 wait until kMark.
TEST(ArmCore, MasksHoldBackWhatTheyCover) {
  const std::vector<std::uint32_t> taken = {16, kMark, kMark2, kEnd}, held = {kMark, 16, kMark2, kEnd};
  const Case cases[] = {
      {"no mask", {2, 0, 0, 0xF0}, taken},
      {"PRIMASK over priority 0", {2, 1, 0, 0x00}, held},
      {"BASEPRI 0x40 under 0x30", {2, 2, 0x40, 0x30}, taken},
      {"BASEPRI 0x40 over 0x40", {2, 2, 0x40, 0x40}, held},
      {"BASEPRI 0x40 over 0x50", {2, 2, 0x40, 0x50}, held},
      {"FAULTMASK over priority 0", {2, 3, 0, 0x00}, held},
  };
  for (const Case& c : cases) Expect("priorities", c);
}

// held logs kMark before 17: the pending IRQ is not chained on the return and runs only once the
// thread lifts the mask.
TEST(ArmCore, AReturnDoesNotTailChainIntoWhatTheMasksHoldBack) {
  const std::vector<std::uint32_t> chained = {16, 17, kMark, kMark2, kEnd}, held = {16, kMark, 17, kMark2, kEnd};
  const Case cases[] = {
      {"no mask", {4, 0, 0, 0x30}, chained},
      {"PRIMASK", {4, 1, 0, 0x30}, held},
      {"BASEPRI 0x40, pending at 0x30", {4, 2, 0x40, 0x30}, chained},
      {"BASEPRI 0x40, pending at 0x40", {4, 2, 0x40, 0x40}, held},
      {"BASEPRI 0x40, pending at 0x50", {4, 2, 0x40, 0x50}, held},
  };
  for (const Case& c : cases) Expect("priorities", c);
}

// ---- supervisor calls, sleep, lines, the debugger ------------------------------------------

constexpr std::uint32_t kWriteC = 0x03, kWrite0 = 0x04, kDtcmLast16 = 0x2001FFF0;

// Fills the DTCM's last 16 bytes with 'x', the very last one 0 if `ended`.
std::function<void(Program&)> Xs(bool ended) {
  // 0x78 is 'x'. Stored little-endian, 0x00787878 in the word at 0x2001FFFC puts the 0 in
  // 0x2001FFFF, the DTCM's last byte.
  return [ended](Program&) {
    for (std::uint32_t i = 0; i < 4; ++i) {
      Program::store(kDtcmLast16 + 4 * i, ended && i == 3 ? 0x00787878u : 0x78787878u);
    }
  };
}

TEST(ArmCore, SupervisorCallsSleepLinesAndSemihosting) {
  // SVC is synchronous and cannot wait. When the execution priority already covers SVCall's, as
  // under PRIMASK or inside SVCall's own handler, it escalates.
  const char* kEscalated = "SVC 3 at execution priority 0 cannot be taken: escalated to HardFault";
  const Case cases[] = {
      {"SVC from thread mode", {0}, {11}, {{"stacked_pc", 0, At("after_svc")}, {"svc_number", 0, N(3)}}},
      {"SVC under PRIMASK", {1}, {}, {}, kEscalated, "thread", At("after_svc")},
      {"SVC in SVCall's handler", {2}, {11}, {}, kEscalated, "SVCall", At("after_inner_svc")},
      {"WFI sleeps until SysTick", {3}, {15, kMark, 15, kMark, 15, kMark}, {}, nullptr, "thread", N(0), nullptr,
       [](Program& p) {
         // Three periods of 1000 clocks passed, nearly all of them asleep.
         EXPECT_GE(p.machine().now(), 3000u);
         EXPECT_LT(p.core().instructions(), 300u);
       }},
      {"WFI that nothing ends", {4}, {}, {}, "lock-up: the core waits for an interrupt and no event will ever come",
       "thread", At("after_wfi")},
      {"WFI under PRIMASK wakes, the interrupt waits for the mask", {5}, {kMark, 15, kMark2}},
      {"semihosting text", {6}, {}, {{"text_result", 0, N(0)}}},
      // The debugger reads a call's character or text under the core's rights; the DTCM ends at
      // 0x20020000, and its last 16 bytes are 'x's (the last one 0 where the text ends there).
      {"a text that ends in the DTCM's last byte", {8, kWrite0, kDtcmLast16}, {}, {{"text_result", 0, N(0)}}, nullptr,
       "thread", N(0), Xs(true)},
      {"a text without an end before the DTCM's", {8, kWrite0, kDtcmLast16}, {}, {}, "semihosting SYS_WRITE0: its text "
       "at 0x2001FFF0 has no end before 0x20020000: no memory of the chip is mapped there", "thread",
       At("debugger_call"), Xs(false)},
      {"a text where no memory is", {8, kWrite0, 0x10000000}, {}, {}, "semihosting SYS_WRITE0: its text at 0x10000000 "
       "cannot be read: no memory of the chip is mapped there", "thread", At("debugger_call")},
      {"a text in the closed SDRAM", {8, kWrite0, 0x80000000}, {}, {}, "semihosting SYS_WRITE0: its text at 0x80000000 "
       "cannot be read: SDRAM is not accessible (the SEMC does not serve the SDRAM)", "thread", At("debugger_call")},
      {"a character in the DTCM's last byte", {8, kWriteC, 0x2001FFFF}, {}, {{"text_result", 0, N(0)}}, nullptr,
       "thread", N(0), Xs(false)},
      {"a character past it", {8, kWriteC, 0x20020000}, {}, {}, "semihosting SYS_WRITEC: its character at 0x20020000 "
       "cannot be read: no memory of the chip is mapped there", "thread", At("debugger_call")},
      {"a line held high runs its handler again", {7}, {90, 90, kMark}, {}, nullptr, "thread", N(0),
       [](Program& p) {
         // The pin is driven high at clock 5000 and stays high, so the handler logged as 90 runs
         // again after its first return.
         p.machine().scheduler().schedule_at(5000, [&p] { p.board().gpio(1).drive_input(2, true); });
       }},
  };
  for (const Case& c : cases) Expect("svc_wfi", c);
}

// ---- faults -----------------------------------------------------------------------------------

TEST(ArmCore, FaultsAreReportedWithTheirExceptionPcAndContext) {
  // The expected PC is the faulting instruction's label, the fetched address itself for bad
  // fetches, or, for an EXC_RETURN used as a branch or a return, that value with bit 0 cleared
  // (for example 0xFFFFFFF9 gives 0xFFFFFFF8).
  const Case cases[] = {
      {"unmapped read", {0}, {}, {}, "32-bit read of 0x10000000: no memory of the chip is mapped there: BusFault, escalated to HardFault",
       "thread", At("fault_0")},
      {"flash write", {1}, {}, {}, "32-bit write to 0x60000000: flash is read-only (the flash is written only when it is programmed): "
       "BusFault, escalated to HardFault", "thread", At("fault_1")},
      {"closed SDRAM", {2}, {}, {}, "32-bit read of 0x80000000: SDRAM is not accessible (the SEMC does not serve the SDRAM): "
       "BusFault, escalated to HardFault", "thread", At("fault_2")},
      {"UDF", {3}, {}, {}, "undefined instruction DE07: UsageFault, escalated to HardFault", "thread", At("fault_3")},
      {"UDF, UsageFault enabled", {4}, {}, {}, "undefined instruction DE07: UsageFault", "thread", At("fault_4")},
      {"UDF under FAULTMASK", {5}, {}, {}, "undefined instruction DE07: UsageFault, escalated to HardFault, which cannot be "
       "taken: lock-up", "thread", At("fault_5")},
      {"EXC_RETURN in thread mode", {6}, {}, {}, "branch to 0xFFFFFFF9, an exception return value, in thread mode: the "
       "address lies in the execute-never system region, MemManage, escalated to HardFault", "thread", N(0xFFFFFFF8)},
      {"Arm state", {7}, {}, {}, "execution in Arm state, which the core does not have: UsageFault, escalated to HardFault",
       "thread", At("fault_7")},
      {"BKPT 1", {8}, {}, {}, "breakpoint BKPT 1 executed with no debugger attached: HardFault", "thread", At("fault_8")},
      {"unmapped fetch", {9}, {}, {}, "instruction fetch from 0x10000000: no memory of the chip is mapped there: BusFault, "
       "escalated to HardFault", "thread", N(0x10000000)},
      {"stacking on unmapped memory", {10}, {}, {}, "entry of PendSV: its frame at 0x0FFFFFE0 on the main stack cannot be "
       "written, no memory of the chip is mapped there: BusFault, escalated to HardFault", "thread", At("fault_10")},
      {"invalid EXC_RETURN", {11}, {}, {}, "return from PendSV with EXC_RETURN 0xFFFFFFF5, not an exception return value: "
       "UsageFault, escalated to HardFault", "PendSV", N(0xFFFFFFF4)},
      {"return to thread from a nested handler", {12}, {}, {}, "return from IRQ1 with EXC_RETURN 0xFFFFFFF9, to thread mode "
       "while an interrupted handler is active: UsageFault, escalated to HardFault", "IRQ1", N(0xFFFFFFF8)},
      {"no handler in the vector", {13}, {}, {}, "IRQ3 taken, but its vector at 0x2000004C holds 0x00000000, no Thumb "
       "handler: UsageFault, escalated to HardFault", "thread", At("fault_13")},
      {"register no model owns", {14}, {}, {}, "32-bit write of 0x00000000 to 0x40000000: no model owns this address",
       "thread", At("fault_14")},
      // What the engine raises as exceptions of its own, in the core's terms.
      {"branch to address 0", {15}, {}, {}, "instruction fetch from 0x00000000: no memory of the chip is mapped there: "
       "BusFault, escalated to HardFault", "thread", N(0)},
      {"fetch from the system space", {16}, {}, {}, "instruction fetch from 0xE0001000: no memory of the chip is "
       "mapped there: MemManage, escalated to HardFault", "thread", N(0xE0001000)},
      {"coprocessor the core lacks", {17}, {}, {}, "coprocessor instruction EE10 0F10, for coprocessor 15, which the "
       "core does not have: UsageFault, escalated to HardFault", "thread", At("fault_17")},
      {"LDREX unaligned", {18}, {}, {}, "instruction E851 0F00 makes an unaligned access where it must be aligned: "
       "UsageFault, escalated to HardFault", "thread", At("fault_18")},
  };
  for (const Case& c : cases) Expect("faults", c);
}

// A vector without its Thumb bit makes the handler's first instruction fault, in Arm state: its
// UsageFault meets the execution priority with the exception already active.
TEST(ArmCore, AVectorWithoutItsThumbBitFaultsWithTheExceptionActive) {
  // UsageFault is taken only when its group priority is higher than the active IRQ3's. For
  // example, 0x30 against 0x40 is taken, while 0x40 against 0x40 escalates.
  const std::string irq3 = "IRQ3 taken, but its vector at 0x2000004C holds 0x00000000, no Thumb handler: UsageFault";
  const std::string escalated = irq3 + ", escalated to HardFault";
  const struct {
    const char* what;
    std::vector<std::uint32_t> params;  // IRQ3's priority, UsageFault's, PRIGROUP
    std::string fault;
  } cases[] = {
      {"UsageFault above IRQ3", {0x40, 0x00, 0}, irq3},
      {"UsageFault just above IRQ3", {0x40, 0x30, 0}, irq3},
      {"UsageFault at IRQ3's priority", {0x40, 0x40, 0}, escalated},
      {"UsageFault below IRQ3", {0x40, 0x50, 0}, escalated},
      {"PRIGROUP 4: 0x40 above 0x60", {0x60, 0x40, 4}, irq3},
      {"PRIGROUP 5: 0x40 and 0x60 in one group", {0x60, 0x40, 5}, escalated},
  };
  for (const auto& c : cases) {
    std::vector<std::uint32_t> params = {19};
    params.insert(params.end(), c.params.begin(), c.params.end());
    // c_str() points into cases[], which outlives this Expect call.
    Expect("faults", {c.what, params, {}, {}, c.fault.c_str(), "thread", At("fault_19")});
  }
  // For NMI the escalated HardFault cannot preempt the active NMI, so the core locks up.
  Expect("faults", {"NMI", {20}, {}, {}, "NMI taken, but its vector at 0x20000008 holds 0x00000000, no Thumb handler: "
                    "UsageFault, escalated to HardFault, which cannot be taken: lock-up", "thread", At("fault_20")});
}

// A return that does not fit raises its UsageFault once the exception returned from is no longer
// active and FAULTMASK is clear (unless NMI returns); a frame is unstacked only when its xPSR names
// the exception returned to and keeps Thumb state. IRQ0 runs at 0x80, IRQ1 at 0x40; the main
// stack's top is 0x20020000, so IRQ0's frame lies at 0x2001FFE0 and IRQ1's below it at 0x2001FFC0.
TEST(ArmCore, AReturnFaultsWhereTheArchitectureSaysAtThePriorityItSays) {
  // A priority above the 8-bit range; by the case names, the program then leaves UsageFault
  // disabled.
  constexpr std::uint32_t kDisabled = 0x100;
  const char* kToThread = "return from IRQ1 with EXC_RETURN 0xFFFFFFF9, to thread mode while an interrupted handler is "
                          "active: UsageFault";
  const char* kToThreadEscalated = "return from IRQ1 with EXC_RETURN 0xFFFFFFF9, to thread mode while an interrupted "
                                   "handler is active: UsageFault, escalated to HardFault";
  const char* kInvalid = "return from IRQ0 with EXC_RETURN 0xFFFFFFF5, not an exception return value: UsageFault";
  const char* kInvalidEscalated = "return from IRQ0 with EXC_RETURN 0xFFFFFFF5, not an exception return value: "
                                  "UsageFault, escalated to HardFault";
  // Params are the scene, then the EXC_RETURN (scenes 0-4) or the xPSR written into the frame
  // (scenes 5-6), then UsageFault's priority. For example, xPSR 0x01000010 is Thumb with exception
  // number 0x10 = 16, IRQ0, the one IRQ1 returns to, so that frame unstacks.
  const Case cases[] = {
      {"nested to thread, UsageFault above both", {0, 0xFFFFFFF9, 0x30}, {}, {}, kToThread, "IRQ1", N(0xFFFFFFF8)},
      {"nested to thread, UsageFault just above IRQ0", {0, 0xFFFFFFF9, 0x70}, {}, {}, kToThread, "IRQ1", N(0xFFFFFFF8)},
      {"nested to thread, UsageFault at IRQ0's priority", {0, 0xFFFFFFF9, 0x80}, {}, {}, kToThreadEscalated, "IRQ1",
       N(0xFFFFFFF8)},
      {"nested to thread, UsageFault disabled", {0, 0xFFFFFFF9, kDisabled}, {}, {}, kToThreadEscalated, "IRQ1",
       N(0xFFFFFFF8)},
      {"invalid value, UsageFault at IRQ0's priority", {1, 0xFFFFFFF5, 0x80}, {}, {}, kInvalid, "IRQ0", N(0xFFFFFFF4)},
      {"invalid value, UsageFault at the lowest priority", {1, 0xFFFFFFF5, 0xF0}, {}, {}, kInvalid, "IRQ0",
       N(0xFFFFFFF4)},
      {"invalid value, UsageFault disabled", {1, 0xFFFFFFF5, kDisabled}, {}, {}, kInvalidEscalated, "IRQ0",
       N(0xFFFFFFF4)},
      {"to handler mode from the only active exception", {1, 0xFFFFFFF1, 0x80}, {}, {}, "return from IRQ0 with "
       "EXC_RETURN 0xFFFFFFF1, to handler mode with no interrupted handler: UsageFault", "IRQ0", N(0xFFFFFFF0)},
      {"FAULTMASK raised by the handler, UsageFault disabled", {2, 0xFFFFFFF5, kDisabled}, {}, {}, kInvalidEscalated,
       "IRQ0", N(0xFFFFFFF4)},
      {"FAULTMASK raised by the handler, UsageFault enabled", {2, 0xFFFFFFF5, 0x00}, {}, {}, kInvalid, "IRQ0",
       N(0xFFFFFFF4)},
      {"NMI", {3, 0xFFFFFFF5, kDisabled}, {}, {}, "return from NMI with EXC_RETURN 0xFFFFFFF5, not an exception return "
       "value: UsageFault, escalated to HardFault", "NMI", N(0xFFFFFFF4)},
      {"NMI over FAULTMASK, which its return keeps", {4, 0xFFFFFFF5, 0x00}, {}, {}, "return from NMI with EXC_RETURN "
       "0xFFFFFFF5, not an exception return value: UsageFault, escalated to HardFault, which cannot be taken: lock-up",
       "NMI", N(0xFFFFFFF4)},
      {"nested frame as stacked", {5, 0x01000010, kDisabled}, {16, 17, 0xFF}},
      {"nested frame naming thread mode", {5, 0x01000000, kDisabled}, {}, {}, "return from IRQ1: the frame at "
       "0x2001FFC0 holds xPSR 0x01000000, whose exception number is not the one returned to: UsageFault, escalated "
       "to HardFault", "IRQ0", N(0xFFFFFFF0)},
      {"nested frame naming another exception", {5, 0x01000011, kDisabled}, {}, {}, "return from IRQ1: the frame at "
       "0x2001FFC0 holds xPSR 0x01000011, whose exception number is not IRQ0's, the one returned to: the simulator "
       "follows a return only to the exception it interrupted", "IRQ0", N(0xFFFFFFF0)},
      {"nested frame leaving Thumb state", {5, 0x00000010, kDisabled}, {}, {}, "return from IRQ1: the frame at "
       "0x2001FFC0 holds xPSR 0x00000010, which leaves Thumb state: UsageFault, escalated to HardFault", "IRQ0",
       N(0xFFFFFFF0)},
      {"thread frame as stacked", {6, 0x01000000, kDisabled}, {16, 0xFF}},
      {"thread frame naming an exception", {6, 0x01000010, kDisabled}, {}, {}, "return from IRQ0: the frame at "
       "0x2001FFE0 holds xPSR 0x01000010, whose exception number is not the one returned to: UsageFault, escalated "
       "to HardFault", "thread", N(0xFFFFFFF8)},
      {"thread frame leaving Thumb state", {6, 0x00000000, 0x80}, {}, {}, "return from IRQ0: the frame at 0x2001FFE0 "
       "holds xPSR 0x00000000, which leaves Thumb state: UsageFault", "thread", N(0xFFFFFFF8)},
  };
  for (const Case& c : cases) Expect("returns", c);
}

// ---- spins ------------------------------------------------------------------------------------

constexpr std::uint32_t kN = 8u, kZ = 4u, kC = 2u, kV = 1u;  // xPSR bits 31..28

// The flags in nzcv must be the ones the pass's own compare leaves; otherwise no spin is found
// ("flags other than the pass leaves").
struct RecogniserCase {
  const char* what;
  const char* head;
  // Register number 16 stands for xPSR: its value is ORed in, for example 0x0400 to put the pass
  // inside an IT block.
  std::vector<std::pair<int, Value>> registers;  // the rest 0, r1 the word, r3 the address of `flag`
  std::uint32_t nzcv;                            // the flags the pass starts with
  std::uint32_t word;                            // at `flag`
  std::uint32_t instructions;                    // of a pass, 0 for no spin
  std::vector<std::pair<Value, std::uint32_t>> loads = {};  // checked when given
  std::vector<std::pair<Value, std::uint32_t>> code = {};
};

// CMP of the word with r2: the flags it leaves (5 - 5, 5 - 3, 3 - 5, an overflow each way).
struct Pair {
  // The flags CMP word, r2 leaves. 0x80000000 - 1 = 0x7FFFFFFF gives C and V. 0x7FFFFFFF -
  // 0xFFFFFFFF = 0x80000000 borrows, which gives N and V with C clear.
  std::uint32_t word, r2, nzcv;
};
constexpr Pair kEqual{5, 5, kZ | kC}, kAbove{5, 3, kC}, kBelow{3, 5, kN}, kOverflowUp{0x80000000u, 1, kC | kV},
    kOverflowDown{0x7FFFFFFFu, 0xFFFFFFFFu, kN | kV};

// A pass at these heads is 3 instructions. spins tells whether the branch's condition, applied to
// the pair's flags, repeats the loop.
RecogniserCase Compare(const char* head, const Pair& pair, bool spins) {
  return {head, head, {{2, N(pair.r2)}}, pair.nzcv, pair.word, spins ? 3u : 0u};
}

TEST(ArmCore, SpinRecogniserTakesLoopsThatOnlyReadAndRepeat) {
  const RecogniserCase cases[] = {
      Compare("loop_eq", kEqual, true), Compare("loop_eq", kAbove, false),
      Compare("loop_ne", kAbove, true), Compare("loop_ne", kEqual, false),
      Compare("loop_cs", kAbove, true), Compare("loop_cs", kBelow, false),
      Compare("loop_cc", kBelow, true), Compare("loop_cc", kAbove, false),
      Compare("loop_mi", kBelow, true), Compare("loop_mi", kAbove, false),
      Compare("loop_pl", kAbove, true), Compare("loop_pl", kBelow, false),
      Compare("loop_vs", kOverflowUp, true), Compare("loop_vs", kAbove, false),
      Compare("loop_vc", kAbove, true), Compare("loop_vc", kOverflowUp, false),
      Compare("loop_hi", kAbove, true), Compare("loop_hi", kEqual, false), Compare("loop_hi", kBelow, false),
      Compare("loop_ls", kEqual, true), Compare("loop_ls", kBelow, true), Compare("loop_ls", kAbove, false),
      Compare("loop_ge", kAbove, true), Compare("loop_ge", kOverflowDown, true), Compare("loop_ge", kOverflowUp, false),
      Compare("loop_lt", kBelow, true), Compare("loop_lt", kOverflowUp, true), Compare("loop_lt", kOverflowDown, false),
      Compare("loop_gt", kAbove, true), Compare("loop_gt", kEqual, false), Compare("loop_gt", kOverflowUp, false),
      Compare("loop_le", kEqual, true), Compare("loop_le", kOverflowUp, true), Compare("loop_le", kAbove, false),
      {"flags other than the pass leaves", "loop_eq", {{2, N(5)}}, kZ, 5, 0},
      {"inside an IT block", "loop_eq", {{2, N(5)}, {16, N(0x0400u)}}, kZ | kC, 5, 0},
      {"CMN to zero with a carry", "loop_cmn", {{2, N(0xFFFFFFFBu)}}, kZ | kC, 5, 3},
      {"CMN to zero without one", "loop_cmn", {{2, N(0)}}, kZ, 0, 3},
      {"CMN to zero with a carry and an overflow", "loop_cmn", {{2, N(0x80000000u)}}, kZ | kC | kV, 0x80000000u, 3},
      {"CMN, the overflow not in the flags", "loop_cmn", {{2, N(0x80000000u)}}, kZ | kC, 0x80000000u, 0},
      {"CMN to non-zero", "loop_cmn", {{2, N(1)}}, 0, 5, 0},
      {"TST keeps C and V", "loop_tst", {{2, N(0x0F)}}, kZ | kV, 0xF0, 3},
      {"TST with a common bit", "loop_tst", {{2, N(0x10)}}, 0, 0xF0, 0},
      {"CMP of equal high registers", "loop_high", {{8, N(7)}, {9, N(7)}}, kZ | kC, 0, 3},
      {"CMP of different high registers", "loop_high", {{8, N(7)}, {9, N(8)}}, kC | kN, 0, 0},
      {"CMP of the word and a high register, different", "loop_low_high", {{9, N(6)}}, kN, 5, 3},
      {"CMP of the word and a high register, equal", "loop_low_high", {{9, N(5)}}, kZ | kC, 5, 0},
      {"literal load and CBNZ round a zero word", "loop_cbz", {{2, At("flag")}}, 0, 0, 4,
       {{At("flag_address"), 4}, {At("flag"), 4}}},
      {"literal load, its register not yet loaded", "loop_cbz", {}, 0, 0, 0},
      {"literal load and CBNZ, the word set", "loop_cbz", {{2, At("flag")}, {1, N(1)}}, 0, 1, 0},
      {"CBZ round a word that is set", "loop_cbnz", {{1, N(7)}}, 0, 7, 3},
      {"CBZ, the word zero", "loop_cbnz", {}, 0, 0, 0},
      {"byte, halfword and stack loads", "loop_bytes",
       {{3, At("word_pair")}, {13, At("word_pair")}, {1, N(0x1234)}, {0, N(9)}}, 0, 0, 4,
       {{At("word_pair", 1), 1}, {At("word_pair", 2), 2}, {At("word_pair", 4), 4}}},
      {"a register left as the byte load had it", "loop_bytes",
       {{3, At("word_pair")}, {13, At("word_pair")}, {1, N(0x56)}, {0, N(9)}}, 0, 0, 0},
      {"a misaligned load", "loop_stack", {{13, At("word_pair", 2)}}, 0, 0, 0},
      {"a load of the closed SDRAM", "loop_stack", {{13, N(0x7FFFFFFCu)}}, 0, 0, 0},
      {"a chain of words: the registers change", "loop_chase", {{3, At("chain")}}, 0, 0, 0},
      {"a word that points to itself", "loop_chase", {{3, At("self_pointer")}}, kC, 0, 3},
      {"a branch to itself", "loop_self", {}, 0, 0, 1},
      {"two runs of code", "loop_far", {}, kZ | kC, 0, 4, {{At("flag"), 4}},
       {{At("loop_far"), 4}, {At("loop_far_end"), 4}}},
      {"as long as a pass may be", "loop_full", {}, 0, 0, 16},
      {"one instruction longer", "loop_long", {}, 0, 0, 0},
      {"a call", "loop_call", {}, 0, 0, 0},
      {"a store", "head_store", {{5, At("scratch")}}, kZ | kC, 0, 0},
      {"a GPIO register read", "head_register", {{6, N(0x401B8000u)}}, kZ | kC, 0, 0},
      {"the same loop reading memory", "head_register", {{6, At("scratch")}}, kZ | kC, 0, 4},
  };
  // Each case gets a fresh program. The pass starts with r1 the word, r3 the address of flag, and
  // xPSR the flags in bits 31:28 plus Thumb, so kZ|kC (6) gives 0x61000000.
  for (const RecogniserCase& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " at " + c.head);
    Program p("spin", {0});
    Program::store(p.address("flag"), c.word);
    Program::store(p.address("word_pair"), 0x12345678u);
    Program::store(p.address("word_pair") + 4, 9);
    SpinRegisters state{};
    state.r[1] = c.word;
    state.r[3] = p.address("flag");
    state.xpsr = c.nzcv << 28 | kThumb;
    for (const auto& [reg, value] : c.registers) {
      if (reg == 16) {
        state.xpsr |= value.in(p);
      } else {
        state.r[static_cast<std::size_t>(reg)] = value.in(p);
      }
    }
    // No spin counts as 0 instructions, so the check below covers both outcomes.
    const auto spin = spin_pass(p.memory(), p.address(c.head), state);
    EXPECT_EQ(spin ? spin->instructions : 0u, c.instructions);
    if (!spin) continue;
    // Without expected loads the count is compared with itself, so only the listed loads are
    // checked.
    EXPECT_EQ(spin->load_count, c.loads.empty() ? spin->load_count : c.loads.size());
    for (std::size_t i = 0; i < c.loads.size() && i < spin->load_count; ++i) {
      EXPECT_EQ(hex32(spin->loads[i].address), hex32(c.loads[i].first.in(p)));
      EXPECT_EQ(spin->loads[i].bytes, c.loads[i].second);
    }
    EXPECT_EQ(spin->code_runs, c.code.empty() ? spin->code_runs : c.code.size());
    for (std::size_t i = 0; i < c.code.size() && i < spin->code_runs; ++i) {
      EXPECT_EQ(hex32(spin->code[i].address), hex32(c.code[i].first.in(p)));
      EXPECT_EQ(spin->code[i].bytes, c.code[i].second);
    }
  }
}

// may_spin looks only at the code from a head and tells whether it could be a spin; loads and
// register values do not enter.
TEST(ArmCore, SpinsAreToldApartFromCodeThatCannotLoop) {
  const std::pair<Value, bool> heads[] = {
      {At("head_one"), true},       {At("head_two"), true},   {At("head_two", 6), true}, {At("head_register"), true},
      {At("loop_far_end"), true},   {At("head_store"), false}, {At("loop_long"), false}, {At("loop_call"), false},
      {At("loop_full"), true},      {At("done"), false},
  };
  Program p("spin", {0});
  for (const auto& [head, expected] : heads) {
    EXPECT_EQ(may_spin(p.memory(), head.in(p)), expected) << hex32(head.in(p));
  }
}

// What the core reports to an observer, by halfword of code and by byte of memory.
class Tally : public CoreObserver {
 public:
  // Spreads each report's count over every halfword it covers, so batched and stepped runs yield
  // the same map.
  void executed(std::uint32_t address, std::uint32_t bytes, std::uint64_t times) override {
    for (std::uint32_t a = address; a < address + bytes; a += 2) code[a] += times;
    // passes counts the reports that cover more than one pass at once, which only batched runs
    // produce.
    if (times > 1) ++passes;
  }
  void accessed(std::uint32_t address, std::uint32_t bytes, bool write, std::uint64_t times) override {
    (write ? written : read)[address] += bytes * times;
  }
  std::map<std::uint32_t, std::uint64_t> code, read, written;
  int passes = 0;  // reports of more than one pass at once
};

struct Charge {
  const char* what;
  std::uint32_t scene;
  const char* entry;
  const char* head;
  // offset is measured from where the first pass starts, which is 2 clocks after the entry label.
  Cycles offset;  // when PendSV comes, in clocks from the start of the first pass
  bool passed;    // whether passes go by at once
  Value stacked;  // where PendSV comes
};

struct Outcome {
  std::vector<std::string> reports;
  std::vector<std::uint32_t> log;
  std::uint32_t stacked = 0;
  std::uint64_t instructions = 0;
  Cycles end = 0;
  Tally tally;
};

// Runs a scene with PendSV `c.offset` clocks into the first pass (behind the entry's two
// instructions); `step` watches the head, so that every pass runs.
Outcome RunSpin(const Charge& c, bool step) {
  Program p("spin", {c.scene});
  Outcome o;
  std::string error;
  EXPECT_TRUE(p.core().observe(o.tally, error)) << error;
  const std::uint32_t entry = p.address(c.entry), head = p.address(c.head);
  p.core().at(entry, entry + 1, [&p, offset = c.offset] {
    p.machine().scheduler().schedule_in(2 + offset, [&p] { p.machine().cpu().set_pending(kPendSv); });
  });
  // The hook is empty; only the breakpoint's presence matters.
  if (step) p.core().at(head, head + 1, [] {});
  p.core().run();
  o.reports = p.reports();
  o.log = p.log();
  o.stacked = Program::load(p.address("stacked_pc"));
  o.instructions = p.core().instructions();
  o.end = p.machine().now();
  EXPECT_EQ(hex32(o.stacked), hex32(c.stacked.in(p)));
  return o;
}

// A pass is 3 clocks in the one-block scene and 5 in the two-block one, so 3 * 40 and 5 * 40 are
// the ends of the 40th pass. In two blocks, PendSV 1 to 3 clocks into pass 41 stacks head_two + 6,
// the second block's start, and 4 clocks in stacks head_two.
TEST(ArmCore, SpinPassesAreChargedAsIfEachRan) {
  const Charge cases[] = {
      {"one block: at the end of the 40th pass", 0, "entry_one", "head_one", 3 * 40, true, At("head_one")},
      {"one block: one clock before", 0, "entry_one", "head_one", 3 * 40 - 1, true, At("head_one")},
      {"one block: one clock after", 0, "entry_one", "head_one", 3 * 40 + 1, true, At("head_one")},
      {"one block: as the first pass starts", 0, "entry_one", "head_one", 0, false, At("head_one")},
      {"one block: one clock into the first pass", 0, "entry_one", "head_one", 1, false, At("head_one")},
      {"two blocks: at the end of the 40th pass", 1, "entry_two", "head_two", 5 * 40, true, At("head_two")},
      {"two blocks: one clock before", 1, "entry_two", "head_two", 5 * 40 - 1, true, At("head_two")},
      {"two blocks: one clock after", 1, "entry_two", "head_two", 5 * 40 + 1, true, At("head_two", 6)},
      {"two blocks: at the end of the first block", 1, "entry_two", "head_two", 5 * 40 + 3, true, At("head_two", 6)},
      {"two blocks: one clock into the second", 1, "entry_two", "head_two", 5 * 40 + 4, true, At("head_two")},
      {"a store in each pass", 2, "entry_store", "head_store", 4 * 40, false, At("head_store")},
      {"a register read in each pass", 3, "entry_register", "head_register", 4 * 40, false, At("head_register")},
  };
  for (const Charge& c : cases) {
    SCOPED_TRACE(c.what);
    // The same case is run twice: once allowed to batch passes, once stepping each pass.
    const Outcome passing = RunSpin(c, false), stepping = RunSpin(c, true);
    ASSERT_EQ(passing.reports.size(), 1u);
    EXPECT_NE(passing.reports.front().find(kExitRequest), std::string::npos) << passing.reports.front();
    // PendSV's handler logs 14, then the program logs kMark before its exit request.
    EXPECT_EQ(passing.log, (std::vector<std::uint32_t>{14, 0x80}));
    // Batched passes must leave no trace: the same report, instruction count, end time and
    // per-address tallies as stepping.
    EXPECT_EQ(passing.reports, stepping.reports);
    EXPECT_EQ(passing.instructions, stepping.instructions);
    EXPECT_EQ(passing.end, stepping.end);
    EXPECT_EQ(passing.tally.code, stepping.tally.code);
    EXPECT_EQ(passing.tally.read, stepping.tally.read);
    EXPECT_EQ(passing.tally.written, stepping.tally.written);
    // Stores and register reads are never batched, and so are the cases where PendSV comes inside
    // the first pass.
    EXPECT_EQ(passing.tally.passes > 0, c.passed);
    EXPECT_EQ(stepping.tally.passes, 0);
  }
}

}  // namespace
}  // namespace sim
