// Pointer input: the queue's merge and overflow rules, hit testing, capture, repeated states.
#include "gui_test.h"

namespace gui_test {
namespace {

struct Touch {
  WM_HWIN win;
  int x;  // window coordinates
  int y;
  int pressed;
  bool operator==(const Touch&) const = default;
};

void PrintTo(const Touch& t, std::ostream* os) {
  *os << "{" << t.win << ", " << t.x << ", " << t.y << ", " << t.pressed << "}";
}

std::vector<Touch> s_touches;

void cb_record(WM_MESSAGE* msg) {
  if (msg->MsgId != WM_TOUCH) return;
  const auto* state = static_cast<const GUI_PID_STATE*>(msg->Data.p);
  s_touches.push_back({msg->hWin, state->x, state->y, state->Pressed});
}

void store(int x, int y, int pressed) {
  const GUI_PID_STATE state{x, y, std::uint8_t(pressed), 0};
  GUI_PID_StoreState(&state);
}

TEST_F(GuiTest, QueuedStatesKeepFirstAndLatestOfARunAndAtMostFiveWait) {
  const struct {
    const char* name;
    std::vector<int> stored;  // x of each state; negative: released at -x
    std::vector<int> delivered;
  } cases[] = {
      {"a run of presses keeps its first and its latest", {1, 2, 3, 4}, {1, 4}},
      {"a change of Pressed is never merged", {1, -2, 3}, {1, -2, 3}},
      {"a run of releases after two presses", {1, 2, -3, -4, -5}, {1, 2, -3, -5}},
      {"beyond five the oldest are dropped", {1, -2, 3, -4, 5, -6, 7}, {3, -4, 5, -6, 7}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    start();
    const WM_HWIN win = WM_CreateWindowAsChild(0, 0, 160, 120, 0, WM_CF_SHOW, cb_record, 0);
    s_touches.clear();
    for (int x : c.stored) store(x < 0 ? -x : x, 10, x > 0);
    GUI_Exec();
    std::vector<Touch> expected;
    for (int x : c.delivered) expected.push_back({win, x < 0 ? -x : x, 10, x > 0});
    EXPECT_EQ(s_touches, expected);
  }
}

TEST_F(GuiTest, TheTopmostVisibleWindowUnderThePointGetsItUntilTheReleaseAfterAPress) {
  start();
  const WM_HWIN a = WM_CreateWindowAsChild(0, 0, 100, 100, 0, WM_CF_SHOW, cb_record, 0);
  const WM_HWIN c = WM_CreateWindowAsChild(10, 10, 20, 20, a, WM_CF_SHOW, cb_record, 0);
  // Reaches out of c: outside c it cannot be hit.
  WM_CreateWindowAsChild(15, 15, 40, 40, c, WM_CF_SHOW, cb_record, 0);
  const WM_HWIN b = WM_CreateWindowAsChild(50, 50, 100, 60, 0, WM_CF_SHOW, cb_record, 0);
  WM_CreateWindowAsChild(0, 0, 100, 60, b, WM_CF_HIDE, cb_record, 0);  // hidden: not hit
  GUI_Exec();
  s_touches.clear();

  press(60, 70);  // a and b: the later, b
  release();
  press(40, 40);  // in the rectangle of c's child, but outside c: a
  release();
  press(12, 12);  // in c
  press(12, 12);  // the same state again: nothing
  press(70, 70);  // moved over b: still c, which holds the capture
  release();
  press(70, 70);  // a new press: b
  WM_HideWindow(b);
  release();      // still b
  press(70, 70);  // b hidden: a
  release();
  const std::vector<Touch> expected = {
      {b, 10, 20, 1},   {b, -50, -50, 0}, {a, 40, 40, 1},   {a, 0, 0, 0},
      {c, 2, 2, 1},     {c, 60, 60, 1},   {c, -10, -10, 0}, {b, 20, 20, 1},
      {b, -50, -50, 0}, {a, 70, 70, 1},   {a, 0, 0, 0},
  };
  EXPECT_EQ(s_touches, expected);
}

}  // namespace
}  // namespace gui_test
