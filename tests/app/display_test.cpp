// The application's own display set-up on the chip's models: the panel reset pulse, the
// controller start with the application's record, the graphics library's call-outs, the commands
// of LCD_X_DisplayDriver, and the frame-done interrupt's rule for clearing and confirming. The
// panel model reports any set-up that does not suit the panel: every test expects no report.
#include <string>
#include <vector>

#include "board/peripherals.h"
#include "gui/gui.h"
#include "platform_double.h"
#include "support/lcdif_fixture.h"

extern "C" void LCDIF_IRQHandler();

namespace {

using namespace lcdif_test;
using platform_double::Call;

constexpr std::uint32_t kIser1 = 0xE000E104u, kIpr10 = 0xE000E428u;
constexpr std::uint32_t kIrqStatus = 0x02000F00u;  // bus-master error, overflow, underflow, frame done, VSYNC edge
constexpr std::uint32_t kOverflow = 1u << 11;
constexpr std::uint32_t kGpio1Dr = kGpio1;
constexpr std::uint32_t kLcdRst = 1u << 24, kLcdEn = 1u << 11;

// Each run of the handler: CTRL1 as it found it and as it left it.
struct HandlerRun {
  std::uint32_t before;
  std::uint32_t after;
};
std::vector<HandlerRun> s_runs;
sim::Board* s_board;

void lcdif_handler() {
  const std::uint32_t before = board_fixture::read32(*s_board, kLcdif + CTRL1);
  LCDIF_IRQHandler();
  s_runs.push_back({before, board_fixture::read32(*s_board, kLcdif + CTRL1)});
}

class AppDisplayTest : public LcdifFixture {
 protected:
  AppDisplayTest() {
    platform_double::reset();
    s_runs.clear();
    s_board = &board;
    set_handler(sim::kFirstIrq + sim::LcdifModel::kIrq, lcdif_handler);
    clear_log();
  }
  ~AppDisplayTest() override { EXPECT_TRUE(faults.empty()) << faults.front(); }

