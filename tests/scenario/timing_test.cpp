// The system's clocks as the bus sees them: the kernel tick of 1 ms, the touch poll every 50
// ticks, the run-time clock's 100,000 interrupts a second; and a touch controller that stops
// answering in the middle of a touch.
#include <gtest/gtest.h>

#include <vector>

#include "assets/asset_blobs.h"
#include "scenario.h"

namespace scenario {
namespace {

constexpr std::uint32_t kFlexio2 = 0x401B0000u;
constexpr std::uint32_t kSysTickLoad = 0xE000E014u;
constexpr std::uint32_t kTmr4 = 0x401E8000u;

bool in_block(std::uint32_t address, std::uint32_t base) { return address - base < 0x4000u; }

TEST(Timing, TickPollAndRunTimeClock) {
  EXPECT_EXIT(
      {
        Scenario s;
        sim::Machine& machine = s.system().machine();
        static std::vector<double> s_polls;
        static std::uint32_t s_reload = 0;
        static int s_runTimeInterrupts = 0;
        machine.log().set_sink([&machine](const sim::Access& a) {
          const double ms = static_cast<double>(a.cycle) * 1000.0 / sim::kCoreClockHz;
          const std::string& context = machine.cpu().context_name(a.context);
          if (a.op == sim::Op::Write && a.address == kSysTickLoad) s_reload = a.value;
          if (in_block(a.address, kFlexio2) && context == "Tmr Svc" && (s_polls.empty() || ms - s_polls.back() > 5.0)) {
            s_polls.push_back(ms);
          }
          if (a.op == sim::Op::Write && in_block(a.address, kTmr4) && ms >= 6000.0 && ms < 7000.0) ++s_runTimeInterrupts;
        });
        s.at(7000, [&s] {
          if (s_reload != 599999u) s.fail("SysTick reload " + std::to_string(s_reload) + ", expected 599999");
          int late = 0;
          for (std::size_t i = 1; i < s_polls.size(); ++i) late += std::abs(s_polls[i] - s_polls[i - 1] - 50.0) > 0.1;
          if (s_polls.size() < 100 || late != 0) {
            s.fail(std::to_string(s_polls.size()) + " polls, " + std::to_string(late) + " not 50 ms after the one before");
          }
          // The handler clears the status flags with two writes (SCTRL, CSCTRL) per interrupt.
          if (std::abs(s_runTimeInterrupts / 2 - 100000) > 2) {
            s.fail("run-time clock: " + std::to_string(s_runTimeInterrupts / 2) + " interrupts in a second");
          }
        });
        s.run_until(7000);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(Timing, AControllerThatStopsAnsweringEndsTheTouchWhereItWas) {
  EXPECT_EXIT(
      {
        // A press on the about slider at the value of slide 3; the controller then stops
        // answering, so the next poll reads no point and stores a release at (800, 480). The
        // finger slides on out of the slider meanwhile: once the controller answers again, the
        // poll stores a new press there, which the slider does not get. Without the release the
        // slider would still hold the pointer and follow it to slide 9.
        Scenario s(
            "6000 press 283 422\n"
            "6100 nack on\n"
            "6300 move 750 200\n"
            "6600 nack off\n"
            "6700 release\n");
        static int s_nacked = 0;
        s.system().board().flexio2().on_i2c_event([](const sim::I2cEvent& e) {
          if (e.kind == sim::I2cEvent::Kind::Address && !e.ack) ++s_nacked;
        });
        s.at(7200, [&s] {
          // Polls every 50 ms from 6100 to 6600.
          if (s_nacked < 9 || s_nacked > 11) s.fail(std::to_string(s_nacked) + " polls not answered, expected 10");
          const Picture right{acRightPanelAbout, 400, 245};
          s.expect_shows("about right panel, slide 3", {400, 90, 400, 245},
                         Expected(right).over(Picture{acAboutSlide3, 365, 240}, 5, 4));
        });
        s.run_until(7300);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace scenario
