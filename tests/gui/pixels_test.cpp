// The pixel operations under every drawn bitmap: the blend against the rounded quotient it
// replaces, over every channel value and alpha, and the 8888I word as a colour.
#include <gtest/gtest.h>

#include "gui/src/pixels.h"

namespace {

std::uint32_t rounded(std::uint32_t f, std::uint32_t b, std::uint32_t alpha) {
  return (f * alpha + b * (255u - alpha) + 127u) / 255u;
}

GUI_COLOR rgb(std::uint32_t alpha, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  return alpha << 24 | r << 16 | g << 8 | b;
}

TEST(Pixels, TheBlendEqualsTheRoundedQuotientForEveryChannelValueAndAlpha) {
  // Each channel meets every pair of values at every alpha; its neighbours hold other values, so
  // a carry from one lane into the next shows too.
  long wrong = 0;
  GUI_COLOR firstWrong = 0;
  for (std::uint32_t alpha = 0; alpha < 256; ++alpha) {
    for (std::uint32_t f = 0; f < 256; ++f) {
      for (std::uint32_t b = 0; b < 256; ++b) {
        const GUI_COLOR fg = rgb(alpha, f, b, 255u - f);
        const GUI_COLOR bg = rgb(255u - alpha, b, f, 255u - b);
        const GUI_COLOR expected =
            rgb(0xFFu, rounded(f, b, alpha), rounded(b, f, alpha), rounded(255u - f, 255u - b, alpha));
        if (gui::pixels::mix(fg, bg, alpha) != expected && wrong++ == 0) firstWrong = fg;
      }
    }
  }
  EXPECT_EQ(wrong, 0) << "first over " << std::hex << firstWrong;
}

TEST(Pixels, PutReplacesLeavesOrBlendsByTheColoursAlpha) {
  const struct {
    GUI_COLOR color;
    std::uint32_t beneath;
    std::uint32_t expected;
  } cases[] = {
      {0xFF123456u, 0x00ABCDEFu, 0xFF123456u},  // opaque: replaced, whatever lies beneath
      {0x00123456u, 0x00ABCDEFu, 0x00ABCDEFu},  // transparent: left as it is, alpha included
      {0x01FFFFFFu, 0xFF000000u, 0xFF010101u},  // the least alpha still blends
      {0xFE000000u, 0xFFFFFFFFu, 0xFF010101u},  // and the most short of opaque
      {0x80FFFFFFu, 0x12000000u, 0xFF808080u},  // the alpha beneath does not count
  };
  for (const auto& c : cases) {
    std::uint32_t pixel = c.beneath;
    gui::pixels::put(pixel, c.color);
    EXPECT_EQ(pixel, c.expected) << std::hex << c.color;
  }
}

TEST(Pixels, An8888IWordIsPutAsTheColourItStandsFor) {
  const struct {
    std::uint32_t word;  // red 7-0, green 15-8, blue 23-16, 255 - alpha 31-24
    GUI_COLOR color;
  } cases[] = {
      {0x00332211u, 0xFF112233u}, {0xFF332211u, 0x00112233u}, {0x01332211u, 0xFE112233u},
      {0xFE332211u, 0x01112233u}, {0x7FFFFFFFu, 0x80FFFFFFu}, {0x00000000u, 0xFF000000u},
      {0xFF000000u, 0x00000000u},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(gui::pixels::from_8888i(c.word), c.color) << std::hex << c.word;
    for (const std::uint32_t beneath : {0xFF000000u, 0xFF80C0FFu, 0x12345678u}) {
      std::uint32_t viaWord = beneath;
      std::uint32_t viaColour = beneath;
      gui::pixels::put_8888i(viaWord, c.word);
      gui::pixels::put(viaColour, c.color);
      EXPECT_EQ(viaWord, viaColour) << std::hex << c.word << " over " << beneath;
    }
  }
}

}  // namespace
