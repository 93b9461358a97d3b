// Motion support on a window that moves a strip itself, kept within -130 to 130 and snapping
// to multiples of 130, as the carousel does.
#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "gui_test.h"

namespace gui_test {
namespace {

struct Motion {
  int cmd;
  int dx;
  int final;
  bool operator==(const Motion&) const = default;
};

void PrintTo(const Motion& m, std::ostream* os) {
  *os << "{" << m.cmd << ", " << m.dx << ", " << m.final << "}";
}

std::vector<Motion> s_motions;
int s_pos;
std::uint32_t s_flags;
std::function<void()> s_onFinalMove;  // the strip's last move switches windows, as a screen switch
std::vector<std::string> s_events;    // touches and last moves, in order
std::map<WM_HWIN, std::string> s_names;

void cb_strip(WM_MESSAGE* msg) {
  if (msg->MsgId == WM_TOUCH) s_events.push_back("touch " + s_names[msg->hWin]);
  if (msg->MsgId != WM_MOTION) return;
  auto* info = static_cast<WM_MOTION_INFO*>(msg->Data.p);
  s_motions.push_back({info->Cmd, info->dx, info->FinalMove});
  if (info->Cmd == WM_MOTION_MOVE && info->FinalMove) {
    s_events.push_back("last move");
    if (s_onFinalMove) s_onFinalMove();
  }
  if (info->Cmd == WM_MOTION_INIT) {
    info->Flags = s_flags;
    info->SnapX = 130;
  } else if (info->Cmd == WM_MOTION_GETPOS) {
    info->xPos = s_pos;
  } else if (info->Cmd == WM_MOTION_MOVE && s_pos + info->dx >= -130 && s_pos + info->dx <= 130) {
    s_pos += info->dx;
    WM_InvalidateWindow(msg->hWin);
  }
}

class MotionTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    start(400, 120);
    strip_ = WM_CreateWindowAsChild(0, 0, 400, 120, 0, WM_CF_SHOW, cb_strip, 0);
    GUI_Exec();
    s_motions.clear();
    s_pos = 130;
    s_flags = WM_CF_MOTION_X | WM_MOTION_MANAGE_BY_WINDOW;
    s_onFinalMove = nullptr;
    s_events.clear();
    s_names.clear();
  }

  WM_HWIN strip_ = 0;

  // The finger at each x in turn, one touch poll (50 ms) apart, then lifted 50 ms later.
  void swipe(const std::vector<int>& xs) {
    for (int x : xs) {
      press(x, 60);
      advance(50);
    }
    release();
  }

  // Lets time pass in GUI task loops until the gesture's final move.
  void glide() {
    for (int t = 0; t < 2000 && (s_motions.empty() || !s_motions.back().final); t += 20) {
      advance(20);
      GUI_Exec();
    }
  }

  std::vector<Motion> moves_between_positions() const {
    std::vector<Motion> moves;
    bool afterFirst = false;
    for (const Motion& m : s_motions) {
      if (m.cmd == WM_MOTION_GETPOS) {
        if (afterFirst) break;
        afterFirst = true;
      } else if (afterFirst) {
        moves.push_back(m);
      }
    }
    return moves;
  }
};