  std::vector<sim::Access> writes_to(std::uint32_t address) {
    std::vector<sim::Access> out;
    for (const sim::Access& a : log()) {
      if (a.op == sim::Op::Write && a.address == address) out.push_back(a);
    }
    return out;
  }
  // The panel out of reset, the controller started through the library's command.
  void start_display() {
    panel_reset_line(true);
    ASSERT_EQ(LCD_X_DisplayDriver(0, LCD_X_INITCONTROLLER, nullptr), 0);
    platform_double::reset();
    board.machine().log().clear();
  }
  int show(int index) {
    LCD_X_SHOWBUFFER_INFO info{index};
    return LCD_X_DisplayDriver(0, LCD_X_SHOWBUFFER, &info);
  }
};

TEST_F(AppDisplayTest, ThePanelResetPulseHoldsTheLineLowForTheCountedWaitAndLeavesLcdEnAlone) {
  write(kGpio1 + 0x04, kLcdRst | kLcdEn);  // both outputs, lcdEn high, as the loader leaves them
  write(kGpio1Dr, kLcdEn);
  advance(sim::LcdPanel::kMinResetPulse);
  write(kGpio1Dr, kLcdEn | kLcdRst);  // out of reset, so that the pulse is one the panel sees
  board.machine().log().clear();

  BOARD_ResetLcd();

  const std::vector<sim::Access> dr = writes_to(kGpio1Dr);
  ASSERT_EQ(dr.size(), 2u);
  EXPECT_EQ(dr[0].value, kLcdEn);
  EXPECT_EQ(dr[1].value, kLcdEn | kLcdRst);
  // 4,097 passes, the last of which reads 0 and ends without its no-op; then the read of the
  // read-modify-write that drives the line high.
  EXPECT_EQ(dr[1].cycle - dr[0].cycle, 4096 * sim::kNopCycles + 2 * sim::kRegisterAccessCycles);
  EXPECT_TRUE(board.lcdif().panel().out_of_reset());
}

TEST_F(AppDisplayTest, TheControllerStartLeavesTheApplicationsRecordScanningBufferZero) {
  panel_reset_line(true);
  BOARD_InitLcdif();

  const struct {
    const char* name;
    std::uint32_t offset;
    std::uint32_t mask;
    std::uint32_t value;
  } registers[] = {
      // Running, 24-bit words on a 16-bit data bus (LCD_DATABUS_WIDTH 0).
      {"CTRL", CTRL, ~0u, kRun | kMaster | kDotclkMode | kBypassCount | kWordLength24},
      {"CTRL1 without its status", CTRL1, ~kIrqStatus, kBytePacking | kFrameDoneEn},
      {"TRANSFER_COUNT", TRANSFER_COUNT, ~0u, 480u << 16 | 800u},
      {"VDCTRL0: DE high, data on the rising edge, syncs low", VDCTRL0, ~0u,
       kEnablePresent | kDotclkPol | kEnablePol | kLineUnits | 23u},
      {"VDCTRL1", VDCTRL1, ~0u, 548u},
      {"VDCTRL2", VDCTRL2, ~0u, 46u << 18 | 1102u},
      {"VDCTRL3", VDCTRL3, ~0u, 92u << 16 | 46u},
      {"VDCTRL4", VDCTRL4, ~0u, kSyncSignalsOn | 800u},
      {"CUR_BUF", CUR_BUF, ~0u, kBuffer0},
      {"NEXT_BUF", NEXT_BUF, ~0u, kBuffer0},
  };
  for (const auto& r : registers) EXPECT_EQ(lcdif(r.offset) & r.mask, r.value) << r.name;
  EXPECT_EQ(read(kIser1) & (1u << 10), 1u << 10);
  EXPECT_EQ((read(kIpr10) >> 16) & 0xFFu, 0u);  // IRQ 42 keeps priority 0
  EXPECT_EQ((read(kCcgr2) >> 28) & 3u, 3u);
  EXPECT_EQ((read(kCcgr3) >> 10) & 3u, 3u);
  EXPECT_TRUE(board.lcdif().scanning());
}

TEST_F(AppDisplayTest, TheControllerStartEnablesFrameDoneThenIrq42ThenRuns) {
  panel_reset_line(true);
  board.machine().log().clear();
  BOARD_InitLcdif();

  std::vector<std::pair<std::uint32_t, std::uint32_t>> after_setup;  // the writes after the driver's
  std::size_t last_setup = 0;
  for (std::size_t i = 0; i < log().size(); ++i) {
    const sim::Access& a = log()[i];
    if (a.op == sim::Op::Write && a.address == kLcdif + NEXT_BUF) last_setup = i;
  }
  for (std::size_t i = last_setup + 1; i < log().size(); ++i) {
    const sim::Access& a = log()[i];
    if (a.op == sim::Op::Write) after_setup.push_back({a.address, a.value});
  }
  const std::vector<std::pair<std::uint32_t, std::uint32_t>> expected = {
      {kLcdif + CTRL1 + SET, kFrameDoneEn},
      {kIser1, 1u << 10},
      {kLcdif + CTRL + SET, kRun | kDotclkMode},
  };
  EXPECT_EQ(after_setup, expected);
  EXPECT_TRUE(writes_to(kIpr10).empty());
}

TEST_F(AppDisplayTest, TheConfigurationCallOutsHandTheLibraryItsPoolAndTwoBuffersOfThePanel) {
  platform_double::set_tick_count(1234);
  GUI_X_Config();
  LCD_X_Config();
  GUI_X_Init();
  const std::vector<Call> expected = {
      {"GUI_ALLOC_AssignMemory", {0x81000000, 80000}},
      {"GUI_SetDefaultFont", {reinterpret_cast<std::intptr_t>(&GUI_Font6x8)}},
      {"GUI_MULTIBUF_Config", {2}},
      {"GUI_DEVICE_CreateAndLink",
       {reinterpret_cast<std::intptr_t>(GUIDRV_LIN_32), reinterpret_cast<std::intptr_t>(GUICC_8888), 0, 0}},
      {"LCD_SetSizeEx", {0, 800, 480}},
      {"LCD_SetVSizeEx", {0, 800, 480}},
      {"LCD_SetVRAMAddrEx", {0, 0x8104E200}},
  };
  EXPECT_EQ(platform_double::calls(), expected);
  EXPECT_EQ(GUI_X_GetTime(), 1234);
  EXPECT_TRUE(log().empty());  // none of them touches a register
}

TEST_F(AppDisplayTest, EachCommandGetsItsAnswerAndAShownBufferWaitsForTheFrameDoneThatTookIt) {
  start_display();
  const struct {
    const char* name;
    int cmd;
    int index;
    int answer;
    std::uint32_t next_buf;  // 0: no register written, no call made
  } cases[] = {
      {"show buffer 1", LCD_X_SHOWBUFFER, 1, 0, kBuffer1},
      {"show buffer 0", LCD_X_SHOWBUFFER, 0, 0, kBuffer0},
      {"show buffer 1 again", LCD_X_SHOWBUFFER, 1, 0, kBuffer1},
      {"set VRAM address", LCD_X_SETVRAMADDR, 0, -1, 0},
      {"origin", 3, 0, -1, 0},
      {"on", LCD_X_ON, 0, -1, 0},
      {"off", 6, 0, -1, 0},
      {"set size", LCD_X_SETSIZE, 0, -1, 0},
      {"layer position", 8, 0, -1, 0},
      {"chroma, the last of the driver's", 13, 0, -1, 0},
      {"no command 0", 0, 0, -1, 0},
      {"no command 15", 15, 0, -1, 0},
      {"no command -1", -1, 0, -1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform_double::reset();
    board.machine().log().clear();
    LCD_X_SHOWBUFFER_INFO info{c.index};
    LCD_X_SETSIZE_INFO size{800, 480};
    void* data = c.cmd == LCD_X_SHOWBUFFER ? static_cast<void*>(&info) : static_cast<void*>(&size);
    EXPECT_EQ(LCD_X_DisplayDriver(0, c.cmd, data), c.answer);
    if (c.next_buf == 0) {
      EXPECT_TRUE(platform_double::calls().empty());
      EXPECT_TRUE(writes_to(kLcdif + NEXT_BUF).empty());
      continue;
    }
    const std::vector<Call> expected = {{"vTaskDelay", {1}}, {"GUI_MULTIBUF_Confirm", {c.index}}};
    ASSERT_EQ(platform_double::calls(), expected);
    const std::vector<sim::Access> next = writes_to(kLcdif + NEXT_BUF);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].value, c.next_buf);
    EXPECT_LE(platform_double::times()[0], next[0].cycle);  // the sleep first
    // Confirmed by the frame done at which the controller took the address, and not before.
    ASSERT_FALSE(s_runs.empty());
    EXPECT_EQ(s_runs.back().before & kFrameDone, kFrameDone);
    EXPECT_EQ(lcdif(CUR_BUF), c.next_buf);
    EXPECT_GT(platform_double::times()[1], next[0].cycle);
  }
}

