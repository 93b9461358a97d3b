// The IMAGE widget: a transparent window showing a bitmap or a BMP file at its top-left corner.
#include "gui/gui_widgets.h"
#include "gui/src/bitmap.h"
#include "gui/src/bmp.h"
#include "gui/src/wm.h"

using namespace gui::wm;

// ---- types ----------------------------------------------------------------------------------

namespace {

enum class Opacity : std::uint8_t { unknown, opaque, mixed };

struct Image : Window {
  const GUI_BITMAP* bitmap;
  const std::uint8_t* bmp;
  std::uint32_t bmpSize;
  Opacity opacity;  // of the bitmap over the window's area, found out at the first asking
};

// ---- local functions ------------------------------------------------------------------------

void image_proc(Window* window, WM_MESSAGE* msg) {
  const auto* image = static_cast<Image*>(window);
  if (msg->MsgId != WM_PAINT) {
    WM_DefaultProc(msg);
  } else if (image->bitmap != nullptr) {
    GUI_DrawBitmap(image->bitmap, 0, 0);
  } else if (image->bmp != nullptr) {
    gui::draw_bmp(image->bmp, image->bmpSize, 0, 0);
  }
}

// A bitmap whose opaque pixels cover the whole window hides what lies beneath.
bool image_opaque(Window* window) {
  auto* image = static_cast<Image*>(window);
  if (image->bitmap == nullptr) return false;
  if (image->opacity == Opacity::unknown) {
    image->opacity = gui::opaque_over(*image->bitmap, window->width(), window->height())
                         ? Opacity::opaque
                         : Opacity::mixed;
  }
  return image->opacity == Opacity::opaque;
}

constexpr WindowClass kImageClass{image_proc, kTransparent, image_opaque};

WM_HWIN create_image(const CreateArgs& args) { return handle(create<Image>(kImageClass, args)); }

void show(WM_HWIN hObj, const GUI_BITMAP* bitmap, const std::uint8_t* bmp, std::uint32_t bmpSize) {
  Image* image = window_of<Image>(hObj, kImageClass);
  if (image == nullptr ||
      (image->bitmap == bitmap && image->bmp == bmp && image->bmpSize == bmpSize)) {
    return;
  }
  image->bitmap = bitmap;
  image->bmp = bmp;
  image->bmpSize = bmpSize;
  image->opacity = Opacity::unknown;
  invalidate(image);
}

}  // namespace

// ---- exported functions ---------------------------------------------------------------------

WM_HWIN IMAGE_CreateEx(int x0, int y0, int xSize, int ySize, WM_HWIN hParent,
                       std::uint32_t WinFlags, int, int Id) {
  return create_image({x0, y0, xSize, ySize, hParent, WinFlags, nullptr, Id, 0});
}

// Dialog items appear with their dialog.
WM_HWIN IMAGE_CreateIndirect(const GUI_WIDGET_CREATE_INFO* pCreateInfo, WM_HWIN hParent, int x0,
                             int y0, WM_CALLBACK*) {
  const GUI_WIDGET_CREATE_INFO& ci = *pCreateInfo;
  return create_image({ci.x0 + x0, ci.y0 + y0, ci.xSize, ci.ySize, hParent, ci.Flags | WM_CF_SHOW,
                       nullptr, ci.Id, int(ci.NumExtraBytes)});
}

void IMAGE_SetBitmap(WM_HWIN hObj, const GUI_BITMAP* pBitmap) { show(hObj, pBitmap, nullptr, 0); }

void IMAGE_SetBMP(WM_HWIN hObj, const void* pData, std::uint32_t FileSize) {
  show(hObj, nullptr, static_cast<const std::uint8_t*>(pData), FileSize);
}
