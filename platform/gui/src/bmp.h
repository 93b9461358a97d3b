// The BMP reader: an uncompressed file drawn with its top-left corner at (x0, y0) of the window
// being painted.
#pragma once

#include <cstdint>

namespace gui {

void draw_bmp(const std::uint8_t* file, std::uint32_t size, int x0, int y0);

}  // namespace gui
