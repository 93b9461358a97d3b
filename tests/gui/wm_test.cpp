// Painting: visibility, what lies beneath transparent windows, dialogs and their deletion.
#include "gui_test.h"

namespace gui_test {
namespace {

constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kRed = 0xFFFF0000u;

// 8888I words.
constexpr std::uint32_t kWordGreen = 0x0000FF00u;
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
  WM_HideWindow(0);
  IMAGE_SetBitmap(image, &bm);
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
  const WM_HWIN image = IMAGE_CreateEx(10, 10, 2, 1, 0, WM_CF_SHOW, 0, 0);
  IMAGE_SetBitmap(image, &bm);
  for (int pass = 0; pass < 3; ++pass) {  // the blend does not pile up
    WM_InvalidateWindow(image);
    GUI_Exec();
    EXPECT_EQ(shown_pixel(10, 10), 0xFFFF7F7Fu);
    EXPECT_EQ(shown_pixel(11, 10), kRed);
  }
}

// ---- dialogs --------------------------------------------------------------------------------

constexpr int kImageId = GUI_ID_USER + 1;
const GUI_WIDGET_CREATE_INFO kDialog[] = {
    {WINDOW_CreateIndirect, "Window", GUI_ID_USER, 0, 0, 60, 40, 0, 0, 0},
    {IMAGE_CreateIndirect, "Image", kImageId, 5, 6, 4, 4, 0, 0, 0},
};

std::vector<int> s_dialogMessages;
WM_HWIN s_itemAtInit;
const GUI_BITMAP* s_dialogBitmap;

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
  const std::uint32_t before = GUI_ALLOC_GetNumUsedBytes();

  const WM_HWIN dialog = GUI_CreateDialogBox(kDialog, 2, cb_dialog, WM_GetDesktopWindow(), 10, 20);
  ASSERT_NE(dialog, 0);
  EXPECT_EQ(s_dialogMessages, std::vector<int>{WM_INIT_DIALOG});
  EXPECT_NE(s_itemAtInit, 0);
  EXPECT_EQ(WM_GetDialogItem(dialog, kImageId), s_itemAtInit);
  EXPECT_EQ(WM_GetDialogItem(dialog, GUI_ID_USER + 7), 0);
  GUI_Exec();
  EXPECT_EQ(shown_pixel(10, 20), kBlack);        // the dialog's WINDOW
  EXPECT_EQ(shown_pixel(15, 26), 0xFF00FF00u);   // its IMAGE
  EXPECT_EQ(s_dialogMessages.back(), WM_PAINT);  // passed on by its callback

  GUI_EndDialog(dialog, 0);
  EXPECT_GT(GUI_ALLOC_GetNumUsedBytes(), before);
  WM_Exec1();
  EXPECT_EQ(GUI_ALLOC_GetNumUsedBytes(), before);
  EXPECT_EQ(shown_pixel(10, 20), kRed);
  EXPECT_EQ(shown_pixel(15, 26), kRed);
  EXPECT_EQ(WM_GetDialogItem(dialog, kImageId), 0);  // the handles name nothing any more
  WM_ShowWindow(dialog);
  IMAGE_SetBitmap(s_itemAtInit, &bm);
  EXPECT_EQ(GUI_Exec(), 0);
}

}  // namespace
}  // namespace gui_test
