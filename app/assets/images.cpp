#include "images.h"

namespace {

// 32 bits a pixel, no palette, rows 4 x XSize bytes apart.
constexpr GUI_BITMAP bitmap(std::uint16_t xSize, std::uint16_t ySize, const unsigned char* pixels) {
  return GUI_BITMAP{xSize, ySize, static_cast<std::uint16_t>(4u * xSize), 32u, pixels, nullptr, GUI_DRAW_BMPM8888I};
}

}  // namespace

const GUI_BITMAP bmAboutSlide0 = bitmap(365, 240, acAboutSlide0);
const GUI_BITMAP bmAboutSlide1 = bitmap(365, 240, acAboutSlide1);
const GUI_BITMAP bmAboutSlide2 = bitmap(365, 240, acAboutSlide2);
const GUI_BITMAP bmAboutSlide3 = bitmap(365, 240, acAboutSlide3);
const GUI_BITMAP bmAboutSlide4 = bitmap(365, 240, acAboutSlide4);
const GUI_BITMAP bmAboutSlide5 = bitmap(365, 240, acAboutSlide5);
const GUI_BITMAP bmAboutSlide6 = bitmap(365, 240, acAboutSlide6);
const GUI_BITMAP bmAboutSlide7 = bitmap(365, 240, acAboutSlide7);
const GUI_BITMAP bmAboutSlide8 = bitmap(365, 240, acAboutSlide8);
const GUI_BITMAP bmAboutSlide9 = bitmap(365, 240, acAboutSlide9);
const GUI_BITMAP bmCardAbout = bitmap(120, 140, acCardAbout);
const GUI_BITMAP bmCheckOn = bitmap(35, 35, acCheckOn);
const GUI_BITMAP bmCheckOff = bitmap(35, 35, acCheckOff);
const GUI_BITMAP bmCardFan = bitmap(120, 140, acCardFan);
const GUI_BITMAP bmFanLit = bitmap(25, 25, acFanLit);
const GUI_BITMAP bmFanUnlit = bitmap(25, 25, acFanUnlit);
const GUI_BITMAP bmCarouselHighlight = bitmap(180, 180, acCarouselHighlight);
const GUI_BITMAP bmCardLight = bitmap(120, 140, acCardLight);
const GUI_BITMAP bmLightLit = bitmap(25, 25, acLightLit);
const GUI_BITMAP bmLightUnlit = bitmap(25, 25, acLightUnlit);
const GUI_BITMAP bmBottomPanelLevel = bitmap(800, 145, acBottomPanelLevel);
const GUI_BITMAP bmBottomPanelAbout = bitmap(800, 145, acBottomPanelAbout);
const GUI_BITMAP bmLeftPanel = bitmap(400, 245, acLeftPanel);
const GUI_BITMAP bmRightPanelAbout = bitmap(400, 245, acRightPanelAbout);
const GUI_BITMAP bmRightPanelLevel = bitmap(400, 245, acRightPanelLevel);
const GUI_BITMAP bmBanner = bitmap(800, 90, acBanner);

const GUI_WIDGET_CREATE_INFO aSplashDialogCreate[2] = {
    {WINDOW_CreateIndirect, "SplashWindow", ID_SPLASH_WINDOW, 0, 0, 800, 480, 0, 0, 0},
    {IMAGE_CreateIndirect, "SplashImage", ID_SPLASH_IMAGE, 0, 0, 800, 480, 0, 0, 0},
};
