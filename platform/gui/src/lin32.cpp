// GUIDRV_LIN_32: one 32-bit word a pixel, rows packed from the top, the buffers one after the
// other from the frame-buffer address. GUICC_8888: the pixel word is the colour value.
#include <cstring>
#include <new>

#include "gui/src/display.h"
#include "gui/src/pool.h"

// ---- types ----------------------------------------------------------------------------------

namespace {

// The driver keeps its sizes, frame-buffer address and selected buffer in a Lin32 record taken
// from the pool on the first size call. The API table at the end hands these functions to the
// display layer. Buffer n starts n times vxSize*vySize words after buffer 0, so the virtual size
// must be settled before drawing. Until set_vram supplies an address, copies and fills return at
// once and get_rows returns null. Fills and copies walk row by row with vxSize as the stride and
// do no clipping of their own.
struct Lin32 {
  int xSize;
  int ySize;
  int vxSize;
  int vySize;
  std::uint32_t* vram;  // buffer 0
  int buffer;           // the buffer drawn into
};

// ---- local functions ------------------------------------------------------------------------

// The driver's state comes from the pool with the first size call.
Lin32* state(GUI_DEVICE* device) {
  if (device->pContext == nullptr) {
    // Placement new value-initialises the record, so every size, vram and buffer start at zero. If
    // the pool has no room, pContext stays null and every setter returns 1.
    if (void* block = gui::pool::alloc(sizeof(Lin32))) device->pContext = new (block) Lin32{};
  }
  return static_cast<Lin32*>(device->pContext);
}

// This overload never allocates: before the first size call it yields null, which get_rect turns
// into kNothing and drawable into false.
const Lin32* state(const GUI_DEVICE* device) { return static_cast<const Lin32*>(device->pContext); }

std::size_t buffer_words(const Lin32& s) { return std::size_t(s.vxSize) * std::size_t(s.vySize); }

std::uint32_t* buffer(const Lin32& s, int index) {
  // Example: a 480x272 virtual size gives 130560 words a buffer, so buffer 2 starts 261120 words
  // past vram.
  return s.vram + buffer_words(s) * std::size_t(index);
}

bool drawable(const GUI_DEVICE* device) {
  const Lin32* s = state(device);
  return s != nullptr && s->vram != nullptr;
}

int set_size(GUI_DEVICE* device, int xSize, int ySize) {
  Lin32* s = state(device);
  if (s == nullptr || xSize <= 0 || ySize <= 0) return 1;
  s->xSize = xSize;
  s->ySize = ySize;
  // Until a virtual size is given it equals the visible one.
  if (s->vxSize < xSize) s->vxSize = xSize;
  // The virtual size is only raised here, never lowered, so a later smaller visible size keeps the
  // earlier virtual extent.
  if (s->vySize < ySize) s->vySize = ySize;
  LCD_X_SETSIZE_INFO info{xSize, ySize};
  LCD_X_DisplayDriver(device->LayerIndex, LCD_X_SETSIZE, &info);
  return 0;
}

int set_vsize(GUI_DEVICE* device, int xSize, int ySize) {
  Lin32* s = state(device);
  // A virtual size smaller than the visible one is refused; before any set_size both visible sizes
  // are 0, so any non-negative size is taken.
  if (s == nullptr || xSize < s->xSize || ySize < s->ySize) return 1;
  s->vxSize = xSize;
  s->vySize = ySize;
  return 0;
}

int set_vram(GUI_DEVICE* device, void* pVRAM) {
  Lin32* s = state(device);
  if (s == nullptr) return 1;
  s->vram = static_cast<std::uint32_t*>(pVRAM);
  LCD_X_SETVRAMADDR_INFO info{pVRAM};
  LCD_X_DisplayDriver(device->LayerIndex, LCD_X_SETVRAMADDR, &info);
  return 0;
}

gui::Rect get_rect(const GUI_DEVICE* device) {
  const Lin32* s = state(device);
  // The corners are inclusive: a 480x272 screen gives {0, 0, 479, 271}.
  return s ? gui::Rect{0, 0, s->xSize - 1, s->ySize - 1} : gui::kNothing;
}

void select_buffer(GUI_DEVICE* device, int index) {
  if (Lin32* s = state(device)) s->buffer = index;
}

void copy_buffer(GUI_DEVICE* device, int from, int to) {
  if (!drawable(device) || from == to) return;
  const Lin32& s = *state(device);
  // The whole virtual buffer is copied, not only the visible part.
  std::memcpy(buffer(s, to), buffer(s, from), buffer_words(s) * sizeof(std::uint32_t));
}

void copy_rect(GUI_DEVICE* device, int from, int to, const gui::Rect& r) {
  if (!drawable(device) || from == to) return;
  const Lin32& s = *state(device);
  // Example: a rect at (10, 5) with vxSize 480 starts 5*480+10 = 2410 words into each buffer.
  const std::size_t offset = std::size_t(r.y0) * std::size_t(s.vxSize) + std::size_t(r.x0);
  const std::size_t bytes = std::size_t(r.x1 - r.x0 + 1) * sizeof(std::uint32_t);
  const std::uint32_t* src = buffer(s, from) + offset;
  std::uint32_t* dst = buffer(s, to) + offset;
  for (int y = r.y0; y <= r.y1; ++y, src += s.vxSize, dst += s.vxSize) std::memcpy(dst, src, bytes);
}

gui::Rows get_rows(GUI_DEVICE* device) {
  if (!drawable(device)) return {nullptr, 0};
  const Lin32& s = *state(device);
  // Drawing goes into the buffer chosen by select_buffer, not necessarily the one on the screen.
  return {buffer(s, s.buffer), std::size_t(s.vxSize)};
}

// Four words a step: a fill's rows are long.
void fill_row(std::uint32_t* p, std::size_t n, std::uint32_t color) {
  for (; n >= 4; n -= 4, p += 4) {
    p[0] = color;
    p[1] = color;
    p[2] = color;
    p[3] = color;
  }
  for (; n > 0; --n) *p++ = color;
}

void fill_rect(GUI_DEVICE* device, const gui::Rect& r, GUI_COLOR color) {
  const gui::Rows rows = get_rows(device);
  if (rows.first == nullptr) return;
  const auto width = std::size_t(r.x1 - r.x0 + 1);
  for (int y = r.y0; y <= r.y1; ++y) fill_row(rows.at(y) + r.x0, width, color);
}

}  // namespace

// ---- exported variables ---------------------------------------------------------------------

const GUI_DEVICE_API GUIDRV_Lin32Api = {
    set_size,    set_vsize, set_vram,  get_rect, select_buffer,
    copy_buffer, copy_rect, fill_rect, get_rows,
};

const LCD_API_COLOR_CONV GUICC_8888Api = {};
