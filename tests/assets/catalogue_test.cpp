// The pictures as the application links them: each bitmap has its catalogue size and
// transparency, and the linked bytes are the conversion of the committed PNG.

#include "assets/asset_blobs.h"
#include "imgconv/imgconv.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// One catalogue row: the bitmap's name, the array the application links for it, the size it must
// have, and whether it must have see-through pixels.
struct Bitmap {
    const char* name;
    const unsigned char* linked;
    std::uint32_t width;
    std::uint32_t height;
    bool transparent;
};

// Lets the parameterised tests print a row by its name instead of the raw bytes of the struct.
void PrintTo(const Bitmap& b, std::ostream* os) { *os << b.name; }

// Built from APP_ASSET_BITMAPS, which calls CATALOGUE_ENTRY once per bitmap: the name is turned
// into a string for reading the PNG and pasted after "ac" to reach the linked array.
constexpr Bitmap kCatalogue[] = {
#define CATALOGUE_ENTRY(name, width, height, transparent) {#name, ac##name, width, height, transparent},
    APP_ASSET_BITMAPS(CATALOGUE_ENTRY)
#undef CATALOGUE_ENTRY
};

imgconv::Image read_picture(const std::string& name)
{
    return imgconv::read_png(std::string(ASSET_PNG_DIR) + "/" + name + ".png");
}

// Fourth byte of the pixel word at (x, y) in row-major words; for x 1, y 2 and width 10 that is
// byte (2 * 10 + 1) * 4 + 3 = 87. In a pixel word that byte is 0x00 for an opaque pixel and 0xFF
// for a fully transparent one.
std::uint8_t top_byte(const imgconv::Bytes& words, std::uint32_t x, std::uint32_t y, std::uint32_t width)
{
    return words[(std::size_t{y} * width + x) * 4 + 3];
}

class CatalogueTest : public testing::TestWithParam<Bitmap> {};

TEST_P(CatalogueTest, ConvertsToItsSizeAndTransparency)
{
    const Bitmap& b = GetParam();
    const imgconv::Bytes words = imgconv::pixel_words(read_picture(b.name));
    // Stops the test on a wrong size, so the scan below and the comparison in the next test are
    // not run against a picture of other dimensions.
    ASSERT_EQ(words.size(), std::size_t{b.width} * b.height * 4);

    std::size_t see_through = 0;
    // Starting at 3 and stepping by 4 visits only the top byte of each word, counting every pixel
    // that is not fully opaque.
    for (std::size_t i = 3; i < words.size(); i += 4) {
        see_through += words[i] != 0x00;
    }
    if (b.transparent) {
        EXPECT_GT(see_through, 0u);
        EXPECT_EQ(top_byte(words, 0, 0, b.width), 0xFF) << "corner is not fully transparent";
    } else {
        EXPECT_EQ(see_through, 0u);
    }
}

TEST_P(CatalogueTest, LinkedArrayIsTheConvertedPicture)
{
    const Bitmap& b = GetParam();
    const imgconv::Bytes words = imgconv::pixel_words(read_picture(b.name));
    // The array must start on a 4-byte boundary so its pixel words can be read as 32-bit values.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b.linked) % 4, 0u);
    // Compares as many bytes as the conversion gives, so the linked array must be at least that
    // long.
    EXPECT_EQ(std::memcmp(b.linked, words.data(), words.size()), 0);
}

INSTANTIATE_TEST_SUITE_P(Bitmaps, CatalogueTest, testing::ValuesIn(kCatalogue),
                         [](const auto& instance) { return std::string(instance.param.name); });

// The centre card, drawn at 973/1000 of its size, covers x 32-147, y 27-162 of the frame.
TEST(CarouselHighlightTest, CardWindowIsFullyTransparent)
{
    // The frame is 180 pixels wide, the width passed to top_byte below; ASSERT stops at the first
    // pixel of the window that is not fully transparent instead of reporting thousands.
    const imgconv::Bytes words = imgconv::pixel_words(read_picture("CarouselHighlight"));
    for (std::uint32_t y = 27; y <= 162; ++y) {
        for (std::uint32_t x = 32; x <= 147; ++x) {
            ASSERT_EQ(top_byte(words, x, y, 180), 0xFF) << "x " << x << ", y " << y;
        }
    }
}

TEST(SplashBmpTest, LinkedFileIsTheConvertedStartUpPicture)
{
    // The start-up picture must be 800 x 480 before it is converted, so the BMP's size can be
    // compared with the one the build links.
    const imgconv::Image splash = read_picture("Splash");
    imgconv::check_size("Splash.png", splash, 800, 480);
    const imgconv::Bytes bmp = imgconv::bmp_file(splash);
    ASSERT_EQ(bmp.size(), SPLASH_BMP_SIZE);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(acSplashBmp) % 4, 0u);
    EXPECT_EQ(std::memcmp(acSplashBmp, bmp.data(), bmp.size()), 0);
}

}  // namespace
