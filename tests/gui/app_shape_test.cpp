// The application's windows in the application's pool: the splash dialog, then the banner, the
// left panel with the carousel and three screens, 114 windows, built as the GUI task builds them.
#include <iostream>

#include "gui_test.h"

namespace gui_test {
namespace {

// The pool handed to the GUI library; the running application must use less than a quarter of it,
// 20000 bytes.
constexpr std::uint32_t kPoolBytes = 80000;

// One shared buffer large enough for the biggest bitmap. Each word 0x00336699 has a top byte of 0,
// which stores 255 - alpha and so means opaque; red 0x99 is in the low byte and blue 0x33 in the
// third.
const std::vector<std::uint32_t> s_pixels(800 * 245,
                                          0x00336699u);  // behind every bitmap: 0xFF996633

// Every bitmap points at s_pixels, with 32 bits a pixel, width x 4 bytes a row and no palette,
// read by the 8888I method.
GUI_BITMAP bitmap(int width, int height) {
  return {std::uint16_t(width),
          std::uint16_t(height),
          std::uint16_t(width * 4),
          32,
          reinterpret_cast<const std::uint8_t*>(s_pixels.data()),
          nullptr,
          GUI_DRAW_BMPM8888I};
}

// The splash dialog is a full-screen window with a full-screen image as its child.
const GUI_WIDGET_CREATE_INFO kSplash[] = {
    {WINDOW_CreateIndirect, "SplashWindow", GUI_ID_USER, 0, 0, 800, 480, 0, 0, 0},
    {IMAGE_CreateIndirect, "SplashImage", GUI_ID_USER + 1, 0, 0, 800, 480, 0, 0, 0},
};

void cb_ignore(WM_MESSAGE*) {}

class AppShapeTest : public GuiTest {
 protected:
  // Every window the test builds passes through here, so `windows` ends up as the count checked
  // against 114.
  void create(WM_HWIN h) {
    EXPECT_NE(h, 0);
    ++windows;
  }

  // Creates an image widget sized to its bitmap and counts it.
  void image(int x, int y, const GUI_BITMAP& bm, WM_HWIN parent, std::uint32_t flags) {
    const WM_HWIN h = IMAGE_CreateEx(x, y, bm.XSize, bm.YSize, parent, flags, 0, 0x270);
    IMAGE_SetBitmap(h, &bm);
    create(h);
  }

  // A screen's bottom and right panel windows with their pictures.
  struct Panels {
    WM_HWIN bottom;
    WM_HWIN right;
    WM_HWIN rightPicture;
  };

  // Creates four windows: bottom and right panels on the desktop, each with a picture. The panels
  // start hidden; only the about screen's are shown at the end, and the two level screens' stay
  // hidden.
  Panels panels(const GUI_BITMAP& bottomBm, const GUI_BITMAP& rightBm) {
    Panels p;
    p.bottom = WINDOW_CreateEx(0, 335, 800, 145, 0, WM_CF_HIDE, 0, 0, cb_ignore);
    create(p.bottom);
    image(0, 0, bottomBm, p.bottom, WM_CF_SHOW);
    p.right = WINDOW_CreateEx(400, 90, 400, 245, 0, WM_CF_HIDE, 0, 0, nullptr);
    create(p.right);
    p.rightPicture = IMAGE_CreateEx(0, 0, 400, 245, p.right, WM_CF_SHOW, 0, 0x270);
    IMAGE_SetBitmap(p.rightPicture, &rightBm);
    create(p.rightPicture);
    return p;
  }

  // Sets a range of 0 to 9 with ten ticks, one per value.
  void slider(int x, WM_HWIN parent, int width, int id) {
    const WM_HWIN h = SLIDER_CreateEx(x, 70, width, 35, parent, WM_CF_SHOW, 0, id);
    SLIDER_SetRange(h, 0, 9);
    SLIDER_SetNumTicks(h, 10);
    create(h);
  }

