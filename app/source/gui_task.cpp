// The GUI task: starts the graphics library, shows the start-up picture, then builds every
// window of the system once (banner, left panel with the carousel, the about, fan and light
// screens) and runs the library for ever.
#include "assets/images.h"
#include "kernel/task.h"
#include "source/screens.h"

// ---- local definitions ----------------------------------------------------------------------

namespace {

// 5000 ticks at the kernel's 1000 Hz tick keep the start-up picture up for five seconds.
constexpr TickType_t SPLASH_TICKS = 5000;
// 20 ms between library passes, so at most about 50 passes a second.
constexpr TickType_t GUI_LOOP_TICKS = 20;

// Widget ids for the IMAGE widgets. Many windows share each id, and no code here looks an image up
// by id.
constexpr int ID_IMAGE_PLAIN = 0x270;
constexpr int ID_IMAGE_SLIDE = 0x271;

// Dot i of a row sits at x = 35 + i × (width + 6) and y = 75 × row; with a 24-pixel dot, the row
// runs 35, 65, 95 and so on.
constexpr int LEVEL_DOT_X0 = 35;
constexpr int LEVEL_DOT_GAP = 6;
constexpr int LEVEL_ROW_PITCH = 75;

// Thumb and shaft colours shared by every slider through the skin.
constexpr GUI_COLOR SLIDER_THUMB_COLOR = 0x00E7AF1Cu;
constexpr GUI_COLOR SLIDER_SHAFT_COLOR = 0x00476D84u;
constexpr int SLIDER_SHAFT_SIZE = 6;

// Slide k is the one shown for about-slider value k, so the order here is the order along the
// slider.
const GUI_BITMAP* const kAboutSlides[ABOUT_SLIDE_COUNT] = {
    &bmAboutSlide0, &bmAboutSlide1, &bmAboutSlide2, &bmAboutSlide3, &bmAboutSlide4,
    &bmAboutSlide5, &bmAboutSlide6, &bmAboutSlide7, &bmAboutSlide8, &bmAboutSlide9,
};

// ---- local functions ------------------------------------------------------------------------

// Sliders look the same pressed and released; checkboxes show the check pictures on black.
void SetSkins() {
  SLIDER_SKINFLEX_PROPS props;
  // Starting from the library's unpressed props keeps every field not set below.
  SLIDER_GetSkinFlexProps(&props, SLIDER_SKINFLEX_PI_UNPRESSED);
  props.aColorFrame[0] = SLIDER_THUMB_COLOR;
  props.aColorFrame[1] = SLIDER_THUMB_COLOR;
  props.aColorInner[0] = SLIDER_THUMB_COLOR;
  props.aColorInner[1] = SLIDER_THUMB_COLOR;
  props.aColorShaft[0] = SLIDER_SHAFT_COLOR;
  props.aColorShaft[1] = SLIDER_SHAFT_COLOR;
  props.ColorTick = SLIDER_SHAFT_COLOR;
  props.ShaftSize = SLIDER_SHAFT_SIZE;
  SLIDER_SetSkinFlexProps(&props, SLIDER_SKINFLEX_PI_UNPRESSED);
  // Both states get the same record, so a pressed slider looks unchanged.
  SLIDER_SetSkinFlexProps(&props, SLIDER_SKINFLEX_PI_PRESSED);

  // The classic skin is made the default before its images and colours are set, for the checkboxes
  // created afterwards.
  CHECKBOX_SetDefaultSkinClassic();
  // The checked states (2, 3) get bmCheckOn and the unchecked ones (0, 1) get bmCheckOff.
  CHECKBOX_SetDefaultImage(&bmCheckOn, 2);
  CHECKBOX_SetDefaultImage(&bmCheckOn, 3);
  CHECKBOX_SetDefaultImage(&bmCheckOff, 0);
  CHECKBOX_SetDefaultImage(&bmCheckOff, 1);
  CHECKBOX_SetDefaultBkColor(0);
  CHECKBOX_SetDefaultFocusColor(0);
}

// A screen's two panels: the bottom WINDOW (whose callback serves the controls) and the right
// WINDOW, both hidden, each with its picture IMAGE; every handle stored right after it is made.
void CreatePanels(WM_HWIN& hBottomWin, WM_HWIN& hBottomImage, WM_HWIN& hRightWin, WM_HWIN& hRightImage,
                  const GUI_BITMAP& bottom, const GUI_BITMAP& right) {
  // The bottom window starts at y 335, where the 245-high left panel starting at y 90 ends. Only
  // it gets APP_cbControlPanel, since the sliders and checkboxes are its children and notify their
  // parent.
  hBottomWin = WINDOW_CreateEx(0, 335, bottom.XSize, bottom.YSize, WM_GetDesktopWindow(), WM_CF_HIDE, 0, 0,
                               APP_cbControlPanel);
  hBottomImage = IMAGE_CreateEx(0, 0, bottom.XSize, bottom.YSize, hBottomWin, WM_CF_SHOW, 0, ID_IMAGE_PLAIN);
  IMAGE_SetBitmap(hBottomImage, &bottom);
  // The right window starts at x 400, where the 400-wide left panel ends; it has no callback.
  hRightWin = WINDOW_CreateEx(400, 90, right.XSize, right.YSize, WM_GetDesktopWindow(), WM_CF_HIDE, 0, 0, nullptr);
  hRightImage = IMAGE_CreateEx(0, 0, right.XSize, right.YSize, hRightWin, WM_CF_SHOW, 0, ID_IMAGE_PLAIN);
  IMAGE_SetBitmap(hRightImage, &right);
}

void SetLevelSliderScale(WM_HWIN hSlider) {
  // Values 0 to 9 with one tick each; value v lights dots 0 to v, so 0 lights one dot and 9 lights
  // all ten.
  SLIDER_SetRange(hSlider, 0, LEVEL_DOT_COUNT - 1);
  SLIDER_SetNumTicks(hSlider, LEVEL_DOT_COUNT);
}

void CreateAboutScreen() {
  about_screen_t& s = s_aboutScreen;
  CreatePanels(s.hBottomWin, s.hBottomImage, s.hRightWin, s.hRightImage, bmBottomPanelAbout, bmRightPanelAbout);
  s.hSlider = SLIDER_CreateEx(45, 70, 710, 35, s.hBottomWin, WM_CF_SHOW, 0, GUI_ID_SLIDER0);
  SLIDER_SetRange(s.hSlider, 0, ABOUT_SLIDE_COUNT - 1);
  SLIDER_SetNumTicks(s.hSlider, ABOUT_SLIDE_COUNT);
  // Every slide is created hidden at the same place inside the right window.
  for (int k = 0; k < ABOUT_SLIDE_COUNT; ++k) {
    const GUI_BITMAP& slide = *kAboutSlides[k];
    s.aSlide[k].hImage = IMAGE_CreateEx(5, 4, slide.XSize, slide.YSize, s.hRightWin, WM_CF_HIDE, 0, ID_IMAGE_SLIDE);
    s.aSlide[k].shown = 0;
    IMAGE_SetBitmap(s.aSlide[k].hImage, &slide);
  }
  // AboutSlider finds the slide to hide by its shown flag, so one slide must carry the flag; slide
  // 0 starts as that one.
  WM_ShowWindow(s.aSlide[0].hImage);
  s.aSlide[0].shown = 1;
}

// The ten dots of a row, each a lit and an unlit IMAGE at the same place, the unlit one shown.
void CreateRow(WM_HWIN* phParent, level_row_t* pRow, const GUI_BITMAP& lit, const GUI_BITMAP& unlit) {
  const int litWidth = lit.XSize;
  const int litHeight = lit.YSize;
  const int unlitWidth = unlit.XSize;
  const int unlitHeight = unlit.YSize;
  // Lit and unlit positions advance by their own widths, so they line up only while both pictures
  // are equally wide.
  int xLit = LEVEL_DOT_X0;
  int xUnlit = LEVEL_DOT_X0;
  for (level_dot_t& dot : pRow->aDot) {
    dot.hLit = IMAGE_CreateEx(xLit, LEVEL_ROW_PITCH * pRow->row, litWidth, litHeight, *phParent, WM_CF_HIDE, 0,
                              ID_IMAGE_PLAIN);
    xLit += litWidth + LEVEL_DOT_GAP;
    IMAGE_SetBitmap(dot.hLit, &lit);
    dot.hUnlit = IMAGE_CreateEx(xUnlit, LEVEL_ROW_PITCH * pRow->row, unlitWidth, unlitHeight, *phParent, WM_CF_HIDE,
                                0, ID_IMAGE_PLAIN);
    xUnlit += unlitWidth + LEVEL_DOT_GAP;
    IMAGE_SetBitmap(dot.hUnlit, &unlit);
    // dot.lit must match what is visible, because APP_RelightRow skips any dot whose flag already
    // equals the wanted state.
    dot.lit = 0;
    WM_ShowWindow(dot.hUnlit);
  }
  // A row starts off, so its slider only stores a level until its checkbox is ticked.
  pRow->enabled = 0;
}

}  // namespace

