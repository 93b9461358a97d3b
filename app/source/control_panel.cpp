// The control panel: the callback of the three bottom-panel windows. The about slider picks the
// slide shown; on a level screen each half's checkbox switches its row of dots on and off and
// its slider sets how many dots are lit. Nothing is drawn here: widgets built at start are
// shown and hidden.
#include "source/screens.h"

// ---- local functions ------------------------------------------------------------------------

namespace {

void AboutSlider(WM_HWIN hSlider) {
  const int v = SLIDER_GetValue(hSlider);
  for (int k = 0; k < ABOUT_SLIDE_COUNT; ++k) {
    about_slide_t& slide = s_aboutScreen.aSlide[k];
    if (slide.shown != 1) continue;
    if (k == v) break;
    WM_HideWindow(slide.hImage);
    slide.shown = 0;
    WM_ShowWindow(s_aboutScreen.aSlide[v].hImage);
    s_aboutScreen.aSlide[v].shown = 1;
  }
}

// A row that is off only remembers the value; a row that is on follows it.
void LevelSlider(level_row_t* pRow, int v) {
  pRow->level = v;
  if (pRow->enabled == 0) return;
  APP_RelightRow(pRow, v);
  GUI_Exec();
}

void Checkbox(level_row_t* pRow, WM_HWIN hCheck, WM_HWIN hSlider) {
  if (CHECKBOX_IsChecked(hCheck) != 0) {
    pRow->enabled = 1;
    LevelSlider(pRow, SLIDER_GetValue(hSlider));
    return;
  }
  APP_RelightRow(pRow, -1);
  pRow->enabled = 0;
  GUI_Exec();
}

}  // namespace

// ---- exported functions ---------------------------------------------------------------------

void APP_cbControlPanel(WM_MESSAGE* pMsg) {
  if (pMsg->MsgId != WM_NOTIFY_PARENT || pMsg->Data.v != WM_NOTIFICATION_VALUE_CHANGED) return;
  const WM_HWIN src = pMsg->hWinSrc;
  level_screen_t* const cur = s_pCurrentScreen;
  // The left controls work the lower row, aRow[1]; the right ones the upper row, aRow[0].
  if (cur != nullptr && src == cur->hSliderLeft) {
    LevelSlider(&cur->aRow[1], SLIDER_GetValue(src));
  } else if (cur != nullptr && src == cur->hSliderRight) {
    LevelSlider(&cur->aRow[0], SLIDER_GetValue(src));
  } else if (src == s_aboutScreen.hSlider) {
    AboutSlider(src);
  } else if (cur != nullptr && src == cur->hCheckLeft) {
    Checkbox(&cur->aRow[1], src, cur->hSliderLeft);
  } else if (cur != nullptr && src == cur->hCheckRight) {
    Checkbox(&cur->aRow[0], src, cur->hSliderRight);
  }
}

void APP_RelightRow(level_row_t* pRow, std::int32_t v) {
  for (int i = 0; i < LEVEL_DOT_COUNT; ++i) {
    level_dot_t& dot = pRow->aDot[i];
    const std::uint8_t lit = v >= 0 && i <= v ? 1u : 0u;
    if (dot.lit == lit) continue;
    if (lit != 0) {
      WM_ShowWindow(dot.hLit);
      WM_HideWindow(dot.hUnlit);
    } else {
      WM_ShowWindow(dot.hUnlit);
      WM_HideWindow(dot.hLit);
    }
    dot.lit = lit;
  }
}
