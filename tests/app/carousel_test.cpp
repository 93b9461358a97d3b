// The carousel: its paint at the card positions the strip can take, its answers to the motion
// support, the range of its moves and the screen switch on a gesture's last move.
#include <climits>
#include <string>

#include "app_test.h"

namespace {

using gui_double::call;
using gui_double::Call;
using gui_double::calls;
using gui_double::window;

// None stands for no screen: in the cases below it means that no panels are hidden or shown.
enum class Screen { About, Light, Fan, None };

// Names a screen for the traces; the return after the switch covers a value outside the four
// enumerators.
const char* name(Screen s) {
  switch (s) {
    case Screen::About: return "about";
    case Screen::Light: return "light";
    case Screen::Fan: return "fan";
    case Screen::None: return "none";
  }
  return "?";
}

class CarouselTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    move_to(130);  // where a fresh start leaves it; earlier tests of this program moved it
    gui_double::clear_calls();
  }

  static WM_HWIN carousel() { return row(4); }

  // Calls the carousel's callback directly with info in Data.p, so whatever the callback writes
  // into info is there for the test to read afterwards.
  static void send(int msgId, WM_MOTION_INFO& info) {
    WM_MESSAGE msg{};
    msg.MsgId = msgId;
    msg.hWin = carousel();
    msg.Data.p = &info;
    APP_cbCarousel(&msg);
  }

  // FinalMove carries the gesture's end; a move without it only shifts the strip and leaves the
  // screen as it is.
  static void move(int dx, bool final = false) {
    WM_MOTION_INFO info{};
    info.Cmd = WM_MOTION_MOVE;
    info.dx = dx;
    info.FinalMove = final ? 1 : 0;
    send(WM_MOTION, info);
  }

  // Reaches pos by one relative move, so from 130 to 0 the move is dx -130; the assertion stops
  // the test if the carousel refused the move, as it does for a target outside -130 to 130.
  static void move_to(int pos) {
    move(pos - carousel_position());
    ASSERT_EQ(carousel_position(), pos);
  }

  // The screen shown, reached as a gesture ending at its rest position reaches it.
  static void show(Screen s) {
    // About rests at 130, Light at 0 and Fan at -130; the final move of 0 then makes the switch
    // from that position.
    move_to(s == Screen::About ? 130 : s == Screen::Light ? 0 : -130);
    move(0, true);
  }

  static void paint() {
    WM_MESSAGE msg{};
    msg.MsgId = WM_PAINT;
    msg.hWin = carousel();
    APP_cbCarousel(&msg);
  }

  struct Panels {
    WM_HWIN bottom;
    WM_HWIN right;
  };
  // None gives handle 0 for both panels; the callers below only ask for a screen's panels after
  // checking it is not None.
  static Panels panels(Screen s) {
    switch (s) {
      case Screen::About: return {s_aboutScreen.hBottomWin, s_aboutScreen.hRightWin};
      case Screen::Light: return {s_lightScreen.hBottomWin, s_lightScreen.hRightWin};
      case Screen::Fan: return {s_fanScreen.hBottomWin, s_fanScreen.hRightWin};
      case Screen::None: break;
    }
    return {0, 0};
  }
  // Only Light and Fan have a level record; About maps to nullptr, which is the value
  // s_pCurrentScreen holds after SetUp and while the about screen is shown.
  static level_screen_t* current(Screen s) {
    return s == Screen::Light ? &s_lightScreen : s == Screen::Fan ? &s_fanScreen : nullptr;
  }
};

