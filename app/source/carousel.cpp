// The carousel: a strip of three cards (about, light, fan) in the left panel that the user
// drags sideways; the card that comes to rest under the highlight frame picks the screen shown.
#include "assets/images.h"
#include "source/screens.h"

// ---- local definitions ----------------------------------------------------------------------

namespace {

constexpr std::int32_t CAROUSEL_STEP = 130;  // between card centres; the snap; the position's limit
constexpr int CAROUSEL_MAG_MIN = 600;        // thousandths, towards the sides
constexpr int CAROUSEL_MAG_MAX = 1000;       // thousandths, in the middle

const GUI_BITMAP* const kCards[3] = {&bmCardAbout, &bmCardLight, &bmCardFan};

// ---- variables ------------------------------------------------------------------------------

// The strip's offset: card k is centred at x = s_carouselPos + 60 + 130 k. Only -130 to 130.
std::int32_t s_carouselPos = CAROUSEL_STEP;

// ---- local functions ------------------------------------------------------------------------

// Each card is drawn scaled about its centre (x, 125): full size near the middle of the window,
// 600/1000 towards the sides.
void Paint() {
  GUI_ClearRect(0, 0, 363, 238);
  for (int k = 0; k < 3; ++k) {
    const std::int32_t x = s_carouselPos + 60 + CAROUSEL_STEP * k;
    int m;
    int x0;
    int y0;
    if (x <= 59 || x >= 303) {
      m = CAROUSEL_MAG_MIN;
      x0 = x - 36;
      y0 = 83;
    } else {
      const double d = x <= 181 ? static_cast<double>(x) - 60.0 : static_cast<double>(303 - x);
      m = static_cast<std::int32_t>(d / 121.0 * (CAROUSEL_MAG_MAX - CAROUSEL_MAG_MIN) + CAROUSEL_MAG_MIN);
      const double f = static_cast<double>(m) / 1000.0;
      const int w = static_cast<int>(f * 120.0);
      const int h = static_cast<int>(f * 140.0);
      x0 = x - w / 2;
      y0 = 125 - h / 2;
    }
    GUI_DrawBitmapEx(kCards[k], x0, y0, 0, 0, m, m);
  }
  GUI_DrawBitmap(&bmCarouselHighlight, 100, 30);
}

// A move that would carry the strip past either end is ignored whole; the last move of a
// gesture shows the screen of the card under the frame.
void Move(WM_HWIN hWin, const WM_MOTION_INFO& motion) {
  const auto n = static_cast<std::int32_t>(static_cast<std::uint32_t>(s_carouselPos) + static_cast<std::uint32_t>(motion.dx));
  if (static_cast<std::uint32_t>(n) + static_cast<std::uint32_t>(CAROUSEL_STEP) <= 2u * CAROUSEL_STEP) {
    s_carouselPos = n;
    WM_InvalidateWindow(hWin);
  }
  if (motion.FinalMove == 0) return;
  switch (s_carouselPos) {
    case CAROUSEL_STEP: APP_ShowAboutScreen(); break;
    case 0: APP_ShowLevelScreen(&s_lightScreen); break;
    case -CAROUSEL_STEP: APP_ShowLevelScreen(&s_fanScreen); break;
    default: break;
  }
}

}  // namespace

// ---- exported functions ---------------------------------------------------------------------

void APP_cbCarousel(WM_MESSAGE* pMsg) {
  if (pMsg->MsgId == WM_PAINT) {
    Paint();
    return;
  }
  if (pMsg->MsgId != WM_MOTION) return;
  auto& motion = *static_cast<WM_MOTION_INFO*>(pMsg->Data.p);
  switch (motion.Cmd) {
    case WM_MOTION_INIT:
      motion.Flags = WM_CF_MOTION_X | WM_MOTION_MANAGE_BY_WINDOW;
      motion.SnapX = CAROUSEL_STEP;
      break;
    case WM_MOTION_GETPOS: motion.xPos = s_carouselPos; break;
    case WM_MOTION_MOVE: Move(pMsg->hWin, motion); break;
    default: break;
  }
}

void APP_ShowLevelScreen(level_screen_t* pScreen) {
  if (s_pCurrentScreen == pScreen) return;
  if (s_pCurrentScreen == nullptr) {
    WM_HideWindow(s_aboutScreen.hBottomWin);
    WM_HideWindow(s_aboutScreen.hRightWin);
  } else {
    WM_HideWindow(s_pCurrentScreen->hBottomWin);
    WM_HideWindow(s_pCurrentScreen->hRightWin);
  }
  s_pCurrentScreen = pScreen;
  WM_ShowWindow(pScreen->hBottomWin);
  WM_ShowWindow(pScreen->hRightWin);
}
