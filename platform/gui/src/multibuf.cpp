// Multiple buffering. The front and pending indices are shared with the display's frame-done
// interrupt (GUI_MULTIBUF_Confirm): the interrupt writes them only while a buffer is pending,
// and then the drawing side waits in LCD_X_DisplayDriver and touches neither.
#include "multibuf.h"

#include "display.h"
#include "gui_core.h"

// ---- types ----------------------------------------------------------------------------------

namespace {

constexpr int kMaxBuffers = 3;

struct Layer {
  int count = 0;
  int back = 0;              // the buffer drawn into
  volatile int front = 0;    // the buffer on the screen
  volatile int pending = 0;  // handed to the display and not yet confirmed; -1 none
  int nesting = 0;
};

// ---- variables ------------------------------------------------------------------------------

constinit Layer s_layer;

}  // namespace

// ---- exported functions ---------------------------------------------------------------------

void GUI_MULTIBUF_Config(int NumBuffers) {
  if (NumBuffers >= 1 && NumBuffers <= kMaxBuffers) s_layer.count = NumBuffers;
}

void GUI_MULTIBUF_Begin() {
  if (s_layer.nesting++ > 0 || s_layer.count < 2) return;
  int back = (s_layer.back + 1) % s_layer.count;
  if (back == s_layer.front) back = (back + 1) % s_layer.count;
  if (back == s_layer.back) return;
  // The old back buffer holds the frame on the screen; only what changes is drawn over it.
  gui::display::copy_buffer(s_layer.back, back);
  s_layer.back = back;
  gui::display::select_buffer(back);
}

void GUI_MULTIBUF_End() {
  if (s_layer.nesting == 0 || --s_layer.nesting > 0 || s_layer.count < 2) return;
  s_layer.pending = s_layer.back;
  gui::display::show_buffer(s_layer.back);
}

void GUI_MULTIBUF_Confirm(int Index) {
  if (s_layer.pending < 0 || Index < 0 || Index >= s_layer.count) return;
  s_layer.front = Index;
  s_layer.pending = -1;
}

namespace gui::multibuf {

void reset() {
  s_layer.count = 0;
  s_layer.back = 0;
  s_layer.front = 0;
  s_layer.pending = 0;
  s_layer.nesting = 0;
}

}  // namespace gui::multibuf