TEST_F(CarouselTest, PaintDrawsEachCardScaledAboutItsCentreUnderTheFrame) {
  struct Case {
    int pos;  // s_carouselPos; card k is centred at pos + 60 + 130 k
    int k;
    int mag;
    int x0;
    int y0;
  };
  // Worked case: at position 61, card 0 is centred at x 121, so d = 61 and m = 600 + 24400 / 121 =
  // 801; the width is 120 · 801 / 1000 = 96 and the height is 112, so the corner is at 121 − 48 =
  // 73 and 125 − 56 = 69. Outside centres 60 to 302 a card keeps m 600, with its corner at x − 36
  // and y 83.
  const Case cases[] = {
      {-1, 0, 600, 23, 83},     // x 59: outside the ramp
      {0, 0, 600, 24, 83},      // x 60: by the formula
      {61, 0, 801, 73, 69},     // x 121
      {121, 0, 1000, 121, 55},  // x 181
      {122, 0, 1000, 122, 55},  // x 182
      {130, 0, 973, 132, 57},   // x 190, under the frame
      {112, 1, 603, 266, 83},   // x 302
      {113, 1, 600, 267, 83},   // x 303: outside again
      // The rest positions.
      {130, 1, 600, 284, 83},
      {130, 2, 600, 414, 83},
      {0, 1, 973, 132, 57},
      {0, 2, 600, 284, 83},
      {-130, 0, 600, -106, 83},
      {-130, 1, 600, 24, 83},
      {-130, 2, 973, 132, 57},
  };
  const GUI_BITMAP* const cards[] = {&bmCardAbout, &bmCardLight, &bmCardFan};
  for (const Case& c : cases) {
    SCOPED_TRACE("position " + std::to_string(c.pos) + ", card " + std::to_string(c.k));
    move_to(c.pos);
    gui_double::clear_calls();
    paint();
    const std::vector<Call>& log = calls();
    // Five calls in order: the clear, the three cards from about to fan, then the frame bitmap
    // last so that it lies over the cards.
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log[0], call("GUI_ClearRect", 0, 0, 363, 238));
    // Every card, not only the case's one, must be drawn with its own bitmap, reference point 0, 0
    // and equal x and y magnification.
    for (int k = 0; k < 3; ++k) {
      const Call& card = log[static_cast<std::size_t>(k) + 1];
      ASSERT_EQ(card.fn, "GUI_DrawBitmapEx");
      ASSERT_EQ(card.args.size(), 7u);
      EXPECT_EQ(card.args[0], gui_double::as_arg(cards[k]));
      EXPECT_EQ(card.args[3], 0);
      EXPECT_EQ(card.args[4], 0);
      EXPECT_EQ(card.args[5], card.args[6]) << "the same magnification in x and y";
    }
    // The case's card is then checked in full against its corner and magnification.
    EXPECT_EQ(log[static_cast<std::size_t>(c.k) + 1],
              call("GUI_DrawBitmapEx", cards[c.k], c.x0, c.y0, 0, 0, c.mag, c.mag));
    EXPECT_EQ(log[4], call("GUI_DrawBitmap", &bmCarouselHighlight, 100, 30));
  }
}

// The paint works in double precision; at every centre a card can take it must land exactly on
// the integer results: m = 600 + 400 d / 121, w = 120 m / 1000, h = 140 m / 1000, truncated.
TEST_F(CarouselTest, PaintMatchesTheIntegerScaleAtEveryPosition) {
  const GUI_BITMAP* const cards[] = {&bmCardAbout, &bmCardLight, &bmCardFan};
  // All 261 positions of the range are painted, so a rounding slip of the double-precision paint
  // at any centre shows here.
  for (int pos = -130; pos <= 130; ++pos) {
    move_to(pos);
    gui_double::clear_calls();
    paint();
    ASSERT_EQ(calls().size(), 5u);
    for (int k = 0; k < 3; ++k) {
      const int x = pos + 60 + 130 * k;
      int m = 600;
      int x0 = x - 36;
      int y0 = 83;
      // The ramp covers centres 60 to 302. d rises by one per pixel to 121 at x 181 and 182, where
      // m is 1000, then falls back to 1 at 302, where m = 600 + 400 / 121 = 603.
      if (x >= 60 && x <= 302) {
        const int d = x <= 181 ? x - 60 : 303 - x;
        m = 600 + 400 * d / 121;
        // The halving comes after the truncated width: at m 603 the width is 72, half of it 36, so
        // x0 is 302 − 36 = 266.
        x0 = x - 120 * m / 1000 / 2;
        y0 = 125 - 140 * m / 1000 / 2;
      }
      EXPECT_EQ(calls()[static_cast<std::size_t>(k) + 1],
                call("GUI_DrawBitmapEx", cards[k], x0, y0, 0, 0, m, m))
          << "card centre " << x;
    }
  }
}