// ---- variables ------------------------------------------------------------------------------

about_screen_t s_aboutScreen;
level_screen_t s_fanScreen;
level_screen_t s_lightScreen;
// Null while the about screen is shown, as at start through static zero initialisation;
// APP_ShowLevelScreen and APP_ShowAboutScreen keep it that way.
level_screen_t* s_pCurrentScreen;

// ---- exported functions ---------------------------------------------------------------------

WM_HWIN APP_CreateSplashWindow() {
  // Made from the two-entry table on the desktop at 0, 0; the dialog's own callback sets the
  // picture.
  return GUI_CreateDialogBox(aSplashDialogCreate, 2, APP_cbSplashDialog, WM_GetDesktopWindow(), 0, 0);
}

void APP_cbSplashDialog(WM_MESSAGE* pMsg) {
  if (pMsg->MsgId == WM_INIT_DIALOG) {
    // The BMP file is handed over whole with its byte size; every other message goes to the
    // default handler.
    IMAGE_SetBMP(WM_GetDialogItem(pMsg->hWin, ID_SPLASH_IMAGE), acSplashBmp, SPLASH_BMP_SIZE);
    return;
  }
  WM_DefaultProc(pMsg);
}

void APP_cbLeftPanel(WM_MESSAGE* pMsg) {
  // Paints only the panel's background; the carousel child window draws over it.
  if (pMsg->MsgId == WM_PAINT) GUI_DrawBitmap(&bmLeftPanel, 0, 0);
}

