// The control panel: which widget it listens to on which screen, the about slider's slides, and
// the level rows' checkboxes and sliders with the exact show/hide order of their dots.
#include <algorithm>
#include <string>

#include "app_test.h"

namespace {

using gui_double::call;
using gui_double::Call;
using gui_double::calls;
using gui_double::window;

// A half of a level screen's bottom panel and the row it works.
struct Side {
  // Member pointers pick this side's slider and checkbox out of either level screen, so one Side
  // serves both screens.
  const char* name;
  WM_HWIN level_screen_t::*slider;
  WM_HWIN level_screen_t::*check;
  // The side's index into aRow: the left side works row 1 and the right side row 0.
  int row;
};
constexpr Side kLeft = {"left", &level_screen_t::hSliderLeft, &level_screen_t::hCheckLeft, 1};
constexpr Side kRight = {"right", &level_screen_t::hSliderRight, &level_screen_t::hCheckRight, 0};

class ControlPanelTest : public AppTest {
 protected:
  void SetUp() override { restart(); }

  // A fresh start: the task built everything anew, nothing logged yet.
  void restart() {
    // Tests that restart per case get a fresh state each time, so no case sees the dots or levels
    // left by the one before.
    AppTest::SetUp();
    gui_double::clear_calls();
  }

  // The screen shown, as the carousel switches it.
  static void show(level_screen_t* s) {
    // nullptr stands for the about screen, as in the cases below; clearing the log afterwards
    // keeps the switch's own calls out of what a test expects.
    if (s == nullptr) {
      APP_ShowAboutScreen();
    } else {
      APP_ShowLevelScreen(s);
    }
    gui_double::clear_calls();
  }

  // Sets the value in the double first and only then sends the notification, so the control panel
  // reads the new value when it asks.
  static void slide(WM_HWIN hSlider, int value) {
    gui_double::set_slider_value(hSlider, value);
    gui_double::notify_parent(hSlider, WM_NOTIFICATION_VALUE_CHANGED);
  }

  static void check(WM_HWIN hCheck, bool checked) {
    gui_double::set_checked(hCheck, checked);
    gui_double::notify_parent(hCheck, WM_NOTIFICATION_VALUE_CHANGED);
  }

  // A row switched on with its slider at `value`, the log cleared.
  static void switch_on(level_screen_t& s, const Side& side, int value) {
    // The slider moves while the row is off, which only stores the level; the check then lights
    // dots 0 to value.
    slide(s.*side.slider, value);
    check(s.*side.check, true);
    gui_double::clear_calls();
  }

  // Both lighting and unlighting show the new image before hiding the old one, and the tests
  // expect exactly this order for each dot.
  static void light(std::vector<Call>& out, const level_row_t& r, int i) {
    out.push_back(call("WM_ShowWindow", r.aDot[i].hLit));
    out.push_back(call("WM_HideWindow", r.aDot[i].hUnlit));
  }
  static void unlight(std::vector<Call>& out, const level_row_t& r, int i) {
    out.push_back(call("WM_ShowWindow", r.aDot[i].hUnlit));
    out.push_back(call("WM_HideWindow", r.aDot[i].hLit));
  }

  // Dots 0 to lastLit lit (-1: none), in the flags and in what the library shows.
  static void expect_lit(const level_row_t& r, int lastLit) {
    // Checks all ten dots, each in its lit flag and in the visibility of its two images, which
    // must be opposite.
    for (int i = 0; i < 10; ++i) {
      const bool lit = i <= lastLit;
      EXPECT_EQ(r.aDot[i].lit, lit ? 1 : 0) << "dot " << i;
      EXPECT_EQ(window(r.aDot[i].hLit).visible, lit) << "dot " << i;
      EXPECT_EQ(window(r.aDot[i].hUnlit).visible, !lit) << "dot " << i;
    }
  }