TEST_F(CarouselTest, MotionInitAsksForHorizontalMotionManagedByTheWindowSnappingTo130) {
  WM_MOTION_INFO info{};
  info.Cmd = WM_MOTION_INIT;
  // The input fields get non-zero values so that any write the init answer makes to them shows;
  // only Flags and SnapX may change.
  info.FinalMove = 1;
  info.dx = -130;
  info.xPos = 55;
  send(WM_MOTION, info);
  EXPECT_EQ(info.Flags, 0x00020001u);
  // 130 is the distance between the rest positions, so a snap lands on a card.
  EXPECT_EQ(info.SnapX, 130);
  EXPECT_EQ(info.Cmd, WM_MOTION_INIT);
  EXPECT_EQ(info.FinalMove, 1);
  EXPECT_EQ(info.dx, -130);
  EXPECT_EQ(info.xPos, 55);
  EXPECT_TRUE(calls().empty());
  EXPECT_EQ(carousel_position(), 130) << "a tap moves nothing";
  EXPECT_EQ(s_pCurrentScreen, nullptr);
}

TEST_F(CarouselTest, GetPosAnswersThePositionHeldAndNothingElse) {
  // 130 and -130 are the ends of the range and 61 lies between rest positions; dx 7 is a marker
  // that the answer must not touch.
  for (const int pos : {130, 61, -130}) {
    move_to(pos);
    gui_double::clear_calls();
    WM_MOTION_INFO info{};
    info.Cmd = WM_MOTION_GETPOS;
    info.dx = 7;
    send(WM_MOTION, info);
    EXPECT_EQ(info.xPos, pos);
    EXPECT_EQ(info.dx, 7);
    EXPECT_EQ(info.SnapX, 0);
    EXPECT_EQ(info.Flags, 0u);
    EXPECT_TRUE(calls().empty());
  }
}

TEST_F(CarouselTest, MovesInsideTheRangeAreTakenAndRepaintOthersAreIgnoredWhole) {
  struct Case {
    int from;
    int dx;
    int to;
    bool repainted;
  };
  // A move that would leave -130 to 130 is refused whole rather than clamped: 120 by 20 stays at
  // 120, while 120 by 10 lands on the end. A zero move is still taken and repainted, and the
  // INT_MAX and INT_MIN moves check that a sum beyond the int range is refused too.
  const Case cases[] = {
      {120, 20, 120, false},      {120, 10, 130, true},         {-120, -20, -120, false},
      {-120, -10, -130, true},    {0, 131, 0, false},           {0, -131, 0, false},
      {130, -260, -130, true},    {-130, 260, 130, true},       {5, 0, 5, true},
      {130, INT_MAX, 130, false}, {-130, INT_MIN, -130, false}, {0, INT_MIN, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " by " + std::to_string(c.dx));
    move_to(c.from);
    gui_double::clear_calls();
    move(c.dx);
    // An accepted move logs exactly one call, the invalidation of the carousel; a refused move
    // logs nothing.
    EXPECT_EQ(calls(),
              c.repainted ? std::vector<Call>{call("WM_InvalidateWindow", carousel())} : std::vector<Call>{});
    EXPECT_EQ(carousel_position(), c.to);
  }
}

