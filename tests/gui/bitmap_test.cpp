// Bitmap pixels and their blending, scaled drawing at the carousel's magnifications, drawn rows
// against a pixel-by-pixel model, and the BMP reader through an IMAGE widget.
#include <algorithm>
#include <cstring>

#include "gui_test.h"

namespace gui_test {
namespace {

// Opaque black is what GUI_ClearRect leaves, and it is the background the scaled-card test
// measures against.
constexpr std::uint32_t kBlack = 0xFF000000u;

// A worked blend: 0x80FFFFFF stores 128, so alpha is 127; over red 0x20 the channel is (255 x 127
// + 32 x 128 + 127) / 255 = 143 = 0x8F. 0xC0102030 has alpha 63 and red 0x30, giving (48 x 63 +
// 127) / 255 = 12 = 0x0C.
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
  // Each case repaints the buffer and draws a 1 x 1 bitmap at (3, 2). It then checks that the
  // right and lower neighbours are untouched.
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
  // Blue is 0x55 and the top byte is 0, so every pixel is opaque and none is black. The bounding
  // box of non-black pixels is then exactly the drawn area.
  std::vector<std::uint32_t> words(120 * 140);
  for (std::uint32_t y = 0; y < 140; ++y) {
    for (std::uint32_t x = 0; x < 120; ++x)
      words[y * 120 + x] = x | y << 8 | 0x550000u;
  }
  return words;
}

// Expected sizes truncate the product: 120 x 801 / 1000 = 96.1 gives 96, and 140 x 973 / 1000 =
// 136.2 gives 136. With a centre of (0, 0), x0 and y0 are the top-left corner.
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
    // Starts from an empty box beyond the screen's far corner and grows it to hold every non-black
    // pixel.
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

// The paint callback takes no user data, so the card reaches it through this pointer, which is set
// before the window is created.
const GUI_BITMAP* s_card;

// The window is 363 x 238, so its clip ends at column 362 and row 237; the clear and both draws
// reach past it.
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
  // The card drawn at 340 with magnification 600 reaches column 362 after 22 columns. The source
  // column under that centre is (2 x 22 + 1) x 1000 / 1200 = 37 = 0x25, on row 0 with blue 0x55.
  EXPECT_EQ(shown_pixel(10 + 362, 10 + 83), 0xFF250055u);  // card column 37 at the window's edge
  EXPECT_EQ(shown_pixel(10 + 339, 10 + 83), kBlack);       // cleared
  // Column 373 and row 248 lie just past the window, so the outside colour must survive there.
  EXPECT_EQ(shown_pixel(10 + 363, 10 + 83), kOutside);
  EXPECT_EQ(shown_pixel(10 + 362, 10 + 238), kOutside);
}

// ---- drawn rows against a pixel-by-pixel model --------------------------------------------

// Every kind of 8888I word (opaque, fully and partly transparent) in a pattern that repeats in
// no row and no column.
std::vector<std::uint32_t> mixed_words(int width, int height) {
  // Stored values are 255 - alpha: 0x00 is opaque, 0x01 almost opaque, 0xFF fully transparent,
  // 0xFE almost so, and 0x80 and 0x3C partial. (x + 3y) % 7 picks them so that neighbours differ.
  static constexpr std::uint32_t kStored[] = {0x00, 0xFF, 0x80, 0x01, 0xFE, 0x00, 0x3C};  // 255 - alpha
  std::vector<std::uint32_t> words(std::size_t(width) * std::size_t(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Multiplying by 2654435761 scatters the colour; n >> 8 keeps 24 bits, leaving the top byte
      // free for kStored.
      const std::uint32_t n = std::uint32_t(x * 37 + y * 101 + 5) * 2654435761u;
      words[std::size_t(y * width + x)] = kStored[(x + 3 * y) % 7] << 24 | (n >> 8);
    }
  }
  return words;
}

// What lies beneath, different in every pixel, its alpha byte too.
std::uint32_t beneath(int x, int y) { return std::uint32_t(x * 7919 + y * 104729 + 1) * 2246822519u; }

// The word laid over a pixel as the library's contract says, one channel at a time.
std::uint32_t model_over(std::uint32_t word, std::uint32_t under) {
  // The stored byte is 255 - alpha, so a stored 0xFF means alpha 0, and the pixel beneath is
  // returned unchanged, alpha byte included.
  const std::uint32_t alpha = 255u - (word >> 24);
  if (alpha == 0) return under;
  const std::uint32_t channels[3] = {word & 0xFFu, (word >> 8) & 0xFFu, (word >> 16) & 0xFFu};
  // Any covered pixel comes out opaque, whatever alpha byte the pixel beneath held.
  std::uint32_t out = 0xFF000000u;
  for (int c = 0; c < 3; ++c) {
    // Channel c of the word (red, green, blue from the low byte up) lands at bit 16 - 8c. Red
    // therefore moves from bits 7-0 to 23-16 and blue the other way. Adding 127 rounds to the
    // nearest value.
    const std::uint32_t u = (under >> (16 - 8 * c)) & 0xFFu;
    out |= (channels[c] * alpha + u * (255u - alpha) + 127u) / 255u << (16 - 8 * c);
  }
  return out;
}