  // The records as the nested pass inside GUI_Exec would find them.
  void watch_gui_exec() {
    // The hook copies the records at the moment GUI_Exec is called; comparing that copy with the
    // records afterwards proves nothing changed after the pass. atGuiExec stays empty if GUI_Exec
    // never runs, which fails that comparison.
    gui_double::on_gui_exec([this] { atGuiExec = records(); });
  }

  std::vector<std::uint8_t> atGuiExec;
};

TEST_F(ControlPanelTest, WidgetsOfScreensNotShownAreNeverMatched) {
  struct Case {
    level_screen_t* shown;
    level_screen_t* source;
  };
  // Each case pairs a shown screen with a level screen that is not shown: the about screen with
  // both level screens, and each level screen with the other.
  const Case cases[] = {
      {nullptr, &s_fanScreen},
      {nullptr, &s_lightScreen},
      {&s_fanScreen, &s_lightScreen},
      {&s_lightScreen, &s_fanScreen},
  };
  for (const Case& c : cases) {
    show(c.shown);
    // Values are set first so that a wrongly matched widget would have a value to act on; the
    // check is that no call follows, not even a read of the value, and no record changes.
    for (const WM_HWIN h : {c.source->hSliderLeft, c.source->hSliderRight}) {
      gui_double::set_slider_value(h, 5);
    }
    for (const WM_HWIN h : {c.source->hCheckLeft, c.source->hCheckRight}) {
      gui_double::set_checked(h, true);
    }
    const std::vector<std::uint8_t> before = records();
    for (const WM_HWIN h :
         {c.source->hSliderLeft, c.source->hSliderRight, c.source->hCheckLeft, c.source->hCheckRight}) {
      SCOPED_TRACE("window " + std::to_string(h));
      gui_double::notify_parent(h, WM_NOTIFICATION_VALUE_CHANGED);
      EXPECT_TRUE(calls().empty());
      EXPECT_EQ(records(), before);
    }
  }
}

TEST_F(ControlPanelTest, AboutSliderShowsTheSlideOfItsValueOnEveryScreen) {
  struct Case {
    level_screen_t* shown;
    int from;
    int to;
  };
  // When from equals to (0 to 0, 5 to 5), the value is still read but nothing is hidden or shown;
  // the fan and light cases show the slider works away from the about screen too.
  const Case cases[] = {
      {nullptr, 0, 0},      {nullptr, 0, 3},        {nullptr, 3, 9},
      {&s_fanScreen, 9, 0}, {&s_lightScreen, 5, 5}, {&s_lightScreen, 2, 7},
  };
  about_screen_t& a = s_aboutScreen;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    show(c.shown);
    slide(a.hSlider, c.from);
    gui_double::clear_calls();
    slide(a.hSlider, c.to);

    std::vector<Call> expected = {call("SLIDER_GetValue", a.hSlider)};
    if (c.from != c.to) {
      expected.push_back(call("WM_HideWindow", a.aSlide[c.from].hImage));
      expected.push_back(call("WM_ShowWindow", a.aSlide[c.to].hImage));
    }
    EXPECT_EQ(calls(), expected);
    // Among the ten slides, only the one for the new value is marked shown and visible.
    for (int k = 0; k < 10; ++k) {
      EXPECT_EQ(a.aSlide[k].shown, k == c.to ? 1 : 0) << "slide " << k;
      EXPECT_EQ(window(a.aSlide[k].hImage).visible, k == c.to) << "slide " << k;
    }
  }
}