TEST_F(AppDisplayTest, TheInterruptClearsEveryStatusBitItReadAndConfirmsOnlyOnFrameDoneWithABufferPending) {
  start_display();
  lcdif(CTRL + CLR, kRun);  // the test raises the flags itself
  lcdif(CTRL1 + SET, 0xF000u | kBmErrorEn);  // any flag raises the line
  const struct {
    const char* name;
    std::uint32_t status;
    int pending;  // -1: none
    bool confirms;
  } cases[] = {
      {"frame done, buffer 1 pending", kFrameDone, 1, true},
      {"frame done, buffer 0 pending", kFrameDone, 0, true},
      {"frame done, nothing pending", kFrameDone, -1, false},
      {"VSYNC edge alone", kVsyncEdge, 1, false},
      {"underflow alone", kUnderflow, 0, false},
      {"overflow and bus-master error", kOverflow | kBmError, 1, false},
      {"every status bit", kIrqStatus, 1, true},
      {"every status bit but frame done", kIrqStatus & ~kFrameDone, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform_double::reset();
    s_runs.clear();
    if (c.pending < 0) {
      lcdif(CTRL1 + SET, c.status);
      LCDIF_IRQHandler();
      EXPECT_EQ(lcdif(CTRL1), kBytePacking | 0xF000u | kBmErrorEn);
      EXPECT_TRUE(platform_double::calls_of("GUI_MULTIBUF_Confirm").empty());
      continue;
    }
    // While the show waits: the row's flags, and later a frame done that ends the wait.
    sim::Scheduler& scheduler = board.machine().scheduler();
    const sim::Cycles flags_at = now() + 100000, frame_done_at = now() + 200000;
    sim::LcdifModel& controller = board.lcdif();  // straight to the model: no bus time in an event
    scheduler.schedule_at(flags_at, [&controller, &c] { controller.write(CTRL1 + SET, 32, c.status); });
    scheduler.schedule_at(frame_done_at, [&controller] { controller.write(CTRL1 + SET, 32, kFrameDone); });
    EXPECT_EQ(show(c.pending), 0);
    ASSERT_FALSE(s_runs.empty());
    EXPECT_EQ(s_runs[0].before & kIrqStatus, c.status);
    EXPECT_EQ(s_runs[0].after, kBytePacking | 0xF000u | kBmErrorEn);  // only the status cleared
    const std::vector<Call> confirms = platform_double::calls_of("GUI_MULTIBUF_Confirm");
    ASSERT_EQ(confirms.size(), 1u);
    EXPECT_EQ(confirms[0].args, std::vector<std::intptr_t>{c.pending});
    EXPECT_EQ(s_runs.size(), c.confirms ? 1u : 2u);  // without, the later frame done confirms
    if (c.confirms) advance_to(frame_done_at);
    lcdif(CTRL1 + CLR, kIrqStatus);
  }
}

// The controller stopped, the test plays its frame ends: each takes NEXT_BUF as the buffer the
// next frame scans and raises frame done. One comes at a step of the hand-over of buffer 1, a
// later one ends the wait if the first did not; whichever confirms must have started a frame
// from buffer 1, never from buffer 0 before it.
TEST_F(AppDisplayTest, AFrameDoneAtAnyStepOfTheHandOverConfirmsOnlyAFrameFromTheNewAddress) {
  start_display();
  lcdif(CTRL + CLR, kRun);
  enum class Step { delay, delay_held_off, address_write, barrier, spin };
  const struct {
    const char* name;
    Step step;
    std::size_t confirmedBy;  // 0: the frame end at the step, 1: the later one
  } cases[] = {
      {"during the sleep, taken there", Step::delay, 1},
      {"during the sleep, taken only after the address write", Step::delay_held_off, 1},
      {"during the address write", Step::address_write, 1},
      {"during the barrier, before the index is published", Step::barrier, 1},
      {"during the spin", Step::spin, 0},
  };
  struct FrameEnd {
    sim::Cycles at;
    std::uint32_t scanned;  // the buffer of the frame it starts
  };
  sim::LcdifModel& controller = board.lcdif();
  sim::Scheduler& scheduler = board.machine().scheduler();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    lcdif(NEXT_BUF, kBuffer0);
    lcdif(CUR_BUF, kBuffer0);
    platform_double::reset();
    std::vector<FrameEnd> ends;
    const auto frame_end = [this, &controller, &ends] {
      const std::uint32_t next = controller.read(NEXT_BUF, 32);
      controller.write(CUR_BUF, 32, next);
      controller.write(CTRL1 + SET, 32, kFrameDone);
      ends.push_back({now(), next});
    };
    const sim::Cycles later = now() + 200000;
    platform_double::on_delay([&](TickType_t) {
      scheduler.schedule_at(later, frame_end);
      switch (c.step) {
        case Step::delay:
          frame_end();
          board.machine().cpu().spend(100);
          break;
        case Step::delay_held_off: frame_end(); break;
        case Step::address_write: scheduler.schedule_in(1, frame_end); break;
        case Step::barrier: scheduler.schedule_in(sim::kRegisterAccessCycles + 1, frame_end); break;
        case Step::spin: scheduler.schedule_in(10000, frame_end); break;
      }
    });
    EXPECT_EQ(show(1), 0);
    const std::vector<Call> confirms = platform_double::calls_of("GUI_MULTIBUF_Confirm");
    ASSERT_EQ(confirms.size(), 1u);
    EXPECT_EQ(confirms[0].args, std::vector<std::intptr_t>{1});
    const sim::Cycles confirmedAt = platform_double::times().back();
    std::size_t by = 0;
    while (by + 1 < ends.size() && ends[by + 1].at <= confirmedAt) ++by;
    EXPECT_EQ(by, c.confirmedBy);
    EXPECT_EQ(ends[by].scanned, kBuffer1);
    advance_to(later);
    lcdif(CTRL1 + CLR, kIrqStatus);
  }
}