  int windows = 0;
};

TEST_F(AppShapeTest, TheApplicationsWindowsFitThePoolWithRoomToSpare) {
  panel().poolBytes = kPoolBytes;
  ASSERT_EQ(start(800, 480), 0);
  const std::uint32_t atStart = GUI_ALLOC_GetNumUsedBytes();

  // Memory measured before and after the splash gives the splash's cost, which must come back once
  // the later WM_Exec1 deletes it.
  const WM_HWIN splash =
      GUI_CreateDialogBox(kSplash, 2, WM_DefaultProc, WM_GetDesktopWindow(), 0, 0);
  ASSERT_NE(splash, 0);
  const std::uint32_t withSplash = GUI_ALLOC_GetNumUsedBytes();
  WM_Exec1();
  GUI_EndDialog(splash, 0);

  const GUI_BITMAP banner = bitmap(800, 90), bottom = bitmap(800, 145), right = bitmap(400, 245);
  const GUI_BITMAP slide = bitmap(365, 240), dot = bitmap(25, 25), check = bitmap(35, 35);
  image(0, 0, banner, 0, WM_CF_SHOW);
  const WM_HWIN left = WM_CreateWindowAsChild(0, 90, 400, 245, 0, WM_CF_SHOW, cb_ignore, 0);
  create(left);
  create(WM_CreateWindowAsChild(31, 5, 363, 238, left, WM_CF_SHOW, cb_ignore, 0));
  // Sets all four checkbox image states to the 35 x 35 check bitmap before any checkbox is created
  // below.
  for (unsigned i = 0; i < 4; ++i) CHECKBOX_SetDefaultImage(&check, i);
  CHECKBOX_SetDefaultBkColor(0);

  // Window count: the about screen has 4 from panels, a slider and 10 slides, 15 in all. Each
  // level screen has 4 + 2 sliders + 2 checkboxes + 40 dots = 48. With the banner, left panel and
  // carousel that makes 3 + 15 + 96 = 114.
  const Panels about = panels(bottom, right);
  slider(45, about.bottom, 710, GUI_ID_SLIDER0);
  for (int k = 0; k < 10; ++k)
    image(5, 4, slide, about.rightPicture, k == 0 ? WM_CF_SHOW : WM_CF_HIDE);
  // Two level screens, each with two rows of ten dots; every dot is a hidden lit image placed at
  // the same spot as a shown unlit one.
  for (int screen = 0; screen < 2; ++screen) {
    const Panels level = panels(bottom, right);
    slider(100, level.bottom, 280, GUI_ID_SLIDER0);
    slider(475, level.bottom, 280, GUI_ID_SLIDER1);
    create(CHECKBOX_CreateEx(45, 70, 40, 40, level.bottom, WM_CF_SHOW, 0, GUI_ID_CHECK0));
    create(CHECKBOX_CreateEx(420, 70, 40, 40, level.bottom, WM_CF_SHOW, 0, GUI_ID_CHECK1));
    for (int row = 1; row <= 2; ++row) {
      for (int i = 0; i < 10; ++i) {
        image(35 + 31 * i, 75 * row, dot, level.rightPicture, WM_CF_HIDE);  // lit
        image(35 + 31 * i, 75 * row, dot, level.rightPicture, WM_CF_SHOW);  // unlit
      }
    }
  }
  WM_ShowWindow(about.bottom);
  WM_ShowWindow(about.right);
  const std::uint32_t built = GUI_ALLOC_GetNumUsedBytes();
  WM_Exec1();  // deletes the splash, paints the start screen
  const std::uint32_t running = GUI_ALLOC_GetNumUsedBytes();

  EXPECT_EQ(windows, 114);
  EXPECT_EQ(built - running, withSplash - atStart);  // the splash's memory is back
  EXPECT_LT(running, kPoolBytes / 4);
  EXPECT_EQ(shows(), (std::vector<int>{1, 0}));
  EXPECT_EQ(shown_pixel(799, 479), 0xFF996633u);  // the about screen's bottom picture
  // Prints the pool figures, including the average per window, for reading in the test log;
  // RecordProperty also puts the in-use total in the test's XML output.
  std::cout << "[ pool ] start " << atStart << " bytes, splash dialog " << withSplash - atStart
            << ", 114 windows " << running - atStart << " (" << (running - atStart) / 114.0
            << " a window), in use " << running << " of " << kPoolBytes << "\n";
  RecordProperty("pool_bytes_in_use", int(running));
}

}  // namespace
}  // namespace gui_test
