// The screens of the GUI task: their records, the current-screen pointer and the operations
// that the carousel and the control panel share.
#pragma once

#include <cstdint>

#include "gui/gui.h"

inline constexpr int ABOUT_SLIDE_COUNT = 10;
inline constexpr int LEVEL_DOT_COUNT = 10;

struct about_slide_t {
  WM_HWIN hImage;
  std::uint8_t shown;
};

struct about_screen_t {
  WM_HWIN hBottomWin;
  WM_HWIN hBottomImage;
  WM_HWIN hRightWin;
  WM_HWIN hRightImage;
  WM_HWIN hSlider;
  about_slide_t aSlide[ABOUT_SLIDE_COUNT];
};

struct level_dot_t {
  WM_HWIN hLit;
  WM_HWIN hUnlit;
  std::uint8_t lit;
};

struct level_row_t {
  level_dot_t aDot[LEVEL_DOT_COUNT];
  std::int32_t level;
  std::uint8_t enabled;
  std::int32_t row;  // 1 for the upper row, 2 for the lower
};

struct level_screen_t {
  WM_HWIN hBottomWin;
  WM_HWIN hBottomImage;
  WM_HWIN hRightWin;
  WM_HWIN hRightImage;
  WM_HWIN hSliderLeft;
  WM_HWIN hSliderRight;
  WM_HWIN hCheckLeft;
  WM_HWIN hCheckRight;
  level_row_t aRow[2];
};

extern about_screen_t s_aboutScreen;
extern level_screen_t s_fanScreen;
extern level_screen_t s_lightScreen;
// The level screen shown, or NULL while the about screen is shown.
extern level_screen_t* s_pCurrentScreen;

// GUI task: its body, and the start-up dialog's and left panel's callbacks.
void APP_GuiTask(void* pvParameters);
WM_HWIN APP_CreateSplashWindow();
void APP_cbSplashDialog(WM_MESSAGE* pMsg);
void APP_cbLeftPanel(WM_MESSAGE* pMsg);
void APP_CreateLevelScreen(level_screen_t* pScreen);
void APP_CreateFanRow(WM_HWIN* phParent, level_row_t* pRow);
void APP_CreateLightRow(WM_HWIN* phParent, level_row_t* pRow);
void APP_ShowAboutScreen();

// Carousel.
void APP_cbCarousel(WM_MESSAGE* pMsg);
void APP_ShowLevelScreen(level_screen_t* pScreen);

// Control panel.
void APP_cbControlPanel(WM_MESSAGE* pMsg);
void APP_RelightRow(level_row_t* pRow, std::int32_t v);