// One GUI_DrawBitmapEx call: the bitmap's size, the screen point x0, y0 where the bitmap's own
// point xCenter, yCenter lands, and the magnifications in thousandths.
struct Placing {
  const char* what;
  int width, height;  // the bitmap's
  int x0, y0, xCenter, yCenter, xMag, yMag;
};

// The screen after the draw: each pixel of the scaled bitmap's area inside `clip` takes the
// source pixel under its centre; `org` is the origin of the coordinates.
std::vector<std::uint32_t> model_draw(const Placing& p, const std::vector<std::uint32_t>& words,
                                      std::vector<std::uint32_t> screen, int screenWidth, int orgX,
                                      int orgY, int cx0, int cy0, int cx1, int cy1) {
  // Sizes are truncated and capped at 0x7FFF. One pixel at magnification 0x7FFFFFFF gives 2147483,
  // capped to 32767. Thirty pixels at 33 give 0.99, which truncates to 0, so nothing is drawn.
  const long long width = std::min(1LL * p.width * p.xMag / 1000, 0x7FFFLL);
  const long long height = std::min(1LL * p.height * p.yMag / 1000, 0x7FFFLL);
  // Moving the corner back by the scaled centre puts the bitmap's point xCenter, yCenter on x0,
  // y0; for example, a centre of 13 at 1700 moves it back 22 columns.
  const long long left = orgX + p.x0 - 1LL * p.xCenter * p.xMag / 1000;
  const long long top = orgY + p.y0 - 1LL * p.yCenter * p.yMag / 1000;
  // Only pixels inside the clip rectangle are visited, so everything outside keeps its value from
  // `screen`.
  for (int y = cy0; y <= cy1; ++y) {
    for (int x = cx0; x <= cx1; ++x) {
      const long long dx = x - left, dy = y - top;
      if (dx < 0 || dy < 0 || dx >= width || dy >= height) continue;
      // This is the source column under the destination column's centre, (dx + 0.5) x 1000 / mag,
      // doubled to stay in integers. At 600, dx 0 reads column 0 and dx 22 reads 45000 / 1200 =
      // 37.
      const long long sx = (2 * dx + 1) * 1000 / (2LL * p.xMag);
      const long long sy = (2 * dy + 1) * 1000 / (2LL * p.yMag);
      std::uint32_t& pixel = screen[std::size_t(y * screenWidth + x)];
      pixel = model_over(words[std::size_t(sy * p.width + sx)], pixel);
    }
  }
  return screen;
}

// 8888I read through a method of the application's own rather than the library's.
GUI_COLOR pixel_by_hand(const GUI_BITMAP* bm, int x, int y) {
  std::uint32_t word;
  std::memcpy(&word, bm->pData + 4 * (y * bm->XSize + x), 4);
  return (~word & 0xFF000000u) | (word & 0xFFu) << 16 | (word & 0xFF00u) | (word >> 16 & 0xFFu);
}
// A methods table holding only this pixel reader. The row test's second pass swaps it into the
// bitmap, so the same placements are checked through it.
const GUI_BITMAP_METHODS kByHand = {pixel_by_hand};

// Placements around the edges and at magnifications where rounding can slip: 999, 1000 and 1001,
// half, double, the carousel's 600, a run cut at the right edge, offsets past the corners, and a
// result of zero width.
const Placing kPlacings[] = {
    {"unscaled inside", 7, 5, 10, 10, 0, 0, 1000, 1000},
    {"unscaled past the left and top edges", 7, 5, -3, -2, 0, 0, 1000, 1000},
    {"unscaled past the right and bottom edges", 7, 5, 316, 45, 0, 0, 1000, 1000},
    {"the carousel's smallest", 30, 20, 4, 3, 0, 0, 600, 600},
    {"just below unscaled", 30, 20, 4, 3, 0, 0, 999, 999},
    {"just above unscaled", 30, 20, 4, 3, 0, 0, 1001, 1001},
    {"half", 31, 21, 4, 3, 0, 0, 500, 500},
    {"double", 15, 11, 4, 3, 0, 0, 2000, 2000},
    {"one and a half", 15, 11, 4, 3, 0, 0, 1500, 1500},
    {"wider than one table of columns, cut at the right edge", 100, 9, 2, 1, 0, 0, 3500, 4900},
    {"scaled past the left edge", 40, 9, -50, 0, 0, 0, 1500, 1000},
    {"centred on its own point", 30, 20, 100, 20, 13, 7, 1700, 900},
    {"one pixel at the largest magnification", 1, 1, 3, 4, 0, 0, 0x7FFFFFFF, 0x7FFFFFFF},
    {"scaled to nothing", 30, 20, 4, 3, 0, 0, 33, 1000},
};

