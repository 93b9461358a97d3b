// Painting: visibility, what lies beneath transparent windows, what an opaque picture covers,
// dialogs and their deletion.
#include "gui_test.h"

namespace gui_test {
namespace {

constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kRed = 0xFFFF0000u;

// 8888I words.
constexpr std::uint32_t kWordGreen = 0x0000FF00u;
// The top byte holds 255 - alpha, so 0x80 is alpha 127 over white; kWordClear's 0xFF is alpha 0,
// fully transparent.
constexpr std::uint32_t kWordHalfWhite = 0x80FFFFFFu;
constexpr std::uint32_t kWordClear = 0xFF000000u;

void cb_red(WM_MESSAGE* msg) {
  if (msg->MsgId == WM_PAINT) paint_window(0x000000FFu);
}

TEST_F(GuiTest, ShowingAndHidingRepaintsTheAreaOnlyWhenTheFlagChanges) {
  start();
  const std::vector<std::uint32_t> green(4 * 4, kWordGreen);
  const GUI_BITMAP bm = bitmap_of(green, 4);
  WM_CreateWindowAsChild(0, 0, 160, 120, 0, WM_CF_SHOW, cb_red, 0);
  // Created hidden, so its IMAGE child draws nothing until this WINDOW is shown, even though the
  // IMAGE itself is created shown.
  const WM_HWIN panel = WINDOW_CreateEx(20, 20, 40, 40, 0, WM_CF_HIDE, 0, 0, nullptr);
  const WM_HWIN image = IMAGE_CreateEx(2, 2, 4, 4, panel, WM_CF_SHOW, 0, 0);
  IMAGE_SetBitmap(image, &bm);
  GUI_Exec();
  EXPECT_EQ(shown_pixel(22, 22), kRed);  // the image's parent is hidden

  WM_ShowWindow(panel);
  GUI_Exec();
  EXPECT_EQ(shown_pixel(22, 22), 0xFF00FF00u);
  EXPECT_EQ(shown_pixel(21, 21), kBlack);  // the WINDOW's background
  EXPECT_EQ(shown_pixel(19, 19), kRed);

  const std::size_t frames = shows().size();
  WM_ShowWindow(panel);
  // Handle 0 names no window, so hiding it must invalidate nothing.
  WM_HideWindow(0);
  IMAGE_SetBitmap(image, &bm);
  // A return of 0 and an unchanged count of shown frames mean that none of the three calls above
  // invalidated anything, since each one left things as they were.
  EXPECT_EQ(GUI_Exec(), 0);
  EXPECT_EQ(shows().size(), frames);

  WM_HideWindow(panel);
  GUI_Exec();
  EXPECT_EQ(shown_pixel(22, 22), kRed);
  EXPECT_EQ(shown_pixel(21, 21), kRed);
}

TEST_F(GuiTest, WhatLiesBeneathATransparentImageIsRepaintedUnderIt) {
  start();
  const std::vector<std::uint32_t> words = {kWordHalfWhite, kWordClear};
  const GUI_BITMAP bm = bitmap_of(words, 2);
  WM_CreateWindowAsChild(0, 0, 160, 120, 0, WM_CF_SHOW, cb_red, 0);
  // A desktop child, so what shows under its pixels comes from the red window created before it.
  const WM_HWIN image = IMAGE_CreateEx(10, 10, 2, 1, 0, WM_CF_SHOW, 0, 0);
  IMAGE_SetBitmap(image, &bm);
  for (int pass = 0; pass < 3; ++pass) {  // the blend does not pile up
    WM_InvalidateWindow(image);
    GUI_Exec();
    // Half white over red: green and blue are (255 * 127 + 0 * 128 + 127) / 255 = 127 and red
    // stays 255, giving 0xFFFF7F7F; blending over the previous pass's result instead of a fresh
    // red would drift further each pass.
    EXPECT_EQ(shown_pixel(10, 10), 0xFFFF7F7Fu);
    // Alpha 0 leaves the red beneath as it is.
    EXPECT_EQ(shown_pixel(11, 10), kRed);
  }
}

// ---- what an opaque picture covers ---------------------------------------------------------

// Pixel formats of the application's own that count the pixels the library reads: a picture
// drawn counts its pixels, one left undrawn counts none.
int s_readsBeneath;   // of the image beneath the cover
int s_readsByWindow;  // of the picture the window's callback draws
int s_readsAbove;     // of the image above the cover
int s_windowPaints;

// Each reader counts one call and returns half-transparent white, so a picture drawn through these
// formats never hides what lies beneath it.
GUI_COLOR read_beneath(const GUI_BITMAP*, int, int) { return ++s_readsBeneath, 0x80FFFFFFu; }
GUI_COLOR read_by_window(const GUI_BITMAP*, int, int) { return ++s_readsByWindow, 0x80FFFFFFu; }
GUI_COLOR read_above(const GUI_BITMAP*, int, int) { return ++s_readsAbove, 0x80FFFFFFu; }
const GUI_BITMAP_METHODS kReadBeneath = {read_beneath};
const GUI_BITMAP_METHODS kReadByWindow = {read_by_window};
const GUI_BITMAP_METHODS kReadAbove = {read_above};
// The readers ignore their arguments, so these bytes are never read; they only give the bitmaps a
// data pointer.
const std::uint8_t kNoData[4] = {};
// 40 x 30 pixels at 32 bits, 160 bytes a line: the same size as the window and the images they are
// drawn in.
const GUI_BITMAP kBeneath = {40, 30, 160, 32, kNoData, nullptr, &kReadBeneath};
const GUI_BITMAP kByWindow = {40, 30, 160, 32, kNoData, nullptr, &kReadByWindow};
const GUI_BITMAP kAbove = {5, 5, 20, 32, kNoData, nullptr, &kReadAbove};

// Counts each paint of the window, then draws the counting picture over the window's whole area
// from its origin.
void cb_draws(WM_MESSAGE* msg) {
  if (msg->MsgId != WM_PAINT) return;
  ++s_windowPaints;
  GUI_DrawBitmap(&kByWindow, 0, 0);
}

// One cover case: a bitmap filled with an opaque word except for one pixel, and whether the image
// should then hide the window and the image beneath it.
struct Cover {
  const char* what;
  int width, height;  // of the bitmap; the image is 40 x 30
  int x, y;           // a pixel of it
  std::uint32_t word;  // the 8888I word there, the others opaque
  bool covers;
};

TEST_F(GuiTest, AnImageWhoseBitmapCoversItOpaqueSparesThePaintingBeneathButNotTheCallbacks) {
  const Cover cases[] = {
      {"opaque, the image's size", 40, 30, 0, 0, 0x00123456u, true},
      {"opaque, larger", 41, 31, 0, 0, 0x00123456u, true},
      {"transparent only beyond the image's last column", 41, 30, 40, 29, 0xFF000000u, true},
      {"transparent only beyond its last row", 40, 31, 39, 30, 0xFF000000u, true},
      {"nearly opaque in the last column and row", 40, 30, 39, 29, 0x01123456u, false},
      {"transparent in the first pixel", 40, 30, 0, 0, 0xFF000000u, false},
      {"a column short", 39, 30, 0, 0, 0x00123456u, false},
      {"a row short", 40, 29, 0, 0, 0x00123456u, false},
  };
  for (const Cover& c : cases) {
    SCOPED_TRACE(c.what);
    start();
    std::vector<std::uint32_t> words(std::size_t(c.width * c.height), 0x00204060u);
    // Row-major index: for the case transparent only beyond the last row, 30 * 40 + 39 = 1239, the
    // last word of a 40 x 31 bitmap.
    words[std::size_t(c.y * c.width + c.x)] = c.word;
    const GUI_BITMAP cover = bitmap_of(words, c.width);
    // Painting order is the window's callback first, then the kBeneath image, the cover, and last
    // the 5 x 5 image at 3, 3.
    const WM_HWIN window = WINDOW_CreateEx(10, 10, 40, 30, 0, WM_CF_SHOW, 0, 0, cb_draws);
    IMAGE_SetBitmap(IMAGE_CreateEx(0, 0, 40, 30, window, WM_CF_SHOW, 0, 0), &kBeneath);
    const WM_HWIN top = IMAGE_CreateEx(0, 0, 40, 30, window, WM_CF_SHOW, 0, 0);
    IMAGE_SetBitmap(top, &cover);
    IMAGE_SetBitmap(IMAGE_CreateEx(3, 3, 5, 5, window, WM_CF_SHOW, 0, 0), &kAbove);
    GUI_Exec();
    // Counting starts after the first full pass, so only the repaint caused by invalidating the
    // cover is measured.
    s_readsBeneath = s_readsByWindow = s_readsAbove = s_windowPaints = 0;
    WM_InvalidateWindow(top);
    GUI_Exec();
    EXPECT_EQ(s_windowPaints, 1);  // its callback may do more than draw
    // A cover that fails anywhere inside 40 x 30 costs the whole area, 1200 reads, not just the
    // pixel that fails.
    EXPECT_EQ(s_readsByWindow, c.covers ? 0 : 40 * 30);
    EXPECT_EQ(s_readsBeneath, c.covers ? 0 : 40 * 30);
    // The image above the cover is repainted in every case: 25 reads.
    EXPECT_EQ(s_readsAbove, 5 * 5);
  }
}

TEST_F(GuiTest, WhatAnImageCoversFollowsItsBitmapAndItsVisibility) {
  start();
  const std::vector<std::uint32_t> opaque(40 * 30, 0x00204060u);
  std::vector<std::uint32_t> mixed = opaque;
  mixed[40 * 30 - 1] = kWordHalfWhite;
  const GUI_BITMAP opaqueBm = bitmap_of(opaque, 40);
  const GUI_BITMAP mixedBm = bitmap_of(mixed, 40);
  const WM_HWIN window = WINDOW_CreateEx(10, 10, 40, 30, 0, WM_CF_SHOW, 0, 0, cb_draws);
  IMAGE_SetBitmap(IMAGE_CreateEx(0, 0, 40, 30, window, WM_CF_SHOW, 0, 0), &kBeneath);
  const WM_HWIN top = IMAGE_CreateEx(0, 0, 40, 30, window, WM_CF_SHOW, 0, 0);
  const struct {
    const char* what;
    const GUI_BITMAP* bitmap;
    bool shown;
    bool covered;
  } steps[] = {
      {"opaque", &opaqueBm, true, true},
      {"mixed", &mixedBm, true, false},
      {"opaque again", &opaqueBm, true, true},
      {"opaque, hidden", &opaqueBm, false, false},
  };
  // The steps run in order on the same windows, so each bitmap change must update what the image
  // covers; the hidden step comes last because the image stays hidden afterwards.
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    IMAGE_SetBitmap(top, step.bitmap);
    if (!step.shown) WM_HideWindow(top);
    // Invalidating the whole window asks for the beneath image too; only a shown, fully opaque
    // cover spares it.
    WM_InvalidateWindow(window);
    s_readsBeneath = 0;
    GUI_Exec();
    EXPECT_EQ(s_readsBeneath, step.covered ? 0 : 40 * 30);
  }
}

// ---- dialogs --------------------------------------------------------------------------------

constexpr int kImageId = GUI_ID_USER + 1;
// A 60 x 40 WINDOW with a 4 x 4 IMAGE at 5, 6 inside it; created at 10, 20, the image's corner
// lands on 15, 26.
const GUI_WIDGET_CREATE_INFO kDialog[] = {
    {WINDOW_CreateIndirect, "Window", GUI_ID_USER, 0, 0, 60, 40, 0, 0, 0},
    {IMAGE_CreateIndirect, "Image", kImageId, 5, 6, 4, 4, 0, 0, 0},
};

std::vector<int> s_dialogMessages;
WM_HWIN s_itemAtInit;
const GUI_BITMAP* s_dialogBitmap;

// Records every message; on WM_INIT_DIALOG it looks the image up by id and gives it the bitmap,
// and every other message goes on to WM_DefaultProc.
void cb_dialog(WM_MESSAGE* msg) {
  s_dialogMessages.push_back(msg->MsgId);
  if (msg->MsgId == WM_INIT_DIALOG) {
    s_itemAtInit = WM_GetDialogItem(msg->hWin, kImageId);
    IMAGE_SetBitmap(s_itemAtInit, s_dialogBitmap);
  } else {
    WM_DefaultProc(msg);
  }
}

TEST_F(GuiTest, AnEndedDialogIsDeletedInTheNextPassAndItsMemoryReturned) {
  start();
  const std::vector<std::uint32_t> green(4 * 4, kWordGreen);
  const GUI_BITMAP bm = bitmap_of(green, 4);
  s_dialogBitmap = &bm;
  WM_CreateWindowAsChild(0, 0, 160, 120, 0, WM_CF_SHOW, cb_red, 0);
  // Measured after the background window exists, so the comparisons below cover only what the
  // dialog allocates.
  const std::uint32_t before = GUI_ALLOC_GetNumUsedBytes();

  const WM_HWIN dialog = GUI_CreateDialogBox(kDialog, 2, cb_dialog, WM_GetDesktopWindow(), 10, 20);
  ASSERT_NE(dialog, 0);
  // Creation delivers WM_INIT_DIALOG before GUI_CreateDialogBox returns, and nothing else yet.
  EXPECT_EQ(s_dialogMessages, std::vector<int>{WM_INIT_DIALOG});
  EXPECT_NE(s_itemAtInit, 0);
  EXPECT_EQ(WM_GetDialogItem(dialog, kImageId), s_itemAtInit);
  EXPECT_EQ(WM_GetDialogItem(dialog, GUI_ID_USER + 7), 0);
  GUI_Exec();
  EXPECT_EQ(shown_pixel(10, 20), kBlack);        // the dialog's WINDOW
  EXPECT_EQ(shown_pixel(15, 26), 0xFF00FF00u);   // its IMAGE
  EXPECT_EQ(s_dialogMessages.back(), WM_PAINT);  // passed on by its callback

  GUI_EndDialog(dialog, 0);
  // Ending only marks the dialog; its memory stays held until a pass deletes it.
  EXPECT_GT(GUI_ALLOC_GetNumUsedBytes(), before);
  // A single pass of the window manager deletes the dialog, returns every byte and repaints the
  // red beneath.
  WM_Exec1();
  EXPECT_EQ(GUI_ALLOC_GetNumUsedBytes(), before);
  EXPECT_EQ(shown_pixel(10, 20), kRed);
  EXPECT_EQ(shown_pixel(15, 26), kRed);
  EXPECT_EQ(WM_GetDialogItem(dialog, kImageId), 0);  // the handles name nothing any more
  // Calls on the stale handles must be ignored, so GUI_Exec then finds nothing to do.
  WM_ShowWindow(dialog);
  IMAGE_SetBitmap(s_itemAtInit, &bm);
  EXPECT_EQ(GUI_Exec(), 0);
}

}  // namespace
}  // namespace gui_test
