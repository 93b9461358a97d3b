// Colours laid over the pixel words of a buffer: the 8888I picture format's words as colours,
// and the blend of a colour with what lies beneath by the colour's alpha.
#pragma once

#include <bit>
#include <cstdint>

#include "gui/gui_core.h"

namespace gui::pixels {

// An 8888I word (red in bits 7-0, blue in 23-16, 255 - alpha in 31-24) as a colour: red and
// blue change places, the alpha byte is inverted.
constexpr GUI_COLOR from_8888i(std::uint32_t word) {
  return std::rotr(__builtin_bswap32(word), 8) ^ 0xFF000000u;
}

// Each of red, green and blue (f * alpha + b * (255 - alpha) + 127) / 255, alpha 0xFF, with no
// division: x / 255 is (x + (x >> 8) + 1) >> 8 for every x up to 65534, and x stays below
// 255 * 255 + 128. Red and blue are worked out side by side in 16-bit lanes, which no sum
// overflows, so neither carries into the other.
[[gnu::always_inline]] constexpr GUI_COLOR mix(GUI_COLOR fg, GUI_COLOR bg, std::uint32_t alpha) {
  const std::uint32_t beta = 255u - alpha;
  const std::uint32_t rb = (fg & 0x00FF00FFu) * alpha + (bg & 0x00FF00FFu) * beta + 0x007F007Fu;
  const std::uint32_t g = ((fg >> 8) & 0xFFu) * alpha + ((bg >> 8) & 0xFFu) * beta + 0x7Fu;
  const std::uint32_t rbOut = ((rb + ((rb >> 8) & 0x00FF00FFu) + 0x00010001u) >> 8) & 0x00FF00FFu;
  const std::uint32_t gOut = ((g + (g >> 8) + 1u) >> 8) << 8;
  return 0xFF000000u | rbOut | gOut;
}

// The colour over the pixel: alpha 0xFF replaces it, 0 leaves it, anything between blends.
[[gnu::always_inline]] inline void put(std::uint32_t& pixel, GUI_COLOR color) {
  const std::uint32_t alpha = color >> 24;
  if (alpha == 0xFFu) {
    pixel = color;
  } else if (alpha != 0u) {
    pixel = mix(color, pixel, alpha);
  }
}

// The same for an 8888I word, whose alpha is known before it is converted.
[[gnu::always_inline]] inline void put_8888i(std::uint32_t& pixel, std::uint32_t word) {
  if (word < 0x01000000u) {
    pixel = from_8888i(word);
  } else if (word < 0xFF000000u) {
    pixel = mix(from_8888i(word), pixel, 255u - (word >> 24));
  }
}

}  // namespace gui::pixels