void APP_CreateLevelScreen(level_screen_t* pScreen) {
  level_screen_t& s = *pScreen;
  CreatePanels(s.hBottomWin, s.hBottomImage, s.hRightWin, s.hRightImage, bmBottomPanelLevel, bmRightPanelLevel);
  // The left slider and checkbox work the lower row, aRow[1], and the right ones the upper row,
  // aRow[0], as APP_cbControlPanel dispatches them.
  s.hSliderLeft = SLIDER_CreateEx(100, 70, 280, 35, s.hBottomWin, WM_CF_SHOW, 0, GUI_ID_SLIDER0);
  SetLevelSliderScale(s.hSliderLeft);
  s.hSliderRight = SLIDER_CreateEx(475, 70, 280, 35, s.hBottomWin, WM_CF_SHOW, 0, GUI_ID_SLIDER1);
  SetLevelSliderScale(s.hSliderRight);
  s.hCheckLeft = CHECKBOX_CreateEx(45, 70, 40, 40, s.hBottomWin, WM_CF_SHOW, 0, GUI_ID_CHECK0);
  // The box background is 0 for both indices, the same as the default set in SetSkins.
  CHECKBOX_SetBoxBkColor(s.hCheckLeft, 0, 0);
  CHECKBOX_SetBoxBkColor(s.hCheckLeft, 0, 1);
  s.hCheckRight = CHECKBOX_CreateEx(420, 70, 40, 40, s.hBottomWin, WM_CF_SHOW, 0, GUI_ID_CHECK1);
  CHECKBOX_SetBoxBkColor(s.hCheckRight, 0, 0);
  CHECKBOX_SetBoxBkColor(s.hCheckRight, 0, 1);
}

