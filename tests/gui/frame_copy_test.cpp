// The copy into each new back buffer: only what the frame before drew and the new frame does not
// repaint, yet every frame shown is the one a copy of the whole buffer gives. Random touch
// scripts play on a screen shaped like the application's (banner, a dragged strip of cards,
// two screens with a slider, a checkbox and rows of dots) once with each copy.
#include <functional>
#include <iostream>
#include <random>

#include "gui/src/multibuf.h"
#include "gui_test.h"

namespace gui_test {
namespace {

// Each buffer is 320 x 200 pixels of 4 bytes, so kBytes = 320 * 200 * 4 = 256000, the amount the
// whole-buffer copy must move for every frame shown.
constexpr int kWidth = 320;
constexpr int kHeight = 200;
constexpr int kBytes = kWidth * kHeight * 4;

// ---- the screen ---------------------------------------------------------------------------

std::vector<std::uint32_t> pattern(int width, int height, std::uint32_t seed) {
  // Each word mixes the seed with the pixel's index, so each seed gives a different image. The
  // mask clears bits 31-24, which in the 8888I format means fully opaque, so a stale pixel left by
  // a wrong copy always shows up as a mismatch.
  std::vector<std::uint32_t> words(static_cast<std::size_t>(width * height));
  for (std::size_t i = 0; i < words.size(); ++i) words[i] = (seed * 2654435761u + std::uint32_t(i) * 40503u) & 0x00FFFFFFu;
  return words;
}

// Distinct seeds keep the banner, card and dot images from matching one another. The static
// bitmaps point into these vectors, which live for the whole program.
const std::vector<std::uint32_t> kBannerWords = pattern(kWidth, 30, 1);
const std::vector<std::uint32_t> kCardWords = pattern(30, 40, 2);
const std::vector<std::uint32_t> kLitWords = pattern(12, 12, 3);
const std::vector<std::uint32_t> kUnlitWords = pattern(12, 12, 4);

// The strip's offset, kept within -50 to 50 by cb_strip and reset to 0 by play before each run.
int s_stripPos;
// One of the two screens: its bottom panel and right pane, shown or hidden together, and the lit
// dots that lie over the unlit ones in two rows of five.
struct Screen {
  WM_HWIN bottom;
  WM_HWIN right;
  WM_HWIN slider;
  WM_HWIN check;
  WM_HWIN lit[2][5];
};
Screen s_screens[2];
int s_current;

// The early return keeps a final move that lands on the same screen from hiding and showing its
// windows again.
void show_screen(int k) {
  if (k == s_current) return;
  WM_HideWindow(s_screens[s_current].bottom);
  WM_HideWindow(s_screens[s_current].right);
  s_current = k;
  WM_ShowWindow(s_screens[k].bottom);
  WM_ShowWindow(s_screens[k].right);
}

// The strip: an opaque window that paints all of itself, cards at the strip's offset.
void cb_strip(WM_MESSAGE* msg) {
  static const GUI_BITMAP card = bitmap_of(kCardWords, 30);
  if (msg->MsgId == WM_PAINT) {
    // Clearing the whole 140 x 90 client area makes every pixel of the window repainted in each
    // paint. For example, at offset 0 the cards start at x 55, 105 and 155, and the third lies
    // past x 139, so it is clipped away.
    GUI_ClearRect(0, 0, 139, 89);
    for (int k = 0; k < 3; ++k) GUI_DrawBitmap(&card, s_stripPos + 55 + 50 * k, 25);
    return;
  }
  if (msg->MsgId != WM_MOTION) return;
  auto* info = static_cast<WM_MOTION_INFO*>(msg->Data.p);
  // The window asks for horizontal motion that it moves itself, with glides ending on multiples of
  // 50.
  if (info->Cmd == WM_MOTION_INIT) {
    info->Flags = WM_CF_MOTION_X | WM_MOTION_MANAGE_BY_WINDOW;
    info->SnapX = 50;
  } else if (info->Cmd == WM_MOTION_GETPOS) {
    info->xPos = s_stripPos;
  } else if (info->Cmd == WM_MOTION_MOVE) {
    // A move that would leave -50..50 is refused, and the window is neither moved nor invalidated.
    if (s_stripPos + info->dx >= -50 && s_stripPos + info->dx <= 50) {
      s_stripPos += info->dx;
      WM_InvalidateWindow(msg->hWin);
    }
    // Only a final move that lands on a multiple of 50 switches screens. For example, -50 gives
    // screen 1, while 0 or 50 gives screen 0.
    if (info->FinalMove != 0 && s_stripPos % 50 == 0) show_screen(s_stripPos < 0 ? 1 : 0);
  }
}

// A bottom panel: the slider lights that many dots of the upper row, the checkbox the lower row.
void cb_bottom(WM_MESSAGE* msg) {
  // Only value changes reported by the children of a bottom panel are acted on, and the handles
  // are looked up in the current screen.
  if (msg->MsgId != WM_NOTIFY_PARENT || msg->Data.v != WM_NOTIFICATION_VALUE_CHANGED) return;
  Screen& s = s_screens[s_current];
  if (msg->hWinSrc == s.slider) {
    for (int i = 0; i < 5; ++i) {
      // The slider's value v shows the first v dots of the upper row and hides the rest. For
      // example, value 3 lights dots 0, 1 and 2.
      if (i < SLIDER_GetValue(s.slider)) WM_ShowWindow(s.lit[0][i]); else WM_HideWindow(s.lit[0][i]);
    }
  } else if (msg->hWinSrc == s.check) {
    for (int i = 0; i < 5; ++i) {
      if (CHECKBOX_IsChecked(s.check)) WM_ShowWindow(s.lit[1][i]); else WM_HideWindow(s.lit[1][i]);
    }
  }
}

// Layout: a banner over rows 0-29, a left window at (0, 30) holding the strip inset by (10, 5),
// and for each screen a right pane at (160, 30) and a bottom panel at row 130. Screen 1 starts
// hidden.
void build_screen() {
  static const GUI_BITMAP banner = bitmap_of(kBannerWords, kWidth);
  static const GUI_BITMAP lit = bitmap_of(kLitWords, 12), unlit = bitmap_of(kUnlitWords, 12);
  const WM_HWIN b = IMAGE_CreateEx(0, 0, kWidth, 30, 0, WM_CF_SHOW, 0, 0);
  IMAGE_SetBitmap(b, &banner);
  const WM_HWIN left = WINDOW_CreateEx(0, 30, 160, 100, 0, WM_CF_SHOW, 0, 0, nullptr);
  WM_CreateWindowAsChild(10, 5, 140, 90, left, WM_CF_SHOW, cb_strip, 0);
  for (int k = 0; k < 2; ++k) {
    Screen& s = s_screens[k];
    const std::uint32_t shown = k == 0 ? WM_CF_SHOW : WM_CF_HIDE;
    s.bottom = WINDOW_CreateEx(0, 130, kWidth, 70, 0, shown, 0, 0, cb_bottom);
    s.slider = SLIDER_CreateEx(10, 20, 200, 30, s.bottom, WM_CF_SHOW, 0, GUI_ID_SLIDER0);
    SLIDER_SetRange(s.slider, 0, 5);
    s.check = CHECKBOX_CreateEx(240, 15, 40, 40, s.bottom, WM_CF_SHOW, 0, GUI_ID_CHECK0);
    s.right = WINDOW_CreateEx(160, 30, 160, 100, 0, shown, 0, 0, nullptr);
    for (int row = 0; row < 2; ++row) {
      for (int i = 0; i < 5; ++i) {
        const WM_HWIN u = IMAGE_CreateEx(10 + 25 * i, 20 + 40 * row, 12, 12, s.right, WM_CF_SHOW, 0, 0);
        IMAGE_SetBitmap(u, &unlit);
        // Each lit dot is created after its unlit one at the same place, so it lies above it. It
        // stays hidden until the slider or checkbox lights it.
        s.lit[row][i] = IMAGE_CreateEx(10 + 25 * i, 20 + 40 * row, 12, 12, s.right, WM_CF_HIDE, 0, 0);
        IMAGE_SetBitmap(s.lit[row][i], &lit);
      }
    }
  }
}

// ---- the scripts ----------------------------------------------------------------------------

class FrameCopyTest : public GuiTest {
 protected:
  // Restores the copy of what is stale, so the next test does not inherit the whole-buffer mode.
  void TearDown() override { gui::multibuf::set_full_copy(false); }

