// The GUI task's start: library start, the start-up picture, every window of the system in its
// order and place, the skins, the visibility and records it leaves, and its endless loop.
#include <algorithm>
#include <string>
#include <string_view>

#include "app_test.h"

namespace {

using gui_double::call;
using gui_double::Call;
using gui_double::calls;
using gui_double::created;
using gui_double::kDesktop;
using gui_double::window;

// The ids the task gives plain pictures and about slides; every table row uses one of them or a
// control id.
constexpr int ID_IMAGE_PLAIN = 0x270;
constexpr int ID_IMAGE_SLIDE = 0x271;
// The colours both slider skin records are expected to carry.
constexpr GUI_COLOR kThumb = 0x00E7AF1Cu;
constexpr GUI_COLOR kShaft = 0x00476D84u;

// One row of the creation table. Parent is a row number, 0 for the desktop.
struct Row {
  // The table row number. Rows start at 2 because the splash dialog and its picture are
  // created()[0] and [1], and the test checks n against index + 2.
  int n;
  std::string_view kind;
  // The parent is given as a row number, resolved to a handle through row() in the test.
  int parent;
  int x, y, w, h;
  std::uint32_t flags;
  int id;
  const GUI_BITMAP* bitmap;  // IMAGEs
  WM_CALLBACK* cb;           // windows
  // Points at the application's own handle variable, so the test can check that the task stored
  // the handle it got back.
  const WM_HWIN* stored;     // nullptr: not stored
};

// These match Window::kind, which the double fills with the name of the creating function.
constexpr std::string_view kImage = "IMAGE_CreateEx";
constexpr std::string_view kWindow = "WINDOW_CreateEx";
constexpr std::string_view kPlain = "WM_CreateWindowAsChild";
constexpr std::string_view kSlider = "SLIDER_CreateEx";
constexpr std::string_view kCheckbox = "CHECKBOX_CreateEx";

// Appends 48 rows starting at l1: 8 panel, picture and control rows, then 40 dot rows. Called with
// 20 and 68, the fan screen takes rows 20 to 67 and the light screen rows 68 to 115.
void add_level_screen(std::vector<Row>& t, int l1, level_screen_t& s, const GUI_BITMAP& lit,
                      const GUI_BITMAP& unlit) {
  // The panel window is created hidden and carries the control panel callback. The right panel at
  // l1 + 2 has no callback.
  t.push_back({l1, kWindow, 0, 0, 335, 800, 145, WM_CF_HIDE, 0, nullptr, APP_cbControlPanel, &s.hBottomWin});
  t.push_back({l1 + 1, kImage, l1, 0, 0, 800, 145, WM_CF_SHOW, ID_IMAGE_PLAIN, &bmBottomPanelLevel, nullptr,
               &s.hBottomImage});
  t.push_back({l1 + 2, kWindow, 0, 400, 90, 400, 245, WM_CF_HIDE, 0, nullptr, nullptr, &s.hRightWin});
  t.push_back({l1 + 3, kImage, l1 + 2, 0, 0, 400, 245, WM_CF_SHOW, ID_IMAGE_PLAIN, &bmRightPanelLevel,
               nullptr, &s.hRightImage});
  t.push_back(
      {l1 + 4, kSlider, l1, 100, 70, 280, 35, WM_CF_SHOW, GUI_ID_SLIDER0, nullptr, nullptr, &s.hSliderLeft});
  t.push_back(
      {l1 + 5, kSlider, l1, 475, 70, 280, 35, WM_CF_SHOW, GUI_ID_SLIDER1, nullptr, nullptr, &s.hSliderRight});
  t.push_back(
      {l1 + 6, kCheckbox, l1, 45, 70, 40, 40, WM_CF_SHOW, GUI_ID_CHECK0, nullptr, nullptr, &s.hCheckLeft});
  t.push_back(
      {l1 + 7, kCheckbox, l1, 420, 70, 40, 40, WM_CF_SHOW, GUI_ID_CHECK1, nullptr, nullptr, &s.hCheckRight});
  int n = l1 + 8;
  for (int r = 0; r < 2; ++r) {
    for (int i = 0; i < 10; ++i) {
      level_dot_t& d = s.aRow[r].aDot[i];
      // Dots sit on the right picture (row l1 + 3), 31 pixels apart: dot 9 is at x 35 + 279 = 314.
      // Row 0 is at y 75 and row 1 at y 150.
      const int x = 35 + 31 * i;
      const int y = 75 * (r + 1);
      // The lit dot is made before its unlit twin at the same spot, so the unlit one stacks above
      // it.
      t.push_back({n++, kImage, l1 + 3, x, y, 25, 25, WM_CF_HIDE, ID_IMAGE_PLAIN, &lit, nullptr, &d.hLit});
      t.push_back(
          {n++, kImage, l1 + 3, x, y, 25, 25, WM_CF_HIDE, ID_IMAGE_PLAIN, &unlit, nullptr, &d.hUnlit});
    }
  }
}

// 8 about rows, 10 slides and two level screens of 48 give 114 rows, numbered 2 to 115.
std::vector<Row> creation_table() {
  static const GUI_BITMAP* const slides[] = {&bmAboutSlide0, &bmAboutSlide1, &bmAboutSlide2, &bmAboutSlide3,
                                             &bmAboutSlide4, &bmAboutSlide5, &bmAboutSlide6, &bmAboutSlide7,
                                             &bmAboutSlide8, &bmAboutSlide9};
  // Referring to the application's own records lets each stored pointer be compared with the
  // handle that was created.
  about_screen_t& a = s_aboutScreen;
  std::vector<Row> t = {
      {2, kImage, 0, 0, 0, 800, 90, WM_CF_SHOW, ID_IMAGE_PLAIN, &bmBanner, nullptr, nullptr},
      {3, kPlain, 0, 0, 90, 400, 245, WM_CF_SHOW, 0, nullptr, APP_cbLeftPanel, nullptr},
      {4, kPlain, 3, 31, 5, 363, 238, WM_CF_SHOW, 0, nullptr, APP_cbCarousel, nullptr},
      {5, kWindow, 0, 0, 335, 800, 145, WM_CF_HIDE, 0, nullptr, APP_cbControlPanel, &a.hBottomWin},
      {6, kImage, 5, 0, 0, 800, 145, WM_CF_SHOW, ID_IMAGE_PLAIN, &bmBottomPanelAbout, nullptr,
       &a.hBottomImage},
      {7, kWindow, 0, 400, 90, 400, 245, WM_CF_HIDE, 0, nullptr, nullptr, &a.hRightWin},
      {8, kImage, 7, 0, 0, 400, 245, WM_CF_SHOW, ID_IMAGE_PLAIN, &bmRightPanelAbout, nullptr, &a.hRightImage},
      {9, kSlider, 5, 45, 70, 710, 35, WM_CF_SHOW, GUI_ID_SLIDER0, nullptr, nullptr, &a.hSlider},
  };
  // Slides fill rows 10 to 19 under the about right panel (row 7). They are created hidden and
  // carry ID_IMAGE_SLIDE.
  for (int k = 0; k < 10; ++k) {
    t.push_back({10 + k, kImage, 7, 5, 4, 365, 240, WM_CF_HIDE, ID_IMAGE_SLIDE, slides[k], nullptr,
                 &a.aSlide[k].hImage});
  }
  add_level_screen(t, 20, s_fanScreen, bmFanLit, bmFanUnlit);
  add_level_screen(t, 68, s_lightScreen, bmLightLit, bmLightUnlit);
  return t;
}

// The calls that must follow a row's creation at once.
std::vector<Call> set_up_calls(const Row& r, WM_HWIN h) {
  // An image gets its bitmap, a slider the range 0 to 9 with 10 ticks, and a checkbox box colour 0
  // at both indexes. Plain windows and WINDOW_CreateEx windows need no follow-up call.
  if (r.kind == kImage) return {call("IMAGE_SetBitmap", h, r.bitmap)};
  if (r.kind == kSlider) return {call("SLIDER_SetRange", h, 0, 9), call("SLIDER_SetNumTicks", h, 10)};
  if (r.kind == kCheckbox) {
    return {call("CHECKBOX_SetBoxBkColor", h, 0, 0), call("CHECKBOX_SetBoxBkColor", h, 0, 1)};
  }
  return {};
}

// The indirect creations are not listed, so the splash dialog and its picture never count as table
// creations.
bool is_creation(const Call& c) {
  return c.fn == kImage || c.fn == kWindow || c.fn == kPlain || c.fn == kSlider || c.fn == kCheckbox;
}

using GuiTaskTest = AppTest;

TEST_F(GuiTaskTest, CreatesEveryWindowOfTheTableInOrderWithItsPlaceFlagsIdAndContent) {
  const std::vector<Row> table = creation_table();
  ASSERT_EQ(table.size(), 114u);
  // The two extra windows are the splash dialog and its picture, made before the table.
  ASSERT_EQ(created().size(), 2u + 114u);

  std::vector<std::size_t> creations;  // log positions of the creation calls
  for (std::size_t i = 0; i < calls().size(); ++i) {
    if (is_creation(calls()[i])) creations.push_back(i);
  }
  // Creation calls and table rows are paired by position, so the counts must match first.
  ASSERT_EQ(creations.size(), 114u);

  for (std::size_t i = 0; i < table.size(); ++i) {
    const Row& r = table[i];
    SCOPED_TRACE("creation table row " + std::to_string(r.n));
    ASSERT_EQ(r.n, static_cast<int>(i) + 2);
    const WM_HWIN h = row(r.n);
    const gui_double::Window& w = window(h);
    EXPECT_EQ(w.kind, r.kind);
    // Parent 0 in the table means the desktop.
    EXPECT_EQ(w.parent, r.parent == 0 ? kDesktop : row(r.parent));
    EXPECT_EQ(w.x, r.x);
    EXPECT_EQ(w.y, r.y);
    EXPECT_EQ(w.width, r.w);
    EXPECT_EQ(w.height, r.h);
    EXPECT_EQ(w.flags, r.flags);
    EXPECT_EQ(w.exFlags, 0);
    EXPECT_EQ(w.id, r.id);
    EXPECT_EQ(w.cb, r.cb);
    EXPECT_EQ(w.extraBytes, 0);
    EXPECT_EQ(w.bitmap, r.bitmap);
    if (r.stored != nullptr) {
      EXPECT_EQ(*r.stored, h);
    }

    const std::vector<Call> expected = set_up_calls(r, h);
    // The set-up calls must come straight after the creation. A slider logged at position p
    // expects SLIDER_SetRange at p + 1 and SLIDER_SetNumTicks at p + 2.
    ASSERT_LT(creations[i] + expected.size(), calls().size());
    const auto first = calls().begin() + static_cast<std::ptrdiff_t>(creations[i]) + 1;
    EXPECT_EQ(std::vector<Call>(first, first + std::ssize(expected)), expected);
  }
}

// Children are listed bottom to top in the double, so these lists also fix the stacking order.
TEST_F(GuiTaskTest, StacksChildrenInCreationOrder) {
  const about_screen_t& a = s_aboutScreen;
  std::vector<WM_HWIN> aboutRight = {a.hRightImage};
  for (const about_slide_t& s : a.aSlide) aboutRight.push_back(s.hImage);
  EXPECT_EQ(window(a.hRightWin).children, aboutRight) << "slides above the right picture";
  EXPECT_EQ(window(a.hBottomWin).children, (std::vector<WM_HWIN>{a.hBottomImage, a.hSlider}));

  for (const level_screen_t* s : {&s_fanScreen, &s_lightScreen}) {
    EXPECT_EQ(window(s->hBottomWin).children,
              (std::vector<WM_HWIN>{s->hBottomImage, s->hSliderLeft, s->hSliderRight, s->hCheckLeft,
                                    s->hCheckRight}));
    EXPECT_EQ(window(s->hRightWin).children, std::vector<WM_HWIN>{s->hRightImage});
    std::vector<WM_HWIN> dots;
    for (const level_row_t& r : s->aRow) {
      for (const level_dot_t& d : r.aDot) {
        dots.push_back(d.hLit);
        dots.push_back(d.hUnlit);
      }
    }
    EXPECT_EQ(window(s->hRightImage).children, dots) << "each unlit dot above its lit one";
  }

  // The ended splash dialog stays first on the desktop. The banner, the left panel and each
  // screen's two panels follow in creation order.
  EXPECT_EQ(
      window(kDesktop).children,
      (std::vector<WM_HWIN>{created()[0], row(2), row(3), a.hBottomWin, a.hRightWin, s_fanScreen.hBottomWin,
                            s_fanScreen.hRightWin, s_lightScreen.hBottomWin, s_lightScreen.hRightWin}));
  EXPECT_EQ(window(row(3)).children, std::vector<WM_HWIN>{row(4)});
}

TEST_F(GuiTaskTest, ShowsTheSplashForItsTicksThenBuildsShowsTheAboutScreenAndLoops) {
  const WM_HWIN dialog = created()[0];
  const WM_HWIN picture = created()[1];
  const std::vector<Call> splash = {
      call("GUI_Init"),
      call("WM_MULTIBUF_Enable", 1),
      call("WM_MOTION_Enable", 1),
      call("GUI_CreateDialogBox", aSplashDialogCreate, 2, APP_cbSplashDialog, kDesktop, 0, 0),
      call("WM_GetDialogItem", dialog, ID_SPLASH_IMAGE),
      call("IMAGE_SetBMP", picture, acSplashBmp, 1152054),
      call("WM_Exec1"),
      call("vTaskDelay", 5000),
      call("GUI_EndDialog", dialog, 0),
  };
  const std::vector<Call> start = {
      call("WM_ShowWindow", s_aboutScreen.hBottomWin),
      call("WM_ShowWindow", s_aboutScreen.hRightWin),
      call("WM_Exec1"),
      call("GUI_Exec"),
      call("vTaskDelay", 20),
      call("GUI_Exec"),
      call("vTaskDelay", 20),
  };
  // WM_GetDesktopWindow calls are dropped wherever they fall, so the head and tail comparisons do
  // not depend on them.
  const std::vector<Call> log = gui_double::calls_except({"WM_GetDesktopWindow"});
  ASSERT_GT(log.size(), splash.size() + start.size());
  EXPECT_EQ(std::vector<Call>(log.begin(), log.begin() + std::ssize(splash)), splash);
  // The log ends at the second 20-tick delay, where the double throws EndOfTask under reset's
  // defaults.
  EXPECT_EQ(std::vector<Call>(log.end() - std::ssize(start), log.end()), start);
  // Construction runs between the two without a pass or a sleep.
  EXPECT_EQ(gui_double::calls_of({"WM_Exec1", "GUI_Exec", "vTaskDelay", "GUI_EndDialog"}),
            (std::vector<Call>{call("WM_Exec1"), call("vTaskDelay", 5000), call("GUI_EndDialog", dialog, 0),
                               call("WM_Exec1"), call("GUI_Exec"), call("vTaskDelay", 20), call("GUI_Exec"),
                               call("vTaskDelay", 20)}));

  const gui_double::Window& d = window(dialog);
  EXPECT_EQ(d.kind, "WINDOW_CreateIndirect");
  EXPECT_EQ(d.parent, kDesktop);
  EXPECT_EQ(d.id, ID_SPLASH_WINDOW);
  EXPECT_EQ(d.cb, APP_cbSplashDialog);
  // The dialog is ended and hidden but still exists, as GUI_EndDialog in the double leaves it.
  EXPECT_TRUE(d.ended);
  EXPECT_FALSE(d.visible);
  EXPECT_EQ(window(picture).kind, "IMAGE_CreateIndirect");
  EXPECT_EQ(window(picture).id, ID_SPLASH_IMAGE);
}

TEST_F(GuiTaskTest, SetsTheSkinsAndCheckboxDefaultsBeforeAnyControlExists) {
  const std::vector<Call> skins = gui_double::calls_of(
      {"SLIDER_GetSkinFlexProps", "SLIDER_SetSkinFlexProps", "CHECKBOX_SetDefaultSkinClassic",
       "CHECKBOX_SetDefaultImage", "CHECKBOX_SetDefaultBkColor", "CHECKBOX_SetDefaultFocusColor"});
  // Three slider skin calls and seven checkbox default calls.
  ASSERT_EQ(skins.size(), 10u);
  // The struct pointer is read from the first call and expected in all three skin calls. So one
  // buffer is read once and written to both indexes.
  const std::intptr_t props = skins[0].args.at(0);
  EXPECT_EQ(skins, (std::vector<Call>{
                       Call{"SLIDER_GetSkinFlexProps", {props, SLIDER_SKINFLEX_PI_UNPRESSED}},
                       Call{"SLIDER_SetSkinFlexProps", {props, SLIDER_SKINFLEX_PI_UNPRESSED}},
                       Call{"SLIDER_SetSkinFlexProps", {props, SLIDER_SKINFLEX_PI_PRESSED}},
                       call("CHECKBOX_SetDefaultSkinClassic"),
                       call("CHECKBOX_SetDefaultImage", &bmCheckOn, 2),
                       call("CHECKBOX_SetDefaultImage", &bmCheckOn, 3),
                       call("CHECKBOX_SetDefaultImage", &bmCheckOff, 0),
                       call("CHECKBOX_SetDefaultImage", &bmCheckOff, 1),
                       call("CHECKBOX_SetDefaultBkColor", 0),
                       call("CHECKBOX_SetDefaultFocusColor", 0),
                   }));

  const std::vector<Call>& log = calls();
  // If no control were ever created, find_if would return end and give the log size. The check
  // would then still demand that the defaults are logged.
  const auto last_default = std::find(log.begin(), log.end(), skins.back()) - log.begin();
  const auto first_control =
      std::find_if(log.begin(), log.end(),
                   [](const Call& c) { return c.fn == kSlider || c.fn == kCheckbox; }) -
      log.begin();
  EXPECT_LT(last_default, first_control);

  // Both indexes get the unpressed record with the thumb and shaft colours and a thicker
  // shaft; what was not changed keeps the library's unpressed defaults.
  for (int index : {SLIDER_SKINFLEX_PI_PRESSED, SLIDER_SKINFLEX_PI_UNPRESSED}) {
    SCOPED_TRACE("skin index " + std::to_string(index));
    const SLIDER_SKINFLEX_PROPS p = gui_double::skin(index);
    EXPECT_EQ(p.aColorFrame[0], kThumb);
    EXPECT_EQ(p.aColorFrame[1], kThumb);
    EXPECT_EQ(p.aColorInner[0], kThumb);
    EXPECT_EQ(p.aColorInner[1], kThumb);
    EXPECT_EQ(p.aColorShaft[0], kShaft);
    EXPECT_EQ(p.aColorShaft[1], kShaft);
    // This field, the focus colour and the tick size match only kUnpressedDefaults, so the pressed
    // record must have been overwritten.
    EXPECT_EQ(p.aColorShaft[2], 0xFFC0C0C0u);
    EXPECT_EQ(p.ColorTick, kShaft);
    EXPECT_EQ(p.ColorFocus, 0xFF000000u);
    EXPECT_EQ(p.TickSize, 3);
    // 6 matches neither default shaft size (3 or 5), so this value was set by the task.
    EXPECT_EQ(p.ShaftSize, 6);
  }
}

TEST_F(GuiTaskTest, LeavesOnlyTheBannerLeftPanelAndAboutScreenWithSlideZeroVisible) {
  const about_screen_t& a = s_aboutScreen;
  std::vector<WM_HWIN> otherSlides;
  for (int k = 1; k < 10; ++k) otherSlides.push_back(a.aSlide[k].hImage);
  std::vector<WM_HWIN> levelPanels;
  std::vector<WM_HWIN> levelContent;
  std::vector<WM_HWIN> litDots;
  for (const level_screen_t* s : {&s_fanScreen, &s_lightScreen}) {
    levelPanels.insert(levelPanels.end(), {s->hBottomWin, s->hRightWin});
    levelContent.insert(levelContent.end(), {s->hBottomImage, s->hRightImage, s->hSliderLeft, s->hSliderRight,
                                             s->hCheckLeft, s->hCheckRight});
    for (const level_row_t& r : s->aRow) {
      for (const level_dot_t& d : r.aDot) {
        levelContent.push_back(d.hUnlit);
        litDots.push_back(d.hLit);
      }
    }
  }

  // ownFlag is the window's own visible flag; onPanel also requires every ancestor up to the
  // desktop to be visible.
  struct Case {
    const char* windows;
    std::vector<WM_HWIN> handles;
    bool ownFlag;
    bool onPanel;
  };
  const Case cases[] = {
      {"banner, left panel, carousel", {row(2), row(3), row(4)}, true, true},
      {"about panel windows", {a.hBottomWin, a.hRightWin}, true, true},
      {"about pictures, slider, slide 0",
       {a.hBottomImage, a.hRightImage, a.hSlider, a.aSlide[0].hImage},
       true,
       true},
      {"slides 1 to 9", otherSlides, false, false},
      {"level panel windows", levelPanels, false, false},
      {"level pictures, controls, unlit dots", levelContent, true, false},
      {"lit dots", litDots, false, false},
      {"ended splash dialog", {created()[0]}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.windows);
    for (const WM_HWIN h : c.handles) {
      EXPECT_EQ(window(h).visible, c.ownFlag) << "window " << h;
      EXPECT_EQ(gui_double::on_panel(h), c.onPanel) << "window " << h;
    }
  }
}

TEST_F(GuiTaskTest, StartsWithControlsAtRestAndRecordsInTheirStartState) {
  EXPECT_EQ(s_pCurrentScreen, nullptr);
  EXPECT_EQ(window(s_aboutScreen.hSlider).value, 0);
  // Only slide 0 is recorded as shown, which matches the visibility checks above.
  for (int k = 0; k < 10; ++k) EXPECT_EQ(s_aboutScreen.aSlide[k].shown, k == 0 ? 1 : 0) << "slide " << k;

  for (const level_screen_t* s : {&s_fanScreen, &s_lightScreen}) {
    for (const WM_HWIN h : {s->hSliderLeft, s->hSliderRight}) EXPECT_EQ(window(h).value, 0);
    for (const WM_HWIN h : {s->hCheckLeft, s->hCheckRight}) EXPECT_FALSE(window(h).checked);
    for (int r = 0; r < 2; ++r) {
      SCOPED_TRACE("aRow " + std::to_string(r));
      // A row record numbers itself from 1 while the array index starts at 0.
      EXPECT_EQ(s->aRow[r].row, r + 1);
      EXPECT_EQ(s->aRow[r].enabled, 0);
      EXPECT_EQ(s->aRow[r].level, 0);
      for (const level_dot_t& d : s->aRow[r].aDot) EXPECT_EQ(d.lit, 0);
    }
  }

  // The carousel stands on the about card, matching the screen shown.
  EXPECT_EQ(carousel_position(), 130);
}

TEST_F(GuiTaskTest, LeftPanelPaintsItsPictureAndDropsEveryOtherMessage) {
  // Only WM_PAINT draws anything, and the other messages leave no call, not even WM_DefaultProc.
  for (const int id : {WM_PAINT, WM_TOUCH, WM_INIT_DIALOG, WM_NOTIFY_PARENT, WM_MOTION}) {
    SCOPED_TRACE("message " + std::to_string(id));
    // Clearing before each message means each check sees only that message's calls.
    gui_double::clear_calls();
    WM_MESSAGE msg{};
    msg.MsgId = id;
    msg.hWin = row(3);
    APP_cbLeftPanel(&msg);
    EXPECT_EQ(calls(), id == WM_PAINT ? std::vector<Call>{call("GUI_DrawBitmap", &bmLeftPanel, 0, 0)}
                                      : std::vector<Call>{});
  }
}

TEST_F(GuiTaskTest, SplashDialogTakesThePictureOnInitAndPassesEveryOtherMessageOn) {
  const WM_HWIN dialog = created()[0];
  for (const int id : {WM_INIT_DIALOG, WM_PAINT, WM_TOUCH, WM_NOTIFY_PARENT}) {
    SCOPED_TRACE("message " + std::to_string(id));
    gui_double::clear_calls();
    WM_MESSAGE msg{};
    msg.MsgId = id;
    msg.hWin = dialog;
    APP_cbSplashDialog(&msg);
    // The picture is found through WM_GetDialogItem under the dialog and is created()[1]. Every
    // other message goes to WM_DefaultProc with its id and the dialog.
    const std::vector<Call> expected =
        id == WM_INIT_DIALOG ? std::vector<Call>{call("WM_GetDialogItem", dialog, ID_SPLASH_IMAGE),
                                                 call("IMAGE_SetBMP", created()[1], acSplashBmp, 1152054)}
                             : std::vector<Call>{call("WM_DefaultProc", id, dialog)};
    EXPECT_EQ(calls(), expected);
  }
}

}  // namespace
