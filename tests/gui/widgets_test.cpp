// SLIDER and CHECKBOX under the finger: values, notifications to the parent, and their looks.
#include "gui_test.h"

namespace gui_test {
namespace {

constexpr std::uint32_t kRed = 0xFFFF0000u;

struct Notification {
  int code;
  int value;  // the slider's value or the checkbox's state when it came
  bool operator==(const Notification&) const = default;
};

void PrintTo(const Notification& n, std::ostream* os) {
  *os << "{" << n.code << ", " << n.value << "}";
}

std::vector<Notification> s_notifications;

// A red panel that records what its children report.
void cb_panel(WM_MESSAGE* msg) {
  if (msg->MsgId == WM_PAINT) paint_window(0x000000FFu);
  if (msg->MsgId != WM_NOTIFY_PARENT) return;
  const int value = msg->Data.v == WM_NOTIFICATION_VALUE_CHANGED
                        ? SLIDER_GetValue(msg->hWinSrc) + CHECKBOX_IsChecked(msg->hWinSrc)
                        : -1;
  s_notifications.push_back({msg->Data.v, value});
}

// ---- slider ---------------------------------------------------------------------------------

constexpr GUI_COLOR kThumb = 0x00E7AF1Cu;  // colours without alpha are drawn as they are
constexpr GUI_COLOR kShaft = 0x00476D84u;

class SliderTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    start(160, 60);
    SLIDER_SKINFLEX_PROPS props;
    SLIDER_GetSkinFlexProps(&props, SLIDER_SKINFLEX_PI_UNPRESSED);
    props.aColorFrame[0] = props.aColorFrame[1] = props.aColorInner[0] = props.aColorInner[1] =
        kThumb;
    props.aColorShaft[0] = props.aColorShaft[1] = props.ColorTick = kShaft;
    props.ShaftSize = 6;
    SLIDER_SetSkinFlexProps(&props, SLIDER_SKINFLEX_PI_UNPRESSED);
    SLIDER_SetSkinFlexProps(&props, SLIDER_SKINFLEX_PI_PRESSED);
    const WM_HWIN panel = WM_CreateWindowAsChild(0, 0, 160, 60, 0, WM_CF_SHOW, cb_panel, 0);
    slider = SLIDER_CreateEx(10, 10, 120, 35, panel, WM_CF_SHOW, 0, GUI_ID_SLIDER0);
    SLIDER_SetRange(slider, 0, 9);
    SLIDER_SetNumTicks(slider, 10);
    GUI_Exec();
    s_notifications.clear();
  }

  // The thumb's centre for a value: 6 pixels in, then 12 pixels a step (108 / 9).
  static int thumb_x(int value) { return 10 + 6 + 12 * value; }

  std::vector<std::uint32_t> slider_pixels() const {
    std::vector<std::uint32_t> pixels;
    for (int y = 10; y < 45; ++y) {
      for (int x = 10; x < 130; ++x) pixels.push_back(shown_pixel(x, y));
    }
    return pixels;
  }

  WM_HWIN slider = 0;
};

TEST_F(SliderTest, TheValueFollowsTheFingerAndEveryChangeIsReported) {
  EXPECT_EQ(SLIDER_GetValue(slider), 0);
  press(thumb_x(0), 20);      // on the value it has: clicked, no change
  press(thumb_x(9) - 5, 20);  // nearest value 9
  press(150, 50);             // beyond the end, outside the slider: still 9
  press(thumb_x(5) - 6, 20);  // half-way between 4 and 5 goes up
  release();
  press(thumb_x(2) + 3, 44);
  release();
  const std::vector<Notification> expected = {
      {WM_NOTIFICATION_CLICKED, -1},      {WM_NOTIFICATION_VALUE_CHANGED, 9},
      {WM_NOTIFICATION_VALUE_CHANGED, 5}, {WM_NOTIFICATION_RELEASED, -1},
      {WM_NOTIFICATION_CLICKED, -1},      {WM_NOTIFICATION_VALUE_CHANGED, 2},
      {WM_NOTIFICATION_RELEASED, -1},
  };
  EXPECT_EQ(s_notifications, expected);
  EXPECT_EQ(SLIDER_GetValue(slider), 2);
}

TEST_F(SliderTest, ItIsDrawnWithTheSkinPropertiesAndLooksTheSamePressedAndReleased) {
  const int shaftY = 10 + 15;  // the thumb spans rows 1 to 29, the shaft is centred on 15
  EXPECT_EQ(shown_pixel(thumb_x(0), shaftY), kThumb);
  EXPECT_EQ(shown_pixel(thumb_x(5), shaftY), kShaft);
  EXPECT_EQ(shown_pixel(thumb_x(5), 10 + 31), kShaft);    // a tick mark below the thumb's path
  EXPECT_EQ(shown_pixel(thumb_x(5) + 2, 10 + 31), kRed);  // between two marks: the panel
  EXPECT_EQ(shown_pixel(10, 10), kRed);                   // no focus yet

  press(thumb_x(5), 20);
  EXPECT_EQ(shown_pixel(thumb_x(5), shaftY), kThumb);
  EXPECT_EQ(shown_pixel(thumb_x(1), shaftY), kShaft);
  EXPECT_EQ(shown_pixel(10, 10), 0xFF000000u);  // the focus frame, in the default focus colour
  const std::vector<std::uint32_t> pressed = slider_pixels();
  release();
  EXPECT_EQ(slider_pixels(), pressed);
}

// ---- checkbox -------------------------------------------------------------------------------