TEST_F(GuiTest, DrawnRowsHoldTheSourcePixelUnderEachCentreLaidOverWhatWasThere) {
  constexpr int kWidth = 320, kHeight = 48;
  // Every placement runs twice, first with the library's 8888I pixel reading and then with
  // kByHand; both must match the same model.
  for (const bool byHand : {false, true}) {
    for (const Placing& p : kPlacings) {
      SCOPED_TRACE(testing::Message() << p.what << (byHand ? ", through the application's method" : ""));
      start(kWidth, kHeight);
      for (int y = 0; y < kHeight; ++y) {
        // Fills the buffer straight from `beneath`, so every pixel, alpha byte included, differs
        // before the draw.
        for (int x = 0; x < kWidth; ++x) panel().vram[std::size_t(y * kWidth + x)] = beneath(x, y);
      }
      const std::vector<std::uint32_t> before(panel().vram.begin(), panel().vram.begin() + kWidth * kHeight);
      const std::vector<std::uint32_t> words = mixed_words(p.width, p.height);
      GUI_BITMAP bm = bitmap_of(words, p.width);
      if (byHand) bm.pMethods = &kByHand;
      GUI_DrawBitmapEx(&bm, p.x0, p.y0, p.xCenter, p.yCenter, p.xMag, p.yMag);  // on the screen
      const std::vector<std::uint32_t> expected =
          model_draw(p, words, before, kWidth, 0, 0, 0, 0, kWidth - 1, kHeight - 1);
      // Counts every wrong pixel but reports only the first, so one bad placement does not flood
      // the log.
      int wrong = 0;
      for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
          const std::uint32_t want = expected[std::size_t(y * kWidth + x)];
          if (pixel(0, x, y) != want && wrong++ == 0) {
            ADD_FAILURE() << "first at " << x << "," << y << ": " << std::hex << pixel(0, x, y) << " not " << want;
          }
        }
      }
      EXPECT_EQ(wrong, 0);
    }
  }
}

// Shared with cb_mixed for the same reason as s_card: the paint callback takes no user data.
const GUI_BITMAP* s_mixed;
const Placing* s_placing;

void cb_mixed(WM_MESSAGE* msg) {
  if (msg->MsgId != WM_PAINT) return;
  // Clears the whole 60 x 30 window to black first; the expected screen copies this by filling the
  // same rectangle of `before`.
  GUI_ClearRect(0, 0, 59, 29);
  const Placing& p = *s_placing;
  GUI_DrawBitmapEx(s_mixed, p.x0, p.y0, p.xCenter, p.yCenter, p.xMag, p.yMag);
}

TEST_F(GuiTest, RowsDrawnInAPaintAreCutAtTheWindowsEdges) {
  constexpr int kWidth = 100, kHeight = 50;
  const Placing cases[] = {
      {"unscaled over the top-left corner", 40, 20, -5, -6, 0, 0, 1000, 1000},
      {"scaled over the bottom-right corner", 40, 20, 35, 17, 0, 0, 1300, 1100},
      {"scaled over every edge", 40, 20, -9, -4, 0, 0, 2000, 2000},
  };
  for (const Placing& p : cases) {
    SCOPED_TRACE(p.what);
    start(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) panel().vram[std::size_t(y * kWidth + x)] = beneath(x, y);
    }
    std::vector<std::uint32_t> before(panel().vram.begin(), panel().vram.begin() + kWidth * kHeight);
    const std::vector<std::uint32_t> words = mixed_words(p.width, p.height);
    const GUI_BITMAP bm = bitmap_of(words, p.width);
    s_mixed = &bm;
    s_placing = &p;
    // At 20, 10 and 60 x 30, the window's clip is columns 20 to 79 and rows 10 to 39, and its
    // coordinates start at 20, 10; these are the origin and clip passed to model_draw.
    WM_CreateWindowAsChild(20, 10, 60, 30, 0, WM_CF_SHOW, cb_mixed, 0);  // cleared to black
    for (int y = 10; y < 40; ++y) std::fill_n(before.begin() + y * kWidth + 20, 60, kBlack);
    GUI_Exec();
    const std::vector<std::uint32_t> expected = model_draw(p, words, before, kWidth, 20, 10, 20, 10, 79, 39);
    int wrong = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) wrong += shown_pixel(x, y) != expected[std::size_t(y * kWidth + x)];
    }
    EXPECT_EQ(wrong, 0);
  }
}

// ---- BMP files ------------------------------------------------------------------------------

