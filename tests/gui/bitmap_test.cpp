// Bitmap pixels and their blending, scaled drawing at the carousel's magnifications, and the
// BMP reader through an IMAGE widget.
#include <algorithm>

#include "gui_test.h"

namespace gui_test {
namespace {

constexpr std::uint32_t kBlack = 0xFF000000u;

TEST_F(GuiTest, PixelWordsBecomeColoursAndBlendByTheirAlpha) {
  const struct {
    std::uint32_t word;  // red in bits 7-0, blue in 23-16, 255 - alpha in 31-24
    std::uint32_t beneath;
    std::uint32_t expected;
  } cases[] = {
      {0x00000000u, 0xFF204060u, 0xFF000000u},  // opaque black
      {0x000000FFu, 0xFF204060u, 0xFFFF0000u},  // opaque red
      {0x0000FF00u, 0xFF204060u, 0xFF00FF00u},  // opaque green
      {0x00FF0000u, 0xFF204060u, 0xFF0000FFu},  // opaque blue
      {0x80FFFFFFu, 0xFF000000u, 0xFF7F7F7Fu},  // white, alpha 127, over black
      {0x80FFFFFFu, 0xFF204060u, 0xFF8F9FAFu},  // the same over a colour
      {0xC0102030u, 0xFF000000u, 0xFF0C0804u},  // alpha 63, red and blue exchanged
      {0xFF000000u, 0xFF204060u, 0xFF204060u},  // fully transparent: left as it is
  };
  start(8, 8);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.word);
    fill(0, c.beneath);
    const std::vector<std::uint32_t> words{c.word};
    const GUI_BITMAP bm = bitmap_of(words, 1);
    GUI_DrawBitmap(&bm, 3, 2);  // outside a paint: on the screen, into the buffer drawn
    EXPECT_EQ(pixel(0, 3, 2), c.expected);
    EXPECT_EQ(pixel(0, 4, 2), c.beneath);
    EXPECT_EQ(pixel(0, 3, 3), c.beneath);
  }
}

// Pixel (x, y) of the card holds red x and green y.
std::vector<std::uint32_t> coordinate_card() {
  std::vector<std::uint32_t> words(120 * 140);
  for (std::uint32_t y = 0; y < 140; ++y) {
    for (std::uint32_t x = 0; x < 120; ++x)
      words[y * 120 + x] = x | y << 8 | 0x550000u;
  }
  return words;
}

TEST_F(GuiTest, ScaledCardsCoverTheTruncatedScaledSizeFromTheirTopLeftCorner) {
  const struct {
    int mag;
    int x0, y0;  // the carousel's placement of a card centred at 60, 121, 181, 190, 302
    int width, height;
  } cases[] = {
      {600, 24, 83, 72, 84},    {801, 73, 69, 96, 112}, {1000, 121, 55, 120, 140},
      {973, 132, 57, 116, 136}, {603, 266, 83, 72, 84},
  };
  start(400, 260);
  const std::vector<std::uint32_t> words = coordinate_card();
  const GUI_BITMAP card = bitmap_of(words, 120);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mag);
    fill(0, kBlack);
    GUI_DrawBitmapEx(&card, c.x0, c.y0, 0, 0, c.mag, c.mag);
    int x0 = 400, y0 = 260, x1 = -1, y1 = -1;
    for (int y = 0; y < 260; ++y) {
      for (int x = 0; x < 400; ++x) {
        if (pixel(0, x, y) == kBlack) continue;
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
    }
    EXPECT_EQ(x0, c.x0);
    EXPECT_EQ(y0, c.y0);
    EXPECT_EQ(x1 - x0 + 1, c.width);
    EXPECT_EQ(y1 - y0 + 1, c.height);
    EXPECT_EQ(pixel(0, x0, y0), 0xFF000055u);  // source (0, 0)
    const std::uint32_t last = pixel(0, x1, y1);
    EXPECT_GE((last >> 16) & 0xFFu, 118u);  // the source's last columns and rows
    EXPECT_GE((last >> 8) & 0xFFu, 138u);
  }
}

const GUI_BITMAP* s_card;

void cb_cards(WM_MESSAGE* msg) {
  if (msg->MsgId != WM_PAINT) return;
  GUI_ClearRect(0, 0, 363, 238);                      // one past the window's last column and row
  GUI_DrawBitmapEx(s_card, 340, 83, 0, 0, 600, 600);  // runs past the right edge
  GUI_DrawBitmapEx(s_card, 414, 83, 0, 0, 600, 600);  // wholly outside
}

