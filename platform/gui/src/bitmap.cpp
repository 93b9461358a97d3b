// Bitmaps: the 8888I pixel method and drawing, unscaled and scaled, a row at a time.
#include "gui/src/bitmap.h"

#include <algorithm>
#include <cstring>

#include "gui/src/display.h"
#include "gui/src/draw.h"
#include "gui/src/pixels.h"

// ---- local definitions ----------------------------------------------------------------------

namespace {

constexpr long long kMaxExtent = 0x7FFF;  // beyond any screen
constexpr int kUnscaled = 1000;
constexpr int kTableColumns = 256;  // drawn columns whose source columns are worked out at once

// ---- types ----------------------------------------------------------------------------------

// A draw after placing and clipping: the bitmap, where the scaled bitmap lies on the screen and
// the rows it goes into.
struct Draw {
  const GUI_BITMAP* bitmap;
  gui::Rect placed;
  std::uint32_t twiceYMag;
  gui::Rows rows;
};

// ---- local functions ------------------------------------------------------------------------

std::uint32_t word_at(const std::uint8_t* p) {
  std::uint32_t word;
  std::memcpy(&word, p, sizeof word);
  return word;
}

// The stride is 4 x XSize: BytesPerLine is not read.
const std::uint8_t* row_8888i(const GUI_BITMAP& bitmap, int y) {
  return bitmap.pData + std::size_t(y) * bitmap.XSize * 4u;
}

GUI_COLOR pixel_8888i(const GUI_BITMAP* pBitmap, int x, int y) {
  return gui::pixels::from_8888i(word_at(row_8888i(*pBitmap, y) + std::size_t(x) * 4u));
}

int scaled(long long size, int mag) { return int(std::min(size * mag / 1000, kMaxExtent)); }

bool drawable(const GUI_BITMAP* pBitmap) {
  return pBitmap != nullptr && pBitmap->pMethods != nullptr &&
         pBitmap->pMethods->pfGetPixel != nullptr;
}

// The source pixel under the centre of the drawn pixel at distance d (>= 0) from the scaled
// bitmap's edge, (2d + 1) * 1000 / (2 mag); always inside the bitmap, as the scaled size is
// truncated. d stays below 0x7FFF and 2 mag below 2^32, so 32 bits hold every term.
int source_of(int d, std::uint32_t twiceMag) {
  return int(std::uint32_t(2 * d + 1) * 1000u / twiceMag);
}

// Rows r.y0 to r.y1 of columns r.x0 to r.x1. `Columns` steps through the source columns of
// the drawn ones: made for a row, next() gives the first and each following one in turn.
// 8888I words are read in place, other formats through their pixel method.
template <class Columns>
void draw_rect(const Draw& d, const gui::Rect& r, const Columns& columns) {
  const GUI_BITMAP* bitmap = d.bitmap;
  const auto count = std::size_t(r.x1 - r.x0 + 1);
  for (int y = r.y0; y <= r.y1; ++y) {
    const int sy = source_of(y - d.placed.y0, d.twiceYMag);
    std::uint32_t* out = d.rows.at(y) + r.x0;
    std::uint32_t* const end = out + count;
    Columns column = columns;
    // r is not empty: every row has a first pixel.
    if (bitmap->pMethods == GUI_DRAW_BMPM8888I) {
      const std::uint8_t* words = row_8888i(*bitmap, sy);
      do {
        gui::pixels::put_8888i(*out, word_at(words + 4 * column.next()));
      } while (++out != end);
    } else {
      do {
        gui::pixels::put(*out, bitmap->pMethods->pfGetPixel(bitmap, column.next(), sy));
      } while (++out != end);
    }
  }
}

// Unscaled: the source columns follow one another.
struct Following {
  int column;
  int next() { return column++; }
};

// Scaled: taken from a table.
struct FromTable {
  const std::uint16_t* column;
  int next() { return *column++; }
};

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
  if (r.empty()) return;
  const Draw d{pBitmap, placed, 2u * std::uint32_t(yMag), gui::display::rows()};
  if (d.rows.first == nullptr) return;
  if (xMag == kUnscaled) {
    draw_rect(d, r, Following{r.x0 - placed.x0});
    return;
  }
  const std::uint32_t twiceXMag = 2u * std::uint32_t(xMag);
  std::uint16_t sources[kTableColumns];
  for (int from = r.x0; from <= r.x1; from += kTableColumns) {
    const int to = std::min(r.x1, from + kTableColumns - 1);
    for (int x = from; x <= to; ++x) {
      sources[x - from] = std::uint16_t(source_of(x - placed.x0, twiceXMag));
    }
    draw_rect(d, {from, r.y0, to, r.y1}, FromTable{sources});
  }
}

namespace gui {

bool opaque_over(const GUI_BITMAP& bitmap, int width, int height) {
  if (bitmap.pMethods != GUI_DRAW_BMPM8888I || bitmap.XSize < width || bitmap.YSize < height) {
    return false;
  }
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* words = row_8888i(bitmap, y);
    std::uint32_t any = 0;  // 255 - alpha is 0 in every opaque word
    for (int x = 0; x < width; ++x) any |= word_at(words + 4 * x);
    if ((any >> 24) != 0) return false;
  }
  return true;
}

}  // namespace gui