constexpr std::uint32_t kA = 0xFFFF0000u;
constexpr std::uint32_t kB = 0xFF0884FFu;  // both exact in 5 bits a channel
// The picture, top row first.
const std::uint32_t kPicture[2][3] = {{kA, kB, kA}, {kB, kB, kA}};

// Writes little-endian, the byte order of BMP header fields and 16-bit pixels.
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
  // Only depths up to 8 bits get a palette. The rows follow the 14-byte file header, the 40-byte
  // info header and 4 bytes per palette entry, so they start at offset 54 or 62.
  const int colours = bpp <= 8 ? 2 : 0;
  const std::size_t rowsAt = 54 + std::size_t(colours) * 4;
  // Rows are padded to whole 32-bit words. Three pixels at 24 bits are 72 bits, and (72 + 31) / 32
  // = 3 words = 12 bytes; at 1 bit a pixel, 3 bits still take 4 bytes.
  const std::size_t stride = (std::size_t(3 * bpp) + 31) / 32 * 4;
  std::vector<std::uint8_t> f(rowsAt + 2 * stride);
  std::uint8_t* h = f.data();
  h[0] = 'B', h[1] = 'M';
  put32(h + 2, std::uint32_t(f.size()));
  put32(h + 10, std::uint32_t(rowsAt));
  put32(h + 14, 40);
  put32(h + 18, 3);
  // A negative height marks a top-down file; a positive one stores the bottom row first.
  put32(h + 22, topDown ? std::uint32_t(-2) : 2u);
  put16(h + 26, 1);
  put16(h + 28, std::uint32_t(bpp));
  put32(h + 46, std::uint32_t(colours));
  // Palette entries are written as 0x00RRGGBB little-endian, that is blue, green, red and a zero
  // byte.
  for (int i = 0; i < colours; ++i) put32(h + 54 + 4 * i, (i == 0 ? kA : kB) & 0xFFFFFFu);
  for (std::size_t stored = 0; stored < 2; ++stored) {
    // Stored row 0 is the picture's top row only in a top-down file; otherwise it is the bottom
    // row.
    const std::uint32_t* line = kPicture[topDown ? stored : 1 - stored];
    std::uint8_t* row = h + rowsAt + stored * stride;
    for (int x = 0; x < 3; ++x) {
      const std::uint32_t c = line[x], index = c == kB ? 1 : 0;
      const std::uint32_t r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
      // 1-bit indices fill from the top bit and 4-bit ones from the high nibble; the 16-bit form
      // is 5-5-5 with red in bits 14-10.
      if (bpp == 1) row[0] |= std::uint8_t(index << (7 - x));
      if (bpp == 4) row[x / 2] |= std::uint8_t(index << (x % 2 ? 0 : 4));
      if (bpp == 8) row[x] = std::uint8_t(index);
      if (bpp == 16) put16(row + 2 * x, (r >> 3) << 10 | (g >> 3) << 5 | b >> 3);
      // At 24 bits put32 also writes a zero after each pixel. The next pixel overwrites it, and
      // after the last pixel it falls in the row's padding, byte 9 of 12.
      if (bpp >= 24) put32(row + x * (bpp / 8), b | g << 8 | r << 16);  // blue, green, red
    }
  }
  return f;
}

// Each depth, plus one top-down file, must put the picture's top row at y 7 starting from x 5, and
// the pixels left of and below the image must stay black.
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

// Every pixel of the 16 x 16 screen is checked: inside the image it shows the picture at the same
// offset, and elsewhere black. The third case shows only the first two pixels of the top row.
TEST_F(GuiTest, ABmpFileIsCutAtTheEdgesOfItsImageAndOfTheScreen) {
  const struct {
    const char* what;
    int x0, y0, width, height;  // the image
  } cases[] = {
      {"over the screen's top-left corner", -1, -1, 3, 2},
      {"over the screen's bottom-right corner", 14, 15, 3, 2},
      {"an image narrower and lower than the file", 6, 4, 2, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    start(16, 16);
    const std::vector<std::uint8_t> file = bmp_file(24, false);
    const WM_HWIN image = IMAGE_CreateEx(c.x0, c.y0, c.width, c.height, 0, WM_CF_SHOW, 0, 0);
    IMAGE_SetBMP(image, file.data(), std::uint32_t(file.size()));
    GUI_Exec();
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        const int px = x - c.x0, py = y - c.y0;
        const bool inside = px >= 0 && py >= 0 && px < c.width && py < c.height;
        EXPECT_EQ(shown_pixel(x, y), inside ? kPicture[py][px] : kBlack) << x << "," << y;
      }
    }
  }
}

// Dropping the last byte cuts the final stored row short, and in this bottom-up file that is the
// picture's top row. The test expects the image's first pixel to stay black.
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