TEST_F(MotionTest,
       APressWithoutADragPastTheThresholdOrOnAWindowNotAskingForMotionGivesOnlyTheInit) {
  const struct {
    const char* name;
    std::uint32_t flags;
    std::vector<int> xs;
  } cases[] = {
      {"tap with a slight slide", WM_CF_MOTION_X | WM_MOTION_MANAGE_BY_WINDOW, {100, 103, 97}},
      {"drag on a window without motion", 0, {100, 60, 20}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    s_motions.clear();
    s_flags = c.flags;
    swipe(c.xs);
    glide();
    EXPECT_EQ(s_motions, (std::vector<Motion>{{WM_MOTION_INIT, 0, 0}}));
    EXPECT_EQ(s_pos, 130);
  }
}

TEST_F(MotionTest, ADragMovesByTheFingerThenGlidesToAMultipleOfTheSnapDistance) {
  swipe({200, 190, 150, 120});
  const std::vector<Motion> drag = {
      {WM_MOTION_INIT, 0, 0},   {WM_MOTION_MOVE, -10, 0}, {WM_MOTION_MOVE, -40, 0},
      {WM_MOTION_MOVE, -30, 0}, {WM_MOTION_GETPOS, 0, 0},
  };
  ASSERT_EQ(s_motions, drag);
  EXPECT_EQ(GUI_Exec(), 0);  // the glide moves only as time passes
  glide();
  const std::vector<Motion> glideMoves = moves_between_positions();
  ASSERT_GE(glideMoves.size(), 2u);
  for (const Motion& m : glideMoves) {
    EXPECT_EQ(m.cmd, WM_MOTION_MOVE);
    EXPECT_LT(m.dx, 0);
    EXPECT_EQ(m.final, 0);
  }
  EXPECT_EQ(s_motions.back().cmd, WM_MOTION_MOVE);
  EXPECT_EQ(s_motions.back().final, 1);
  EXPECT_EQ(s_motions[s_motions.size() - 2].cmd, WM_MOTION_GETPOS);
  EXPECT_EQ(s_pos, 0);  // 50 at the release, carried towards 0 by the drag's speed
}

TEST_F(MotionTest, TheLastMoveLandsOnTheNearestMultipleFromThePositionTheWindowHolds) {
  const struct {
    const char* name;
    std::vector<int> xs;
    int landing;
  } cases[] = {
      {"slow drag back to the start", {100, 90, 85, 80, 78, 78, 78}, 130},
      {"flick one step on", {150, 90}, 0},
      {"flick past the end: the window refuses, the last move corrects", {20, 140}, 130},
      {"two steps", {300, 260, 200, 140, 80, 40, 40, 40}, -130},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    s_motions.clear();
    s_pos = 130;
    swipe(c.xs);
    glide();
    EXPECT_EQ(s_pos, c.landing);
    ASSERT_FALSE(s_motions.empty());
    EXPECT_EQ(s_motions.back().final, 1);
  }
}

// The finger rests longer than a throw allows before it lifts (a state that repeats the last one
// is no new sample), so the glide's target and the last move follow from the position alone.
TEST_F(MotionTest, APositionHalfWayBetweenTwoMultiplesLandsOnTheOneFurtherFromZero) {
  const struct {
    int held;  // at the release
    int landing;
  } cases[] = {
      {64, 0}, {65, 130}, {66, 130}, {-64, 0}, {-65, -130}, {-66, -130},
  };
  for (const auto& c : cases) {
    for (const int drag : {-20, 20}) {
      SCOPED_TRACE(testing::Message() << "held at " << c.held << ", dragged by " << drag);
      s_motions.clear();
      s_pos = c.held - drag;
      swipe({100, 100 + drag, 100 + drag, 100 + drag});
      ASSERT_EQ(s_pos, c.held);
      glide();
      EXPECT_EQ(s_pos, c.landing);
    }
  }
}

TEST_F(MotionTest, APressDuringTheGlideGoesOnWithTheSameGesture) {
  swipe({200, 150});  // released at 80
  advance(20);
  GUI_Exec();  // one glide step
  s_motions.clear();
  press(100, 60);
  advance(50);
  press(80, 60);
  EXPECT_EQ(s_motions, (std::vector<Motion>{{WM_MOTION_MOVE, -20, 0}}));
  advance(50);
  release();
  glide();
  EXPECT_EQ(s_motions[1].cmd, WM_MOTION_GETPOS);
  EXPECT_EQ(s_pos % 130, 0);
  EXPECT_EQ(s_motions.back().final, 1);
}

// Two boxes at one place above the strip, the upper shown: the strip's last move swaps them,
// as the carousel swaps screens. A third box stays as it is.
TEST_F(MotionTest, APressDuringTheGlideActsOnAWindowAsTheGlidesLastMoveLeavesThem) {
  const struct {
    const char* name;
    int x;
    int y;
    std::vector<std::string> events;
  } cases[] = {
      {"on the strip: the glide is caught, no last move", 100, 60, {"touch strip"}},
      {"on a box the last move hides: its replacement", 320, 100, {"last move", "touch shown"}},
      {"on the hidden box's last pixel", 339, 119, {"last move", "touch shown"}},
      {"on a box the last move leaves alone", 20, 20, {"last move", "touch still"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    s_names[strip_] = "strip";
    const WM_HWIN hidden = WM_CreateWindowAsChild(300, 80, 40, 40, 0, WM_CF_SHOW, cb_strip, 0);
    const WM_HWIN shown = WM_CreateWindowAsChild(300, 80, 40, 40, 0, WM_CF_HIDE, cb_strip, 0);
    s_names[hidden] = "hidden";
    s_names[shown] = "shown";
    s_names[WM_CreateWindowAsChild(0, 0, 40, 40, 0, WM_CF_SHOW, cb_strip, 0)] = "still";
    s_onFinalMove = [hidden, shown] {
      WM_HideWindow(hidden);
      WM_ShowWindow(shown);
    };
    GUI_Exec();
    swipe({200, 150});
    advance(20);
    GUI_Exec();  // one glide step: the strip glides on
    ASSERT_EQ(std::count(s_events.begin(), s_events.end(), "last move"), 0);
    s_events.clear();
    press(c.x, c.y);
    EXPECT_EQ(s_events, c.events);
    release();
    glide();
    EXPECT_EQ(s_pos % 130, 0);
  }
}

}  // namespace
}  // namespace gui_test