TEST_F(AppDisplayTest, InterruptsBeforeTheFirstShowAndWithoutFrameDoneConfirmNothing) {
  start_display();
  lcdif(CTRL1 + SET, kVsyncEdgeEn);  // the line now also rises at each VSYNC edge, alone
  // Three frames in steps of 10 us, each an interaction point where the core takes interrupts.
  const sim::Cycles end = now() + static_cast<sim::Cycles>(3 * kPanelFrameCycles);
  while (now() < end) board.machine().cpu().spend(sim::cycles_from_us(10));
  ASSERT_GE(s_runs.size(), 5u);
  int frame_done = 0, vsync_alone = 0;
  for (const HandlerRun& r : s_runs) {
    frame_done += (r.before & kFrameDone) != 0;
    vsync_alone += (r.before & kIrqStatus) == kVsyncEdge;
    EXPECT_EQ(r.after & kIrqStatus, 0u);
  }
  EXPECT_GE(frame_done, 2);
  EXPECT_GE(vsync_alone, 2);
  EXPECT_TRUE(platform_double::calls_of("GUI_MULTIBUF_Confirm").empty());

  EXPECT_EQ(show(1), 0);
  EXPECT_EQ(platform_double::calls_of("GUI_MULTIBUF_Confirm"), (std::vector<Call>{{"GUI_MULTIBUF_Confirm", {1}}}));
}

}  // namespace
