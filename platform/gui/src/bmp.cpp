// The BMP reader: file header, 40-byte (or longer) information header, optional palette, rows
// padded to 4 bytes, bottom row first unless the height is negative. Every field is checked
// against the file's size before anything is read.
#include "gui/src/bmp.h"

#include "gui/src/display.h"
#include "gui/src/draw.h"

// ---- types ----------------------------------------------------------------------------------

namespace {

constexpr std::uint32_t kFileHeaderBytes = 14;
constexpr std::uint32_t kMinInfoBytes = 40;

struct Layout {
  const std::uint8_t* rows;  // the first stored row
  const std::uint8_t* palette;
  std::uint32_t colours;  // palette entries
  std::uint32_t stride;
  int width;
  int height;
  int bpp;
  bool bottomUp;
};

// ---- local functions ------------------------------------------------------------------------

std::uint32_t u16(const std::uint8_t* p) { return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8; }
std::uint32_t u32(const std::uint8_t* p) { return u16(p) | u16(p + 2) << 16; }

bool read_layout(const std::uint8_t* file, std::uint32_t size, Layout& out) {
  if (file == nullptr || size < kFileHeaderBytes + kMinInfoBytes) return false;
  if (file[0] != 'B' || file[1] != 'M') return false;
  const std::uint32_t rowsAt = u32(file + 10);
  const std::uint32_t infoBytes = u32(file + 14);
  const auto width = static_cast<std::int32_t>(u32(file + 18));
  const auto height = static_cast<std::int32_t>(u32(file + 22));
  const int bpp = int(u16(file + 28));
  const std::uint32_t compression = u32(file + 30);
  std::uint32_t colours = u32(file + 46);
  if (infoBytes < kMinInfoBytes || compression != 0 || width <= 0 || width > 0x7FFF ||
      height == 0 || height < -0x7FFF || height > 0x7FFF) {
    return false;
  }
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return false;
  const std::uint64_t paletteAt = std::uint64_t(kFileHeaderBytes) + infoBytes;
  if (bpp <= 8) {
    if (colours == 0 || colours > (1u << bpp)) colours = 1u << bpp;
    if (paletteAt + std::uint64_t(colours) * 4 > rowsAt) return false;
  }
  const std::uint32_t stride = ((std::uint32_t(width) * std::uint32_t(bpp) + 31u) / 32u) * 4u;
  const int rows = height < 0 ? -height : height;
  if (std::uint64_t(rowsAt) + std::uint64_t(stride) * std::uint32_t(rows) > size) return false;
  out = {file + rowsAt, file + paletteAt, colours, stride, width, rows, bpp, height > 0};
  return true;
}

GUI_COLOR bgr(const std::uint8_t* p) {
  return 0xFF000000u | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
}

std::uint32_t five_to_eight(std::uint32_t v) { return (v << 3) | (v >> 2); }

GUI_COLOR colour_at(const Layout& l, const std::uint8_t* row, int x) {
  switch (l.bpp) {
    case 32:
      return bgr(row + x * 4);  // the fourth byte is not alpha in an uncompressed file
    case 24:
      return bgr(row + x * 3);
    case 16: {
      const std::uint32_t v = u16(row + x * 2);  // 5 bits each of red, green, blue
      return 0xFF000000u | five_to_eight((v >> 10) & 31u) << 16 |
             five_to_eight((v >> 5) & 31u) << 8 | five_to_eight(v & 31u);
    }
    default: {
      const int bit = x * l.bpp;
      const unsigned shift = unsigned(8 - l.bpp - bit % 8);
      const unsigned index = (row[bit / 8] >> shift) & ((1u << l.bpp) - 1u);
      return index < l.colours ? bgr(l.palette + index * 4) : 0xFF000000u;
    }
  }
}

}  // namespace

// ---- exported functions ---------------------------------------------------------------------

namespace gui {

void draw_bmp(const std::uint8_t* file, std::uint32_t size, int x0, int y0) {
  Layout l;
  if (!read_layout(file, size, l)) return;
  const Rect placed = draw::to_screen({x0, y0, x0 + l.width - 1, y0 + l.height - 1});
  const Rect r = draw::clipped(placed);
  if (r.empty()) return;
  const Rows rows = display::rows();
  if (rows.first == nullptr) return;
  // Every colour of a file is opaque: each replaces the pixel beneath.
  for (int y = r.y0; y <= r.y1; ++y) {
    const int line = y - placed.y0;
    const std::uint8_t* row =
        l.rows + std::size_t(l.bottomUp ? l.height - 1 - line : line) * l.stride;
    std::uint32_t* out = rows.at(y);
    for (int x = r.x0; x <= r.x1; ++x) out[x] = colour_at(l, row, x - placed.x0);
  }
}

}  // namespace gui