constexpr std::uint32_t kWordOn = 0x0000FF00u;   // green
constexpr std::uint32_t kWordOff = 0x00FF0000u;  // blue
const std::vector<std::uint32_t> kOn(5 * 5, kWordOn);
const std::vector<std::uint32_t> kOff(5 * 5, kWordOff);
const GUI_BITMAP kBmOn{
    5, 5, 20, 32, reinterpret_cast<const std::uint8_t*>(kOn.data()), nullptr, GUI_DRAW_BMPM8888I};
const GUI_BITMAP kBmOff{
    5, 5, 20, 32, reinterpret_cast<const std::uint8_t*>(kOff.data()), nullptr, GUI_DRAW_BMPM8888I};

TEST_F(GuiTest, ACheckboxTogglesWhenPressedAndShowsTheImageOfItsState) {
  start(160, 60);
  const WM_HWIN panel = WM_CreateWindowAsChild(0, 0, 160, 60, 0, WM_CF_SHOW, cb_panel, 0);
  const WM_HWIN plain = CHECKBOX_CreateEx(100, 0, 20, 20, panel, WM_CF_SHOW, 0, GUI_ID_CHECK1);
  CHECKBOX_SetDefaultSkinClassic();
  CHECKBOX_SetDefaultImage(&kBmOn, 2);
  CHECKBOX_SetDefaultImage(&kBmOn, 3);
  CHECKBOX_SetDefaultImage(&kBmOff, 0);
  CHECKBOX_SetDefaultImage(&kBmOff, 1);
  CHECKBOX_SetDefaultBkColor(0);
  CHECKBOX_SetDefaultFocusColor(0);
  const WM_HWIN box = CHECKBOX_CreateEx(20, 10, 40, 40, panel, WM_CF_SHOW, 0, GUI_ID_CHECK0);
  CHECKBOX_SetBoxBkColor(box, 0x00112233u, 1);
  GUI_Exec();
  s_notifications.clear();
  // The box fits the 5-pixel images with a frame and a margin: 9 pixels, centred in 40.
  const int imageX = 20 + 15 + 2, imageY = 10 + 15 + 2;
  EXPECT_EQ(CHECKBOX_IsChecked(box), 0);
  EXPECT_EQ(shown_pixel(imageX, imageY), 0xFF0000FFu);
  EXPECT_EQ(shown_pixel(imageX - 1, imageY), 0x00112233u);  // the box's background
  EXPECT_EQ(shown_pixel(20, 10), 0x00000000u);              // the checkbox's background
  EXPECT_EQ(shown_pixel(100, 0), kRed);  // with the library's defaults it is transparent

  press(imageX, imageY);
  EXPECT_EQ(CHECKBOX_IsChecked(box), 1);
  EXPECT_EQ(shown_pixel(imageX, imageY), 0xFF00FF00u);
  press(imageX + 30, imageY);  // moving while pressed changes nothing
  release();
  press(22, 12);
  release();
  EXPECT_EQ(CHECKBOX_IsChecked(box), 0);
  EXPECT_EQ(shown_pixel(imageX, imageY), 0xFF0000FFu);
  const std::vector<Notification> expected = {
      {WM_NOTIFICATION_CLICKED, -1},      {WM_NOTIFICATION_VALUE_CHANGED, 1},
      {WM_NOTIFICATION_RELEASED, -1},     {WM_NOTIFICATION_CLICKED, -1},
      {WM_NOTIFICATION_VALUE_CHANGED, 0}, {WM_NOTIFICATION_RELEASED, -1},
  };
  EXPECT_EQ(s_notifications, expected);
  EXPECT_EQ(CHECKBOX_IsChecked(plain), 0);
}

// As the application's control panel does: act on the change, then finish it in a pass of
// its own, from inside the pass that reported it.
WM_HWIN s_dot;
std::size_t s_framesInCallback;

void cb_relight(WM_MESSAGE* msg) {
  cb_panel(msg);
  if (msg->MsgId != WM_NOTIFY_PARENT || msg->Data.v != WM_NOTIFICATION_VALUE_CHANGED) return;
  if (CHECKBOX_IsChecked(msg->hWinSrc)) {
    WM_ShowWindow(s_dot);
  } else {
    WM_HideWindow(s_dot);
  }
  const std::size_t before = panel().calls.size();
  GUI_Exec();
  s_framesInCallback += panel().calls.size() - before;
}

TEST_F(GuiTest, AParentMayRunAPassFromInsideTheNotification) {
  start(160, 60);
  const WM_HWIN panel = WM_CreateWindowAsChild(0, 0, 160, 60, 0, WM_CF_SHOW, cb_relight, 0);
  const WM_HWIN box = CHECKBOX_CreateEx(20, 10, 40, 40, panel, WM_CF_SHOW, 0, GUI_ID_CHECK0);
  s_dot = IMAGE_CreateEx(100, 10, 5, 5, panel, WM_CF_HIDE, 0, 0);
  IMAGE_SetBitmap(s_dot, &kBmOn);
  GUI_Exec();
  s_notifications.clear();
  s_framesInCallback = 0;
  const GUI_PID_STATE down{30, 20, 1, 0}, up{30, 20, 0, 0};
  GUI_PID_StoreState(&down);
  GUI_PID_StoreState(&up);  // handled by the pass inside the notification
  GUI_Exec();
  const std::vector<Notification> expected = {{WM_NOTIFICATION_CLICKED, -1},
                                              {WM_NOTIFICATION_VALUE_CHANGED, 1},
                                              {WM_NOTIFICATION_RELEASED, -1}};
  EXPECT_EQ(s_notifications, expected);
  EXPECT_EQ(s_framesInCallback, 1u);
  EXPECT_EQ(shown_pixel(100, 10), 0xFF00FF00u);
  EXPECT_EQ(CHECKBOX_IsChecked(box), 1);
}

}  // namespace
}  // namespace gui_test
