// A recording stand-in for the graphics library and the kernel's delay, linked with the
// application's GUI sources in place of the real library. Every call the application makes is
// logged with its arguments in order; windows keep their tree, stacking and visibility as the
// library keeps them, and the tests set slider values and checkbox states.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "call_log.h"
#include "gui/gui.h"

namespace gui_double {

using call_log::as_arg;
using call_log::call;
using call_log::Call;

inline constexpr WM_HWIN kDesktop = 1;

struct Window {
  std::string kind;  // the create call: "IMAGE_CreateEx", "WINDOW_CreateIndirect", ...
  WM_HWIN parent = 0;
  int x = 0;  // relative to the parent
  int y = 0;
  int width = 0;
  int height = 0;
  std::uint32_t flags = 0;
  int exFlags = 0;
  int id = 0;
  WM_CALLBACK* cb = nullptr;
  int extraBytes = 0;
  bool visible = false;           // the window's own flag
  bool ended = false;             // a dialog ended by GUI_EndDialog
  std::vector<WM_HWIN> children;  // bottom to top
  const GUI_BITMAP* bitmap = nullptr;
  int value = 0;  // SLIDER
  int min = 0;
  int max = 100;
  int ticks = 0;
  bool checked = false;  // CHECKBOX
  GUI_COLOR boxBk[2] = {};
};

// What the kernel's delay does when the task reaches its loop: the task body ends there.
struct EndOfTask {};

// Forgets every window, call and setting: the library as before GUI_Init. The task body ends at
// its `loopDelays`-th delay of `loopTicks`.
void reset(std::uint32_t loopTicks = 20, int loopDelays = 2);

const std::vector<Call>& calls();
void clear_calls();
// The calls to the named functions only, in order.
std::vector<Call> calls_of(const std::vector<std::string>& fns);
// Every call but those to the named functions, in order.
std::vector<Call> calls_except(const std::vector<std::string>& fns);

// Every window made so far (dialog items included), in creation order.
const std::vector<WM_HWIN>& created();
Window& window(WM_HWIN hWin);
// Own flag set and every parent's too, up to the desktop.
bool on_panel(WM_HWIN hWin);

void set_slider_value(WM_HWIN hSlider, int value);  // kept inside the slider's range
void set_checked(WM_HWIN hCheckbox, bool checked);
// Sends WM_NOTIFY_PARENT with the code to the callback of the widget's parent, as the widget does.
void notify_parent(WM_HWIN hWidget, int code);

// The slider skin properties of index 0 (pressed) or 1 (unpressed) as set now.
SLIDER_SKINFLEX_PROPS skin(int index);

// Called inside every GUI_Exec, to see the state a nested pass would find.
void on_gui_exec(std::function<void()> hook);

}  // namespace gui_double