  struct Run {
    std::vector<std::vector<std::uint32_t>> frames;
    std::uint64_t bytes;
  };

  // The script of `seed` from power-on with the whole-buffer copy or the copy of what is stale.
  Run play(unsigned seed, bool fullCopy) {
    // A fresh panel, with every shown buffer's pixels kept. The strip and screen globals are also
    // reset, so both plays of one seed start from the same state.
    panel() = Panel{};
    panel().keepFrames = true;
    s_stripPos = 0;
    s_current = 0;
    gui::multibuf::set_full_copy(fullCopy);
    EXPECT_EQ(start(kWidth, kHeight), 0);
    build_screen();
    GUI_Exec();
    // The same seed gives the same picks, so the whole-buffer and stale plays receive identical
    // input.
    std::mt19937 random(seed);
    const auto pick = [&random](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (int step = 0; step < 12; ++step) {
      switch (pick(0, 3)) {
        case 0: {  // a drag on the strip, then its glide
          int x = pick(20, 140);
          const int dx = pick(-12, 12);
          // A drag: one to six presses dx apart, 10 to 50 ms between them. After the release, 30
          // GUI_Exec calls 20 ms apart give the glide 600 ms to finish.
          for (int n = pick(1, 6); n > 0; --n, x += dx) {
            press(x, pick(40, 120));
            advance(pick(10, 50));
          }
          release();
          for (int n = 0; n < 30; ++n, advance(20)) GUI_Exec();
          break;
        }
        case 1:  // the slider pressed and moved
          for (int n = pick(1, 4); n > 0; --n) {
            // Row 165 crosses the slider (panel row 130 + 20, 30 high). The x range 5..215 also
            // reaches just past both ends of the slider's 10..209.
            press(pick(5, 215), 165);
            advance(50);
          }
          release();
          break;
        case 2:  // the checkbox tapped
          // The checkbox covers 240..279 by 145..184 (panel row 130 + 15, 40 x 40).
          press(pick(240, 279), pick(145, 184));
          advance(50);
          release();
          break;
        default:  // a tap anywhere
          press(pick(0, kWidth - 1), pick(0, kHeight - 1));
          advance(pick(20, 200));
          release();
          break;
      }
      // Draws whatever the step left invalid as a frame of its own.
      advance(pick(0, 100));
      GUI_Exec();
    }
    return {panel().frames, gui::multibuf::bytes_copied()};
  }
};

TEST_F(FrameCopyTest, RandomScriptsShowTheSameFramesAsTheWholeBufferCopy) {
  for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const Run full = play(seed, true);
    const Run stale = play(seed, false);
    EXPECT_GT(full.frames.size(), 3u);
    // The whole-buffer copy moves exactly one buffer for each frame shown.
    EXPECT_EQ(full.bytes, std::uint64_t(kBytes) * full.frames.size());
    ASSERT_EQ(stale.frames.size(), full.frames.size());
    for (std::size_t f = 0; f < full.frames.size(); ++f) {
      // The frames are compared in order, and the assertion stops at the first one that differs.
      ASSERT_TRUE(stale.frames[f] == full.frames[f]) << "frame " << f + 1 << " of " << full.frames.size();
    }
    // The copy of what is stale must move less than half of what the whole-buffer copy moves.
    EXPECT_LT(stale.bytes, full.bytes / 2);
    std::cout << "[ copy ] seed " << seed << ": " << full.frames.size() << " frames, " << full.bytes / full.frames.size()
              << " bytes a frame copied whole, " << stale.bytes / stale.frames.size() << " copied stale\n";
  }
}

// ---- what one frame copies ------------------------------------------------------------------

void cb_paint(WM_MESSAGE* msg) {
  if (msg->MsgId == WM_PAINT) paint_window(0x00112233u);
}

struct CopyCase {
  const char* name;
  // Run after the first frame, with the windows: 0 A (0, 0, 8 x 8), 1 B (16, 0, 8 x 8), 2 C
  // (0, 0, 4 x 4) above A, 3..11 small ones along the bottom row, 12 D (28, 12, 8 x 8) half
  // past the screen's corner.
  std::function<void(const std::vector<WM_HWIN>&)> before;
  std::vector<int> invalid;  // the measured frame's windows
  std::uint64_t bytes;       // copied for it
};

// kWhole = 32 * 16 * 4 = 2048 bytes, and kWindow = 8 * 8 * 4 = 256 bytes.
TEST_F(FrameCopyTest, AFrameCopiesWhatTheLastDrewUnlessItRepaintsItOrTheRecordIsUnknown) {
  constexpr int kW = 32, kH = 16;
  constexpr std::uint64_t kWhole = kW * kH * 4, kWindow = 8 * 8 * 4;
  // Invalidates the listed windows, then one GUI_Exec draws them all as a single frame.
  const auto frame = [](const std::vector<WM_HWIN>& w, std::vector<int> which) {
    for (const int i : which) WM_InvalidateWindow(w[std::size_t(i)]);
    GUI_Exec();
  };
  const std::vector<CopyCase> cases = {
      {"the first frame: the whole buffer", nullptr, {0}, kWhole},
      {"the same window again: nothing", [&](auto& w) { frame(w, {0}); }, {0}, 0},
      {"another window: the last one's area", [&](auto& w) { frame(w, {0}); }, {1}, kWindow},
      {"part of the last area: all of it", [&](auto& w) { frame(w, {0}); }, {2}, kWindow},
      {"a window inside the last area: nothing", [&](auto& w) { frame(w, {2}); }, {0}, 0},
      {"two areas, one repainted: the other", [&](auto& w) { frame(w, {0, 1}); }, {1}, kWindow},
      {"drawing outside a frame: the whole buffer",
       [&](auto& w) {
         // The clear is drawn outside any frame, so what the last frame drew is no longer a known
         // record.
         frame(w, {0});
         GUI_ClearRect(30, 14, 31, 15);
       },
       {0}, kWhole},
      {"after an overflow of areas: the whole screen", [&](auto& w) { frame(w, {3, 4, 5, 6, 7, 8, 9, 10, 11}); }, {0},
       kWhole},
      {"a frame drawn again over an unconfirmed one: the whole buffer next",
       [&](auto& w) {
         // With confirmations held back, the second frame is drawn while the first is still
         // pending. The confirmation afterwards releases it.
         panel().confirmShown = false;
         frame(w, {0});
         frame(w, {1});
         GUI_MULTIBUF_Confirm(shown());
         panel().confirmShown = true;
       },
       {0}, kWhole},
      {"a frame the application brackets itself: the whole buffer next",
       [&](auto& w) {
         frame(w, {0});
         // A frame the application opens and closes itself leaves no record, so the next frame
         // copies the whole buffer.
         GUI_MULTIBUF_Begin();
         GUI_ClearRect(30, 14, 31, 15);
         GUI_MULTIBUF_End();
       },
       {0}, kWhole},
      {"a window past the screen's edge: its part on the screen", [&](auto& w) { frame(w, {12}); }, {0}, 4 * 4 * 4},
  };
  for (const CopyCase& c : cases) {
    SCOPED_TRACE(c.name);
    panel() = Panel{};
    ASSERT_EQ(start(kW, kH), 0);
    std::vector<WM_HWIN> w = {WM_CreateWindowAsChild(0, 0, 8, 8, 0, WM_CF_SHOW, cb_paint, 0),
                              WM_CreateWindowAsChild(16, 0, 8, 8, 0, WM_CF_SHOW, cb_paint, 0),
                              WM_CreateWindowAsChild(0, 0, 4, 4, 0, WM_CF_SHOW, cb_paint, 0)};
    // Nine 2 x 2 windows along rows 14-15, invalidated together to overflow the record of areas.
    for (int i = 0; i < 9; ++i) w.push_back(WM_CreateWindowAsChild(3 * i, 14, 2, 2, 0, WM_CF_SHOW, cb_paint, 0));
    // Only 4 x 4 pixels of D lie on the 32 x 16 screen, hence 64 bytes in its case.
    w.push_back(WM_CreateWindowAsChild(28, 12, 8, 8, 0, WM_CF_SHOW, cb_paint, 0));
    // The first case has no before, so its measured frame is the first frame, which copies the
    // whole buffer.
    if (c.before) {
      GUI_Exec();
      c.before(w);
    }
    // The counter's difference isolates the bytes copied for the measured frame alone.
    const std::uint64_t before = gui::multibuf::bytes_copied();
    frame(w, c.invalid);
    EXPECT_EQ(gui::multibuf::bytes_copied() - before, c.bytes);
  }
}

}  // namespace
}  // namespace gui_test