TEST_F(GuiTest, DrawingInAPaintStaysInsideTheWindow) {
  start(400, 260);
  const std::vector<std::uint32_t> words = coordinate_card();
  const GUI_BITMAP card = bitmap_of(words, 120);
  s_card = &card;
  constexpr std::uint32_t kOutside = 0xFF0000FFu;
  fill(0, kOutside);
  WM_CreateWindowAsChild(10, 10, 363, 238, 0, WM_CF_SHOW, cb_cards, 0);
  GUI_Exec();
  EXPECT_EQ(shown_pixel(10 + 362, 10 + 83), 0xFF250055u);  // card column 37 at the window's edge
  EXPECT_EQ(shown_pixel(10 + 339, 10 + 83), kBlack);       // cleared
  EXPECT_EQ(shown_pixel(10 + 363, 10 + 83), kOutside);
  EXPECT_EQ(shown_pixel(10 + 362, 10 + 238), kOutside);
}

// ---- BMP files ------------------------------------------------------------------------------

constexpr std::uint32_t kA = 0xFFFF0000u;
constexpr std::uint32_t kB = 0xFF0884FFu;  // both exact in 5 bits a channel
// The picture, top row first.
const std::uint32_t kPicture[2][3] = {{kA, kB, kA}, {kB, kB, kA}};

void put16(std::uint8_t* p, std::uint32_t v) {
  p[0] = std::uint8_t(v);
  p[1] = std::uint8_t(v >> 8);
}

void put32(std::uint8_t* p, std::uint32_t v) {
  put16(p, v & 0xFFFFu);
  put16(p + 2, v >> 16);
}

// The picture as a file of 3 x 2 pixels; up to 8 bits a pixel with the palette kA, kB.
std::vector<std::uint8_t> bmp_file(int bpp, bool topDown) {
  const int colours = bpp <= 8 ? 2 : 0;
  const std::size_t rowsAt = 54 + std::size_t(colours) * 4;
  const std::size_t stride = (std::size_t(3 * bpp) + 31) / 32 * 4;
  std::vector<std::uint8_t> f(rowsAt + 2 * stride);
  std::uint8_t* h = f.data();
  h[0] = 'B', h[1] = 'M';
  put32(h + 2, std::uint32_t(f.size()));
  put32(h + 10, std::uint32_t(rowsAt));
  put32(h + 14, 40);
  put32(h + 18, 3);
  put32(h + 22, topDown ? std::uint32_t(-2) : 2u);
  put16(h + 26, 1);
  put16(h + 28, std::uint32_t(bpp));
  put32(h + 46, std::uint32_t(colours));
  for (int i = 0; i < colours; ++i) put32(h + 54 + 4 * i, (i == 0 ? kA : kB) & 0xFFFFFFu);
  for (std::size_t stored = 0; stored < 2; ++stored) {
    const std::uint32_t* line = kPicture[topDown ? stored : 1 - stored];
    std::uint8_t* row = h + rowsAt + stored * stride;
    for (int x = 0; x < 3; ++x) {
      const std::uint32_t c = line[x], index = c == kB ? 1 : 0;
      const std::uint32_t r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
      if (bpp == 1) row[0] |= std::uint8_t(index << (7 - x));
      if (bpp == 4) row[x / 2] |= std::uint8_t(index << (x % 2 ? 0 : 4));
      if (bpp == 8) row[x] = std::uint8_t(index);
      if (bpp == 16) put16(row + 2 * x, (r >> 3) << 10 | (g >> 3) << 5 | b >> 3);
      if (bpp >= 24) put32(row + x * (bpp / 8), b | g << 8 | r << 16);  // blue, green, red
    }
  }
  return f;
}

TEST_F(GuiTest, BmpFilesAreDrawnAtTheImagesOriginWithTheirTopRowOnTop) {
  const struct {
    int bpp;
    bool topDown;
  } cases[] = {{1, false},  {4, false},  {8, false}, {16, false},
               {24, false}, {32, false}, {24, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bpp << (c.topDown ? " top-down" : " bottom-up"));
    start(16, 16);
    const std::vector<std::uint8_t> file = bmp_file(c.bpp, c.topDown);  // exactly its size
    const WM_HWIN image = IMAGE_CreateEx(5, 7, 3, 2, 0, WM_CF_SHOW, 0, 0);
    IMAGE_SetBMP(image, file.data(), std::uint32_t(file.size()));
    GUI_Exec();
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 3; ++x)
        EXPECT_EQ(shown_pixel(5 + x, 7 + y), kPicture[y][x]) << x << "," << y;
    }
    EXPECT_EQ(shown_pixel(4, 7), kBlack);
    EXPECT_EQ(shown_pixel(5, 9), kBlack);
  }
}

TEST_F(GuiTest, ABmpFileShorterThanItsRowsIsNotDrawn) {
  start(16, 16);
  std::vector<std::uint8_t> file = bmp_file(24, false);
  file.pop_back();
  const WM_HWIN image = IMAGE_CreateEx(5, 7, 3, 2, 0, WM_CF_SHOW, 0, 0);
  IMAGE_SetBMP(image, file.data(), std::uint32_t(file.size()));
  GUI_Exec();
  EXPECT_EQ(shown_pixel(5, 7), kBlack);
}

}  // namespace
}  // namespace gui_test
