// The application's picture data, converted from png/ by the build and linked in from the
// blobs by the generated asset_blobs.s. Each bitmap's pixel array is XSize x YSize
// little-endian words (red, green, blue, 255 - alpha); acSplashBmp is a whole BMP file.
#pragma once

#include <cstdint>

#include "assets/asset_catalogue.h"

#define APP_ASSET_ARRAY(name, width, height, transparent) extern "C" const unsigned char ac##name[];
APP_ASSET_BITMAPS(APP_ASSET_ARRAY)
#undef APP_ASSET_ARRAY

extern "C" const unsigned char acSplashBmp[];

// Size in bytes of the BMP file in acSplashBmp (800 x 480, 24 bits).
inline constexpr std::uint32_t SPLASH_BMP_SIZE = 1152054u;
