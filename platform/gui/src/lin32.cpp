// GUIDRV_LIN_32: one 32-bit word a pixel, rows packed from the top, the buffers one after the
// other from the frame-buffer address. GUICC_8888: the pixel word is the colour value.
#include <cstring>
#include <new>

#include "gui/src/display.h"
#include "gui/src/pool.h"

// ---- types ----------------------------------------------------------------------------------

namespace {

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
    if (void* block = gui::pool::alloc(sizeof(Lin32))) device->pContext = new (block) Lin32{};
  }
  return static_cast<Lin32*>(device->pContext);
}

const Lin32* state(const GUI_DEVICE* device) { return static_cast<const Lin32*>(device->pContext); }

std::size_t buffer_words(const Lin32& s) { return std::size_t(s.vxSize) * std::size_t(s.vySize); }

std::uint32_t* buffer(const Lin32& s, int index) {
  return s.vram + buffer_words(s) * std::size_t(index);
}

std::uint32_t* pixel(GUI_DEVICE* device, int x, int y) {
  const Lin32& s = *state(device);
  return buffer(s, s.buffer) + std::size_t(y) * std::size_t(s.vxSize) + std::size_t(x);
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
  if (s->vySize < ySize) s->vySize = ySize;
  LCD_X_SETSIZE_INFO info{xSize, ySize};
  LCD_X_DisplayDriver(device->LayerIndex, LCD_X_SETSIZE, &info);
  return 0;
}

int set_vsize(GUI_DEVICE* device, int xSize, int ySize) {
  Lin32* s = state(device);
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
  return s ? gui::Rect{0, 0, s->xSize - 1, s->ySize - 1} : gui::Rect{0, 0, -1, -1};
}

void select_buffer(GUI_DEVICE* device, int index) {
  if (Lin32* s = state(device)) s->buffer = index;
}

void copy_buffer(GUI_DEVICE* device, int from, int to) {
  if (!drawable(device) || from == to) return;
  const Lin32& s = *state(device);
  std::memcpy(buffer(s, to), buffer(s, from), buffer_words(s) * sizeof(std::uint32_t));
}

void copy_rect(GUI_DEVICE* device, int from, int to, const gui::Rect& r) {
  if (!drawable(device) || from == to) return;
  const Lin32& s = *state(device);
  const std::size_t offset = std::size_t(r.y0) * std::size_t(s.vxSize) + std::size_t(r.x0);
  const std::size_t bytes = std::size_t(r.x1 - r.x0 + 1) * sizeof(std::uint32_t);
  const std::uint32_t* src = buffer(s, from) + offset;
  std::uint32_t* dst = buffer(s, to) + offset;
  for (int y = r.y0; y <= r.y1; ++y, src += s.vxSize, dst += s.vxSize) std::memcpy(dst, src, bytes);
}

void fill_rect(GUI_DEVICE* device, const gui::Rect& r, LCD_PIXELINDEX index) {
  if (!drawable(device)) return;
  const auto stride = std::size_t(state(device)->vxSize);
  std::uint32_t* row = pixel(device, r.x0, r.y0);
  for (int y = r.y0; y <= r.y1; ++y, row += stride) {
    for (int i = 0; i <= r.x1 - r.x0; ++i) row[i] = index;
  }
}

void set_pixel(GUI_DEVICE* device, int x, int y, LCD_PIXELINDEX index) {
  if (drawable(device)) *pixel(device, x, y) = index;
}

LCD_PIXELINDEX get_pixel(GUI_DEVICE* device, int x, int y) {
  return drawable(device) ? *pixel(device, x, y) : 0;
}

LCD_PIXELINDEX same_index(GUI_COLOR color) { return color; }
GUI_COLOR same_color(LCD_PIXELINDEX index) { return index; }

}  // namespace

// ---- exported variables ---------------------------------------------------------------------

const GUI_DEVICE_API GUIDRV_Lin32Api = {
    set_size,    set_vsize, set_vram,  get_rect,  select_buffer,
    copy_buffer, copy_rect, fill_rect, set_pixel, get_pixel,
};

const LCD_API_COLOR_CONV GUICC_8888Api = {same_index, same_color};
