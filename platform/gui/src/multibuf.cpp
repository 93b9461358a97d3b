// Multiple buffering. The front and pending indices are shared with the display's frame-done
// interrupt (GUI_MULTIBUF_Confirm): the interrupt writes them only while a buffer is pending,
// and then the drawing side waits in LCD_X_DisplayDriver and touches neither.
//
// With two buffers the new back buffer holds the frame before the one on the screen, so it
// differs from the screen only where the last frame drew: a frame copies just those areas,
// less the ones it repaints itself, and the whole buffer when the record is unknown (the first
// frame, drawing outside a frame, a frame the window manager did not announce).
#include "gui/src/multibuf.h"

#include "gui/gui_core.h"
#include "gui/src/display.h"

// ---- types ----------------------------------------------------------------------------------

namespace {

constexpr int kMaxBuffers = 3;
constexpr int kMaxAreas = 8;  // as many as the window manager keeps invalid

struct Layer {
  int count = 0;
  int back = 0;              // the buffer drawn into
  volatile int front = 0;    // the buffer on the screen
  volatile int pending = 0;  // handed to the display and not yet confirmed; -1 none
  int nesting = 0;
};

// Where a frame drew; unknown means anywhere.
struct Drawn {
  gui::Rect area[kMaxAreas];
  int count;
  bool known;
};

// ---- variables ------------------------------------------------------------------------------

constinit Layer s_layer;
constinit Drawn s_lastFrame{};  // what the frame in the back buffer drew over its copy
constinit std::uint64_t s_bytesCopied = 0;
constinit bool s_fullCopy = false;

// ---- local functions ------------------------------------------------------------------------

bool covered(const gui::Rect& r, const Drawn& frame) {
  for (int i = 0; i < frame.count; ++i) {
    if (frame.area[i].contains(r)) return true;
  }
  return false;
}

// Brings buffer `to` up to the frame in buffer `from` before `frame` draws into `to`.
void copy_stale(int from, int to, const Drawn& frame) {
  const gui::Rect screen = gui::display::screen();
  if (s_fullCopy || s_layer.count != 2 || !s_lastFrame.known) {
    gui::display::copy_buffer(from, to);
    s_bytesCopied += std::uint64_t(screen.area()) * sizeof(std::uint32_t);
    return;
  }
  for (int i = 0; i < s_lastFrame.count; ++i) {
    const gui::Rect& r = s_lastFrame.area[i];
    if (covered(r, frame)) continue;
    gui::display::copy_rect(from, to, r);
    s_bytesCopied += std::uint64_t(r.area()) * sizeof(std::uint32_t);
  }
}

}  // namespace

// ---- exported functions ---------------------------------------------------------------------

void GUI_MULTIBUF_Config(int NumBuffers) {
  if (NumBuffers >= 1 && NumBuffers <= kMaxBuffers) s_layer.count = NumBuffers;
}

void GUI_MULTIBUF_Begin() { gui::multibuf::begin_frame(nullptr, -1); }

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
  s_lastFrame = {};
  s_bytesCopied = 0;
}

// `count` < 0: the frame's areas are unknown.
void begin_frame(const Rect* areas, int count) {
  if (s_layer.nesting++ > 0 || s_layer.count < 2) return;
  Drawn frame{{}, 0, count >= 0 && count <= kMaxAreas};
  for (int i = 0; frame.known && i < count; ++i) frame.area[frame.count++] = areas[i];
  int back = (s_layer.back + 1) % s_layer.count;
  if (back == s_layer.front) back = (back + 1) % s_layer.count;
  if (back == s_layer.back) {
    // Drawn over again: the record would have to hold both frames.
    s_lastFrame.known = false;
    return;
  }
  copy_stale(s_layer.back, back, frame);
  s_lastFrame = frame;
  s_layer.back = back;
  display::select_buffer(back);
}

void note_drawing() {
  if (s_layer.nesting == 0) s_lastFrame.known = false;
}

std::uint64_t bytes_copied() { return s_bytesCopied; }

void set_full_copy(bool on) { s_fullCopy = on; }

}  // namespace gui::multibuf