TEST_F(ControlPanelTest, LevelSliderOfARowThatIsOffOnlyStoresTheLevel) {
  for (level_screen_t* s : {&s_fanScreen, &s_lightScreen}) {
    show(s);
    for (const Side& side : {kLeft, kRight}) {
      SCOPED_TRACE(side.name);
      const std::vector<std::uint8_t> before = records();
      // A row that is off only records the level: one read of the slider, no dot touched, and
      // enabled still 0.
      slide(s->*side.slider, 6);
      EXPECT_EQ(calls(), std::vector<Call>{call("SLIDER_GetValue", s->*side.slider)});
      EXPECT_EQ(s->aRow[side.row].level, 6);
      EXPECT_EQ(s->aRow[side.row].enabled, 0);
      // Putting the level back to 0 lets the comparison with before cover every other byte of the
      // records; it holds only if the level was 0 before the slide.
      s->aRow[side.row].level = 0;
      EXPECT_EQ(records(), before) << "nothing but the level changed";
      gui_double::clear_calls();
    }
  }
}

TEST_F(ControlPanelTest, CheckingABoxLightsDotsZeroToTheSliderValueThenRunsThePass) {
  struct Case {
    level_screen_t* screen;
    Side side;
    int value;
  };
  const Case cases[] = {
      {&s_fanScreen, kLeft, 0},
      {&s_fanScreen, kRight, 9},
      {&s_lightScreen, kLeft, 9},
      {&s_lightScreen, kRight, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.side.name) + " at " + std::to_string(c.value));
    restart();
    show(c.screen);
    // The value is set while the row is off, so it is only stored; the checkbox handling then
    // reads it.
    slide(c.screen->*c.side.slider, c.value);
    gui_double::clear_calls();
    watch_gui_exec();
    check(c.screen->*c.side.check, true);

    const level_row_t& r = c.screen->aRow[c.side.row];
    // The box is read, then the slider, then dots 0 to value are lit in ascending order, then
    // GUI_Exec runs once: value 0 lights one dot and value 9 lights all ten.
    std::vector<Call> expected = {call("CHECKBOX_IsChecked", c.screen->*c.side.check),
                                  call("SLIDER_GetValue", c.screen->*c.side.slider)};
    for (int i = 0; i <= c.value; ++i) light(expected, r, i);
    expected.push_back(call("GUI_Exec"));
    EXPECT_EQ(calls(), expected);
    EXPECT_EQ(r.enabled, 1);
    EXPECT_EQ(r.level, c.value);
    expect_lit(r, c.value);
    // The other row of the same screen stays off with no dot lit.
    expect_lit(c.screen->aRow[1 - c.side.row], -1);
    EXPECT_EQ(c.screen->aRow[1 - c.side.row].enabled, 0);
    EXPECT_EQ(atGuiExec, records()) << "every change made before the pass";
  }
}

TEST_F(ControlPanelTest, UncheckingABoxUnlightsItsLitDotsThenSwitchesTheRowOffThenRunsThePass) {
  struct Case {
    level_screen_t* screen;
    Side side;
    int lastLit;  // -1: the row was never on
  };
  // lastLit -1 leaves the row as a fresh start has it; unchecking it still reads the box and runs
  // the pass, with no dot call in between.
  const Case cases[] = {
      {&s_fanScreen, kLeft, 9},
      {&s_lightScreen, kRight, 3},
      {&s_fanScreen, kRight, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.side.name) + " lit to " + std::to_string(c.lastLit));
    restart();
    show(c.screen);
    if (c.lastLit >= 0) switch_on(*c.screen, c.side, c.lastLit);
    const level_row_t& r = c.screen->aRow[c.side.row];
    const int level = r.level;
    watch_gui_exec();
    check(c.screen->*c.side.check, false);

    // Unchecking reads no slider value: it unlights dots 0 to lastLit in ascending order and keeps
    // the level, as the check on level below shows.
    std::vector<Call> expected = {call("CHECKBOX_IsChecked", c.screen->*c.side.check)};
    for (int i = 0; i <= c.lastLit; ++i) unlight(expected, r, i);
    expected.push_back(call("GUI_Exec"));
    EXPECT_EQ(calls(), expected);
    EXPECT_EQ(r.enabled, 0);
    EXPECT_EQ(r.level, level);
    expect_lit(r, -1);
    EXPECT_EQ(atGuiExec, records()) << "every change made before the pass";
  }
}

