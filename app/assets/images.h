// The application's pictures as the graphics library takes them: one bitmap record per
// picture, the start-up picture as a BMP file, and the create table of the start-up dialog.
#pragma once

#include <cstdint>

#include "asset_blobs.h"
#include "gui.h"

extern const GUI_BITMAP bmAboutSlide0;
extern const GUI_BITMAP bmAboutSlide1;
extern const GUI_BITMAP bmAboutSlide2;
extern const GUI_BITMAP bmAboutSlide3;
extern const GUI_BITMAP bmAboutSlide4;
extern const GUI_BITMAP bmAboutSlide5;
extern const GUI_BITMAP bmAboutSlide6;
extern const GUI_BITMAP bmAboutSlide7;
extern const GUI_BITMAP bmAboutSlide8;
extern const GUI_BITMAP bmAboutSlide9;
extern const GUI_BITMAP bmCardAbout;
extern const GUI_BITMAP bmCheckOn;
extern const GUI_BITMAP bmCheckOff;
extern const GUI_BITMAP bmCardFan;
extern const GUI_BITMAP bmFanLit;
extern const GUI_BITMAP bmFanUnlit;
extern const GUI_BITMAP bmCarouselHighlight;
extern const GUI_BITMAP bmCardLight;
extern const GUI_BITMAP bmLightLit;
extern const GUI_BITMAP bmLightUnlit;
extern const GUI_BITMAP bmBottomPanelLevel;
extern const GUI_BITMAP bmBottomPanelAbout;
extern const GUI_BITMAP bmLeftPanel;
extern const GUI_BITMAP bmRightPanelAbout;
extern const GUI_BITMAP bmRightPanelLevel;
extern const GUI_BITMAP bmBanner;

inline constexpr int ID_SPLASH_WINDOW = GUI_ID_USER + 0;
inline constexpr int ID_SPLASH_IMAGE = GUI_ID_USER + 1;

extern const GUI_WIDGET_CREATE_INFO aSplashDialogCreate[2];
