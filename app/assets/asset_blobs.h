// The application's picture data, converted from png/ by the build and linked in from the
// blobs by the generated asset_blobs.s. Each bitmap's pixel array is XSize x YSize
// little-endian words (red, green, blue, 255 - alpha); acSplashBmp is a whole BMP file.
#pragma once

#include <cstdint>

extern "C" const unsigned char acAboutSlide0[];
extern "C" const unsigned char acAboutSlide1[];
extern "C" const unsigned char acAboutSlide2[];
extern "C" const unsigned char acAboutSlide3[];
extern "C" const unsigned char acAboutSlide4[];
extern "C" const unsigned char acAboutSlide5[];
extern "C" const unsigned char acAboutSlide6[];
extern "C" const unsigned char acAboutSlide7[];
extern "C" const unsigned char acAboutSlide8[];
extern "C" const unsigned char acAboutSlide9[];
extern "C" const unsigned char acCardAbout[];
extern "C" const unsigned char acCheckOn[];
extern "C" const unsigned char acCheckOff[];
extern "C" const unsigned char acCardFan[];
extern "C" const unsigned char acFanLit[];
extern "C" const unsigned char acFanUnlit[];
extern "C" const unsigned char acCarouselHighlight[];
extern "C" const unsigned char acCardLight[];
extern "C" const unsigned char acLightLit[];
extern "C" const unsigned char acLightUnlit[];
extern "C" const unsigned char acBottomPanelLevel[];
extern "C" const unsigned char acBottomPanelAbout[];
extern "C" const unsigned char acLeftPanel[];
extern "C" const unsigned char acRightPanelAbout[];
extern "C" const unsigned char acRightPanelLevel[];
extern "C" const unsigned char acBanner[];

extern "C" const unsigned char acSplashBmp[];

// Size in bytes of the BMP file in acSplashBmp (800 x 480, 24 bits).
inline constexpr std::uint32_t SPLASH_BMP_SIZE = 1152054u;
