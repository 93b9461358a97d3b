// Motion support. A press sends WM_MOTION_INIT to the window under the finger; a window that
// answers with horizontal motion managed by itself gets WM_MOTION_MOVE once the finger has
// moved kThreshold pixels from the press, with dx since the previous move. On release it is
// asked for its position and glides, easing out over kGlideTime, to the multiple of its snap
// distance nearest to that position carried on by the release speed (at most one snap
// distance); then it is asked again and the final move lands it on the nearest multiple.
// A press on the window during its glide goes on with the same gesture; a press elsewhere ends
// the glide with its last move before the press is hit-tested. Time is GUI_GetTime
// when the window manager takes a state: pointer states carry none.
#include "gui/src/motion.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "gui/src/wm.h"

namespace gui::motion {

// ---- local definitions ----------------------------------------------------------------------

namespace {

constexpr int kThreshold = 8;    // pixels from the press before a drag starts
constexpr int kThrowTime = 50;   // the release speed carries the target this much further on
constexpr int kHoldTime = 100;   // a finger resting this long before it lifts throws nothing
constexpr int kGlideTime = 300;  // from release to the final move
constexpr int kStepPeriod = 10;  // at most one glide step in this time
constexpr std::uint32_t kManagedX = WM_CF_MOTION_X | WM_MOTION_MANAGE_BY_WINDOW;

// ---- types ----------------------------------------------------------------------------------

enum class Phase : std::uint8_t { idle, pressed, dragging, gliding };

struct Sample {
  int x;
  GUI_TIMER_TIME t;
};

struct Motion {
  bool enabled;
  Phase phase;
  wm::Window* window;
  int snap;
  int pressX;
  int lastX;      // where the finger was at the last move
  Sample newest;  // of the pointer
  Sample older;   // the newest one taken at an earlier time
  bool haveOlder;
  int from;  // the glide, in the window's positions as the moves add up
  int to;
  int sent;
  GUI_TIMER_TIME start;
  GUI_TIMER_TIME lastStep;
};

// ---- variables ------------------------------------------------------------------------------

constinit Motion s_motion{};

// ---- local functions ------------------------------------------------------------------------

int elapsed(GUI_TIMER_TIME since, GUI_TIMER_TIME now) {
  return static_cast<int>(static_cast<unsigned>(now) - static_cast<unsigned>(since));
}

// Positions are the window's answers: kept in range whatever it answers.
int to_int(long long v) {
  return int(
      std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Half-way positions go away from zero.
long long nearest(long long pos, int snap) {
  if (snap <= 0) return pos;
  long long q = pos / snap;
  if (2 * std::llabs(pos % snap) >= snap) q += pos < 0 ? -1 : 1;
  return q * snap;
}

void send_motion(wm::Window* window, WM_MOTION_INFO& info) { wm::send(window, WM_MOTION, &info); }

int position_of(wm::Window* window) {
  WM_MOTION_INFO info{};
  info.Cmd = WM_MOTION_GETPOS;
  send_motion(window, info);
  return info.xPos;
}

void move(wm::Window* window, int dx, bool final) {
  WM_MOTION_INFO info{};
  info.Cmd = WM_MOTION_MOVE;
  info.FinalMove = final ? 1 : 0;
  info.dx = dx;
  send_motion(window, info);
}

void restart_samples(int x, GUI_TIMER_TIME now) {
  s_motion.newest = {x, now};
  s_motion.haveOlder = false;
}

void sample(int x, GUI_TIMER_TIME now) {
  if (now != s_motion.newest.t) {
    s_motion.older = s_motion.newest;
    s_motion.haveOlder = true;
  }
  s_motion.newest = {x, now};
}

int throw_distance(GUI_TIMER_TIME now) {
  if (!s_motion.haveOlder || elapsed(s_motion.newest.t, now) > kHoldTime) return 0;
  const int dt = elapsed(s_motion.older.t, s_motion.newest.t);
  const long distance = long(s_motion.newest.x - s_motion.older.x) * kThrowTime / (dt > 0 ? dt : 1);
  const long limit = s_motion.snap > 0 ? s_motion.snap : 0;
  return int(distance > limit ? limit : distance < -limit ? -limit : distance);
}

void finish() {
  wm::Window* window = s_motion.window;
  s_motion.phase = Phase::idle;
  s_motion.window = nullptr;
  const int pos = position_of(window);
  move(window, to_int(nearest(pos, s_motion.snap) - pos), true);
}

void press(const GUI_PID_STATE& state, GUI_TIMER_TIME now) {
  end_glide_unless_at(state.x, state.y);
  if (s_motion.phase == Phase::gliding) {  // caught on the gliding window
    s_motion.phase = Phase::dragging;
    s_motion.lastX = state.x;
    restart_samples(state.x, now);
    return;
  }
  s_motion.phase = Phase::idle;
  s_motion.window = nullptr;
  wm::Window* w = wm::hit(state.x, state.y);
  if (w == nullptr) return;
  WM_MOTION_INFO info{};
  info.Cmd = WM_MOTION_INIT;
  send_motion(w, info);
  if ((info.Flags & kManagedX) != kManagedX) return;
  s_motion.window = w;
  s_motion.snap = info.SnapX;
  s_motion.pressX = state.x;
  s_motion.phase = Phase::pressed;
  restart_samples(state.x, now);
}

void drag(int x, GUI_TIMER_TIME now) {
  if (s_motion.phase == Phase::pressed && std::abs(x - s_motion.pressX) >= kThreshold) {
    s_motion.phase = Phase::dragging;
    s_motion.lastX = s_motion.pressX;
  }
  if (s_motion.phase != Phase::pressed && s_motion.phase != Phase::dragging) return;
  sample(x, now);
  if (s_motion.phase != Phase::dragging || x == s_motion.lastX) return;
  const int dx = x - s_motion.lastX;
  s_motion.lastX = x;
  move(s_motion.window, dx, false);
}

// The release's own coordinates are not used: the touch poll sends whatever the controller
// held when the finger left.
void release(GUI_TIMER_TIME now) {
  if (s_motion.phase == Phase::pressed) {  // a tap
    s_motion.phase = Phase::idle;
    s_motion.window = nullptr;
  } else if (s_motion.phase == Phase::dragging) {
    const int pos = position_of(s_motion.window);
    s_motion.from = pos;
    s_motion.sent = pos;
    s_motion.to = to_int(nearest(static_cast<long long>(pos) + throw_distance(now), s_motion.snap));
    s_motion.start = now;
    s_motion.lastStep = now;
    s_motion.phase = Phase::gliding;
  }
}

}  // namespace

// ---- exported functions ---------------------------------------------------------------------

void reset() { s_motion = {}; }

void end_glide_unless_at(int x, int y) {
  if (s_motion.phase == Phase::gliding && wm::hit(x, y) != s_motion.window) finish();
}

bool enabled() { return s_motion.enabled; }

void on_pointer(const GUI_PID_STATE& state, bool wasPressed) {
  const GUI_TIMER_TIME now = GUI_GetTime();
  if (state.Pressed && !wasPressed) {
    press(state, now);
  } else if (state.Pressed) {
    drag(state.x, now);
  } else if (wasPressed) {
    release(now);
  }
}

bool step() {
  if (s_motion.phase != Phase::gliding) return false;
  const GUI_TIMER_TIME now = GUI_GetTime();
  const int t = elapsed(s_motion.start, now);
  if (s_motion.from == s_motion.to || t >= kGlideTime) {
    finish();
    return true;
  }
  if (elapsed(s_motion.lastStep, now) < kStepPeriod) return false;
  s_motion.lastStep = now;
  // Ease out: the speed falls linearly to 0 at the end.
  const long long left = kGlideTime - t;
  const long long square = static_cast<long long>(kGlideTime) * kGlideTime;
  const long long way = static_cast<long long>(s_motion.to) - s_motion.from;
  const int want = to_int(s_motion.from + way * (square - left * left) / square);
  if (want == s_motion.sent) return false;
  const int dx = to_int(static_cast<long long>(want) - s_motion.sent);
  s_motion.sent = want;
  move(s_motion.window, dx, false);
  return true;
}

void forget(const wm::Window* window) {
  if (s_motion.window == window) {
    s_motion.phase = Phase::idle;
    s_motion.window = nullptr;
  }
}

}  // namespace gui::motion

int WM_MOTION_Enable(int OnOff) {
  const bool old = gui::motion::s_motion.enabled;
  gui::motion::s_motion.enabled = OnOff != 0;
  if (!OnOff) gui::motion::forget(gui::motion::s_motion.window);
  return old;
}
