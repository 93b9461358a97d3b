// The CHECKBOX widget, two states, classic skin: background (none with GUI_INVALID_COLOR), a
// sunken box filled with the box colour, the image of the state inside it, and a focus frame
// along the edges. Without images of its own it shows a built-in check mark when checked.
#include <algorithm>
#include <array>
#include <cstddef>

#include "gui/gui_widgets.h"
#include "gui/src/draw.h"
#include "gui/src/widgets.h"
#include "gui/src/wm.h"

using namespace gui::wm;

// ---- local definitions ----------------------------------------------------------------------

namespace {

constexpr int kMarkSize = 11;
constexpr char kMark[] =
    "..........."
    ".........#."
    "........##."
    ".......##.."
    ".#....##..."
    ".##..##...."
    "..####....."
    "...##......"
    "..........."
    "..........."
    "...........";
static_assert(sizeof(kMark) == kMarkSize * kMarkSize + 1);

// 8888I pixels: the mark in one grey, opaque; transparent around it.
constexpr std::array<std::uint8_t, kMarkSize * kMarkSize * 4> mark_pixels(std::uint8_t grey) {
  std::array<std::uint8_t, kMarkSize * kMarkSize * 4> pixels{};
  for (std::size_t i = 0; i < sizeof(kMark) - 1; ++i) {
    const bool set = kMark[i] == '#';
    pixels[i * 4 + 0] = set ? grey : 0;
    pixels[i * 4 + 1] = set ? grey : 0;
    pixels[i * 4 + 2] = set ? grey : 0;
    pixels[i * 4 + 3] = set ? 0x00 : 0xFF;
  }
  return pixels;
}

constexpr auto kMarkDisabledPixels = mark_pixels(0x80);
constexpr auto kMarkEnabledPixels = mark_pixels(0x00);

constexpr GUI_BITMAP mark(const std::uint8_t* pixels) {
  return {kMarkSize, kMarkSize, kMarkSize * 4, 32, pixels, nullptr, &GUI_BitmapMethods8888I};
}

constexpr GUI_BITMAP kMarkDisabled = mark(kMarkDisabledPixels.data());
constexpr GUI_BITMAP kMarkEnabled = mark(kMarkEnabledPixels.data());

constexpr GUI_COLOR kBoxShadow = 0xFF404040u;
constexpr GUI_COLOR kBoxLight = 0xFFC0C0C0u;
constexpr int kEnabled = 1;  // no call disables a widget

// ---- types ----------------------------------------------------------------------------------

struct Look {
  const GUI_BITMAP* images[4];  // by 2 x checked + enabled
  GUI_COLOR boxBk[2];           // by enabled
  GUI_COLOR bk;
  GUI_COLOR focus;
};

constexpr Look kDefaultLook{{nullptr, nullptr, &kMarkDisabled, &kMarkEnabled},
                            {0xFFC0C0C0u, 0xFFFFFFFFu},
                            GUI_INVALID_COLOR,
                            0xFF000000u};

struct Checkbox : Window {
  Look look;
  bool checked;
  bool pressed;
};

// ---- variables ------------------------------------------------------------------------------

constinit Look s_defaults = kDefaultLook;

// ---- local functions ------------------------------------------------------------------------

// The box fits the largest image, so that it keeps its size from state to state.
int box_size(const Look& look) {
  int inner = 0;
  for (const GUI_BITMAP* image : look.images) {
    if (image != nullptr) inner = std::max({inner, int(image->XSize), int(image->YSize)});
  }
  return inner + 4;  // a frame and a margin on each side
}

void paint(const Checkbox& c) {
  using gui::draw::fill_rect;
  if (c.look.bk != GUI_INVALID_COLOR) fill_rect(0, 0, c.width() - 1, c.height() - 1, c.look.bk);
  const int box = box_size(c.look);
  const int at = std::max(0, (c.height() - box) / 2);
  gui::draw::frame(at, at, at + box - 1, at + box - 1, kBoxShadow, kBoxLight);
  fill_rect(at + 1, at + 1, at + box - 2, at + box - 2, c.look.boxBk[kEnabled]);
  if (const GUI_BITMAP* image = c.look.images[2 * (c.checked ? 1 : 0) + kEnabled]) {
    GUI_DrawBitmap(image, at + (box - image->XSize) / 2, at + (box - image->YSize) / 2);
  }
  if (focus() == &c) gui::widgets::draw_focus(&c, c.look.focus);
}

void touch(Checkbox& c, const GUI_PID_STATE& state) {
  if (state.Pressed && !c.pressed) {
    c.pressed = true;
    c.checked = !c.checked;
    invalidate(&c);
    // Notifications last: the parent may run a nested pass.
    notify_parent(&c, WM_NOTIFICATION_CLICKED);
    notify_parent(&c, WM_NOTIFICATION_VALUE_CHANGED);
  } else if (!state.Pressed && c.pressed) {
    c.pressed = false;
    notify_parent(&c, WM_NOTIFICATION_RELEASED);
  }
}

constexpr WindowClass kCheckboxClass{gui::widgets::touch_widget_proc<Checkbox, paint, touch>,
                                     kFocusable};

Checkbox* checkbox(WM_HWIN hObj) { return window_of<Checkbox>(hObj, kCheckboxClass); }

}  // namespace

// ---- exported functions ---------------------------------------------------------------------

WM_HWIN CHECKBOX_CreateEx(int x0, int y0, int xSize, int ySize, WM_HWIN hParent,
                          std::uint32_t WinFlags, int, int Id) {
  Checkbox* c =
      create<Checkbox>(kCheckboxClass, {x0, y0, xSize, ySize, hParent, WinFlags, nullptr, Id, 0});
  if (c == nullptr) return 0;
  c->look = s_defaults;
  if (c->look.bk == GUI_INVALID_COLOR) c->flags |= kTransparent;
  return handle(c);
}

int CHECKBOX_IsChecked(WM_HWIN hObj) {
  const Checkbox* c = checkbox(hObj);
  return c != nullptr && c->checked ? 1 : 0;
}

void CHECKBOX_SetBoxBkColor(WM_HWIN hObj, GUI_COLOR Color, int Index) {
  Checkbox* c = checkbox(hObj);
  if (c == nullptr || Index < 0 || Index > 1 || c->look.boxBk[Index] == Color) return;
  c->look.boxBk[Index] = Color;
  invalidate(c);
}

void CHECKBOX_SetDefaultSkinClassic() {}

void CHECKBOX_SetDefaultImage(const GUI_BITMAP* pBitmap, unsigned Index) {
  if (Index < 4) s_defaults.images[Index] = pBitmap;
}

void CHECKBOX_SetDefaultBkColor(GUI_COLOR Color) { s_defaults.bk = Color; }

void CHECKBOX_SetDefaultFocusColor(GUI_COLOR Color) { s_defaults.focus = Color; }

void gui::widgets::reset_checkbox_defaults() { s_defaults = kDefaultLook; }