TEST_F(ControlPanelTest, LevelSliderOfARowThatIsOnRelightsOnlyTheDotsThatChange) {
  struct Case {
    level_screen_t* screen;
    Side side;
    int from;
    int to;
  };
  // Only the dots between the two values change: 7 to 3 unlights 4 to 7, 3 to 7 lights 4 to 7, 0
  // to 9 lights 1 to 9, and 9 to 0 unlights 1 to 9; dot 0 stays lit at either end.
  const Case cases[] = {
      {&s_fanScreen, kLeft, 7, 3},
      {&s_lightScreen, kRight, 3, 7},
      {&s_lightScreen, kLeft, 0, 9},
      {&s_fanScreen, kRight, 9, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.side.name) + " " + std::to_string(c.from) + " to " + std::to_string(c.to));
    restart();
    show(c.screen);
    switch_on(*c.screen, c.side, c.from);
    watch_gui_exec();
    slide(c.screen->*c.side.slider, c.to);

    const level_row_t& r = c.screen->aRow[c.side.row];
    std::vector<Call> expected = {call("SLIDER_GetValue", c.screen->*c.side.slider)};
    // Both directions walk the changed dots upward, from the smaller value plus one to the larger.
    for (int i = std::min(c.from, c.to) + 1; i <= std::max(c.from, c.to); ++i) {
      if (c.to > c.from) {
        light(expected, r, i);
      } else {
        unlight(expected, r, i);
      }
    }
    expected.push_back(call("GUI_Exec"));
    EXPECT_EQ(calls(), expected);
    EXPECT_EQ(r.level, c.to);
    EXPECT_EQ(r.enabled, 1);
    expect_lit(r, c.to);
    expect_lit(c.screen->aRow[1 - c.side.row], -1);
    EXPECT_EQ(atGuiExec, records()) << "every change made before the pass";
  }
}

TEST_F(ControlPanelTest, OnlyValueChangeNotificationsAreActedOn) {
  show(&s_fanScreen);
  // Each source gets a value or a check first, so acting on any of these notifications would show
  // as a call or a changed record.
  gui_double::set_slider_value(s_aboutScreen.hSlider, 4);
  gui_double::set_slider_value(s_fanScreen.hSliderLeft, 4);
  gui_double::set_checked(s_fanScreen.hCheckRight, true);
  struct Case {
    int msgId;
    int code;
  };
  // The cases are notification codes other than a value change on WM_NOTIFY_PARENT, and the
  // value-change code carried by other message ids.
  const Case cases[] = {
      {WM_NOTIFY_PARENT, WM_NOTIFICATION_CLICKED},
      {WM_NOTIFY_PARENT, WM_NOTIFICATION_RELEASED},
      {WM_NOTIFY_PARENT, 0},
      {WM_PAINT, WM_NOTIFICATION_VALUE_CHANGED},
      {WM_TOUCH, WM_NOTIFICATION_VALUE_CHANGED},
      {WM_MOTION, WM_NOTIFICATION_VALUE_CHANGED},
  };
  const std::vector<std::uint8_t> before = records();
  for (const Case& c : cases) {
    for (const WM_HWIN src : {s_aboutScreen.hSlider, s_fanScreen.hSliderLeft, s_fanScreen.hCheckRight}) {
      SCOPED_TRACE("message " + std::to_string(c.msgId) + ", code " + std::to_string(c.code) + ", window " +
                   std::to_string(src));
      WM_MESSAGE msg{};
      msg.MsgId = c.msgId;
      // The message goes to the widget's parent as the double records it, with the widget as
      // source and the code in Data.v.
      msg.hWin = window(src).parent;
      msg.hWinSrc = src;
      msg.Data.v = c.code;
      APP_cbControlPanel(&msg);
      EXPECT_TRUE(calls().empty());
      EXPECT_EQ(records(), before);
    }
  }
}

}  // namespace