TEST_F(CarouselTest, FinalMoveShowsTheScreenOfThePositionHeld) {
  struct Case {
    Screen before;
    int from;
    int dx;
    bool repainted;
    Screen hidden;  // whose panels are hidden first
    Screen shown;   // whose panels are shown then
    Screen after;
  };
  // The screen follows the position held after the move. On Light, a refused final move from 130
  // still switches to About, and ending at 65, between rest positions, switches nothing. Staying
  // on Light or Fan hides and shows nothing, while staying on About shows its panels again without
  // hiding any.
  const Case cases[] = {
      {Screen::About, 130, 5, false, Screen::None, Screen::About, Screen::About},
      {Screen::About, 130, 0, true, Screen::None, Screen::About, Screen::About},
      {Screen::About, 130, -130, true, Screen::About, Screen::Light, Screen::Light},
      {Screen::About, 130, -260, true, Screen::About, Screen::Fan, Screen::Fan},
      {Screen::Light, 0, 0, true, Screen::None, Screen::None, Screen::Light},
      {Screen::Light, 0, -130, true, Screen::Light, Screen::Fan, Screen::Fan},
      {Screen::Light, 30, 35, true, Screen::None, Screen::None, Screen::Light},  // ends at 65
      {Screen::Light, 130, 5, false, Screen::Light, Screen::About, Screen::About},
      {Screen::Fan, -130, 0, true, Screen::None, Screen::None, Screen::Fan},
      {Screen::Fan, -130, -5, false, Screen::None, Screen::None, Screen::Fan},
      {Screen::Fan, -130, 130, true, Screen::Fan, Screen::Light, Screen::Light},
      {Screen::Fan, -130, 260, true, Screen::Fan, Screen::About, Screen::About},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(name(c.before)) + " shown, at " + std::to_string(c.from) + ", final move by " +
                 std::to_string(c.dx));
    // show leaves before as the current screen; the non-final move_to then moves the strip without
    // switching.
    show(c.before);
    move_to(c.from);
    gui_double::clear_calls();
    move(c.dx, true);

    // Expected order: the repaint, then the old screen's bottom and right panels hidden, then the
    // new screen's bottom and right panels shown.
    std::vector<Call> expected;
    if (c.repainted) expected.push_back(call("WM_InvalidateWindow", carousel()));
    if (c.hidden != Screen::None) {
      expected.push_back(call("WM_HideWindow", panels(c.hidden).bottom));
      expected.push_back(call("WM_HideWindow", panels(c.hidden).right));
    }
    if (c.shown != Screen::None) {
      expected.push_back(call("WM_ShowWindow", panels(c.shown).bottom));
      expected.push_back(call("WM_ShowWindow", panels(c.shown).right));
    }
    EXPECT_EQ(calls(), expected);
    EXPECT_EQ(s_pCurrentScreen, current(c.after));
    // Afterwards only the panels of the screen after are visible, which checks the double's window
    // state as well as the log.
    for (const Screen s : {Screen::About, Screen::Light, Screen::Fan}) {
      EXPECT_EQ(window(panels(s).bottom).visible, s == c.after) << name(s);
      EXPECT_EQ(window(panels(s).right).visible, s == c.after) << name(s);
    }
  }
}

TEST_F(CarouselTest, OtherMessagesAndMotionCommandsChangeNothing) {
  struct Case {
    int msgId;
    std::uint8_t cmd;
  };
  // Commands 3, 4 and 0xFF are motion commands the callback does not handle; the other cases use
  // other message ids. With FinalMove 1 and dx -130, a move that was taken would land on 0 and
  // switch to Light, so position 130 and no current screen prove nothing acted.
  const Case cases[] = {
      {WM_MOTION, 3},
      {WM_MOTION, 4},
      {WM_MOTION, 0xFF},
      {WM_TOUCH, WM_MOTION_MOVE},
      {WM_INIT_DIALOG, WM_MOTION_MOVE},
      {WM_NOTIFY_PARENT, WM_MOTION_MOVE},
      {0, WM_MOTION_MOVE},
      {WM_MOTION + 1, WM_MOTION_INIT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("message " + std::to_string(c.msgId) + ", Cmd " + std::to_string(c.cmd));
    WM_MOTION_INFO info{};
    info.Cmd = c.cmd;
    info.FinalMove = 1;
    info.dx = -130;
    info.xPos = 55;
    // The copy lets each field be compared with its value before the call.
    const WM_MOTION_INFO before = info;
    send(c.msgId, info);
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(info.FinalMove, before.FinalMove);
    EXPECT_EQ(info.dx, before.dx);
    EXPECT_EQ(info.xPos, before.xPos);
    EXPECT_EQ(info.SnapX, before.SnapX);
    EXPECT_EQ(info.Flags, before.Flags);
    EXPECT_EQ(carousel_position(), 130);
    EXPECT_EQ(s_pCurrentScreen, nullptr);
  }
}

}  // namespace
