// Bitmaps: the 8888I pixel method and drawing, unscaled and scaled, through any method.
#include <algorithm>
#include <cstring>

#include "gui/src/draw.h"

// ---- local functions ------------------------------------------------------------------------

namespace {

// Red and blue change places and the stored 255 - alpha becomes alpha. The stride is
// 4 x XSize: BytesPerLine is not read.
GUI_COLOR pixel_8888i(const GUI_BITMAP* pBitmap, int x, int y) {
  std::uint32_t word;
  std::memcpy(&word, pBitmap->pData + (std::size_t(y) * pBitmap->XSize + std::size_t(x)) * 4u, 4);
  return (~word & 0xFF000000u) | ((word & 0xFFu) << 16) | (word & 0xFF00u) | ((word >> 16) & 0xFFu);
}

constexpr long long kMaxExtent = 0x7FFF;  // beyond any screen

int scaled(long long size, int mag) { return int(std::min(size * mag / 1000, kMaxExtent)); }

bool drawable(const GUI_BITMAP* pBitmap) {
  return pBitmap != nullptr && pBitmap->pMethods != nullptr &&
         pBitmap->pMethods->pfGetPixel != nullptr;
}

// The source pixel under the centre of the drawn pixel at distance d (>= 0) from the scaled
// bitmap's edge; always inside the bitmap, as the scaled size is truncated.
int source_of(int d, int mag) { return int((2LL * d + 1) * 1000 / (2LL * mag)); }

}  // namespace

// ---- exported variables ---------------------------------------------------------------------

const GUI_BITMAP_METHODS GUI_BitmapMethods8888I = {pixel_8888i};

// ---- exported functions ---------------------------------------------------------------------

void GUI_DrawBitmap(const GUI_BITMAP* pBitmap, int x0, int y0) {
  GUI_DrawBitmapEx(pBitmap, x0, y0, 0, 0, 1000, 1000);
}

void GUI_DrawBitmapEx(const GUI_BITMAP* pBitmap, int x0, int y0, int xCenter, int yCenter, int xMag,
                      int yMag) {
  if (!drawable(pBitmap) || xMag <= 0 || yMag <= 0) return;
  const int width = scaled(pBitmap->XSize, xMag);
  const int height = scaled(pBitmap->YSize, yMag);
  if (width == 0 || height == 0) return;
  const int left = x0 - int(static_cast<long long>(xCenter) * xMag / 1000);
  const int top = y0 - int(static_cast<long long>(yCenter) * yMag / 1000);
  const gui::Rect placed = gui::draw::to_screen({left, top, left + width - 1, top + height - 1});
  const gui::Rect r = gui::draw::clipped(placed);
  for (int y = r.y0; y <= r.y1; ++y) {
    const int sy = source_of(y - placed.y0, yMag);
    for (int x = r.x0; x <= r.x1; ++x) {
      gui::draw::blend_pixel(
          x, y, pBitmap->pMethods->pfGetPixel(pBitmap, source_of(x - placed.x0, xMag), sy));
    }
  }
}