// The dots become children of the window that *phParent names, which here is the screen's right
// picture.
void APP_CreateFanRow(WM_HWIN* phParent, level_row_t* pRow) { CreateRow(phParent, pRow, bmFanLit, bmFanUnlit); }

void APP_CreateLightRow(WM_HWIN* phParent, level_row_t* pRow) {
  CreateRow(phParent, pRow, bmLightLit, bmLightUnlit);
}

void APP_ShowAboutScreen() {
  // Calling this while the about screen already shows only re-shows its windows.
  if (s_pCurrentScreen != nullptr) {
    WM_HideWindow(s_pCurrentScreen->hBottomWin);
    WM_HideWindow(s_pCurrentScreen->hRightWin);
    s_pCurrentScreen = nullptr;
  }
  WM_ShowWindow(s_aboutScreen.hBottomWin);
  WM_ShowWindow(s_aboutScreen.hRightWin);
}

void APP_GuiTask(void*) {
  // Multi-buffering and motion support are switched on before any window is made.
  GUI_Init();
  WM_MULTIBUF_Enable(1);
  WM_MOTION_Enable(1);

  const WM_HWIN hSplash = APP_CreateSplashWindow();
  // One window-manager pass draws the splash, then this task sleeps five seconds and runs no
  // library passes meanwhile.
  WM_Exec1();
  vTaskDelay(SPLASH_TICKS);
  GUI_EndDialog(hSplash, 0);

  const WM_HWIN hBanner =
      IMAGE_CreateEx(0, 0, bmBanner.XSize, bmBanner.YSize, WM_GetDesktopWindow(), WM_CF_SHOW, 0, ID_IMAGE_PLAIN);
  IMAGE_SetBitmap(hBanner, &bmBanner);
  const WM_HWIN hLeftPanel = WM_CreateWindowAsChild(0, 90, 400, 245, WM_GetDesktopWindow(), WM_CF_SHOW, APP_cbLeftPanel, 0);
  // 363 × 238 at 31, 5 inside the left panel, the same area that Paint clears.
  WM_CreateWindowAsChild(31, 5, 363, 238, hLeftPanel, WM_CF_SHOW, APP_cbCarousel, 0);

  // Called before any slider or checkbox is created, so they all take these skins.
  SetSkins();

  // Rows sit at y = 75 × row, so the upper row aRow[0] is at 75 and the lower aRow[1] at 150; the
  // row must be set before CreateRow reads it.
  s_fanScreen.aRow[1].row = 2;
  s_fanScreen.aRow[0].row = 1;
  s_lightScreen.aRow[1].row = 2;
  s_lightScreen.aRow[0].row = 1;

  CreateAboutScreen();
  APP_CreateLevelScreen(&s_fanScreen);
  // Passed by address; the rows become children of the right panel's picture IMAGE.
  APP_CreateFanRow(&s_fanScreen.hRightImage, &s_fanScreen.aRow[0]);
  APP_CreateFanRow(&s_fanScreen.hRightImage, &s_fanScreen.aRow[1]);
  APP_CreateLevelScreen(&s_lightScreen);
  APP_CreateLightRow(&s_lightScreen.hRightImage, &s_lightScreen.aRow[0]);
  APP_CreateLightRow(&s_lightScreen.hRightImage, &s_lightScreen.aRow[1]);
  // The about screen is shown first; s_pCurrentScreen is still null, so nothing is hidden.
  APP_ShowAboutScreen();
  // One pass draws the built screens before the loop.
  WM_Exec1();

  for (;;) {
    // Each pass runs pending callbacks and redraws, then the task sleeps so that lower-priority
    // tasks can run.
    GUI_Exec();
    vTaskDelay(GUI_LOOP_TICKS);
  }
}
