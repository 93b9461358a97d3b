// The library's start and its passes.
#include "gui/src/display.h"
#include "gui/src/draw.h"
#include "gui/src/motion.h"
#include "gui/src/multibuf.h"
#include "gui/src/pid.h"
#include "gui/src/pool.h"
#include "gui/src/widgets.h"
#include "gui/src/wm.h"

// ---- variables ------------------------------------------------------------------------------

namespace {

constinit int s_passDepth = 0;  // passes running: more than one inside a callback of a pass

}  // namespace

// ---- exported functions ---------------------------------------------------------------------

int GUI_Init() {
  gui::pool::reset();
  gui::display::reset();
  gui::multibuf::reset();
  gui::pid::reset();
  gui::wm::reset();
  gui::wm::reset_invalid();
  gui::wm::reset_input();
  gui::motion::reset();
  gui::draw::reset_defaults();
  gui::widgets::reset_defaults();
  s_passDepth = 0;

  GUI_X_Config();
  LCD_X_Config();
  GUI_X_Init();
  gui::draw::reset();
  gui::wm::init();
  return gui::display::start();
}

GUI_TIMER_TIME GUI_GetTime() { return GUI_X_GetTime(); }

int WM_Exec1() {
  if (gui::wm::desktop() == nullptr) return 0;
  ++s_passDepth;
  bool did = false;
  // Only the outermost pass deletes: a nested one runs inside a callback of a live window.
  if (s_passDepth == 1) did = gui::wm::delete_ended();
  did = gui::wm::handle_pointer() || did;
  did = gui::motion::step() || did;
  did = gui::wm::paint() || did;
  --s_passDepth;
  return did ? 1 : 0;
}

int GUI_Exec() {
  int any = 0;
  while (WM_Exec1() != 0) any = 1;
  return any;
}
