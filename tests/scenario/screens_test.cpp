// The panel from power-on: the start-up picture, the start screen, and the screens the finger
// reaches through the carousel, the checkboxes and the sliders, compared with the pictures the
// screens are built from.
#include <gtest/gtest.h>

#include <string>

#include "assets/asset_blobs.h"
#include "scenario.h"

namespace scenario {
namespace {

// The pictures, with their sizes.
constexpr Picture kBanner{acBanner, 800, 90};
constexpr Picture kLeftPanel{acLeftPanel, 400, 245};
constexpr Picture kRightAbout{acRightPanelAbout, 400, 245};
constexpr Picture kRightLevel{acRightPanelLevel, 400, 245};
constexpr Picture kBottomAbout{acBottomPanelAbout, 800, 145};
constexpr Picture kBottomLevel{acBottomPanelLevel, 800, 145};
constexpr Picture kLightLit{acLightLit, 25, 25};
constexpr Picture kLightUnlit{acLightUnlit, 25, 25};
constexpr Picture kFanUnlit{acFanUnlit, 25, 25};
constexpr Picture kFanLit{acFanLit, 25, 25};
constexpr Picture kCheckOn{acCheckOn, 35, 35};
constexpr Picture kCheckOff{acCheckOff, 35, 35};
constexpr unsigned char kBlack35[35 * 35 * 4] = {};
const unsigned char* const kSlides[10] = {acAboutSlide0, acAboutSlide1, acAboutSlide2, acAboutSlide3, acAboutSlide4,
                                          acAboutSlide5, acAboutSlide6, acAboutSlide7, acAboutSlide8, acAboutSlide9};

constexpr Rect kBannerArea{0, 0, 800, 90};
constexpr Rect kLeftPanelArea{0, 90, 400, 245};
constexpr Rect kCarouselArea{31, 95, 363, 238};
constexpr Rect kRightArea{400, 90, 400, 245};
constexpr Rect kBottomArea{0, 335, 800, 145};
constexpr Rect kAboutSliderArea{45, 405, 710, 35};
const std::vector<Rect> kLevelControls = {{45, 405, 40, 40}, {420, 405, 40, 40}, {100, 405, 280, 35}, {475, 405, 280, 35}};

// The right panel of a level screen: rows 1 (upper) and 2 (lower) of ten dots, `lit1` and
// `lit2` dots lit from the left.
Expected LevelRight(Picture lit, Picture unlit, int lit1, int lit2) {
  Expected e(kRightLevel);
  for (int row = 1; row <= 2; ++row) {
    for (int i = 0; i < 10; ++i) e.over(i < (row == 1 ? lit1 : lit2) ? lit : unlit, 35 + 31 * i, 75 * row);
  }
  return e;
}

Expected AboutRight(int slide) { return Expected(kRightAbout).over(Picture{kSlides[slide], 365, 240}, 5, 4); }

void ExpectAboutScreen(Scenario& s, int slide) {
  s.expect_shows("about right panel, slide " + std::to_string(slide), kRightArea, AboutRight(slide));
  s.expect_shows("about bottom panel", kBottomArea, Expected(kBottomAbout), {kAboutSliderArea});
}

void ExpectLevelScreen(Scenario& s, const std::string& name, Picture lit, Picture unlit, int lit1, int lit2) {
  s.expect_shows(name + " right panel", kRightArea, LevelRight(lit, unlit, lit1, lit2));
  s.expect_shows(name + " bottom panel", kBottomArea, Expected(kBottomLevel), kLevelControls);
}

// The check picture in the left checkbox of a level screen, on the box's black.
void ExpectLeftCheckbox(Scenario& s, const std::string& name, bool on) {
  s.expect_shows(name + (on ? " checked" : " not checked"), {47, 407, 35, 35},
                 Expected(Picture{kBlack35, 35, 35}).over(on ? kCheckOn : kCheckOff, 0, 0));
}

// The splash file's pixel at (x, y) of the picture: rows stored bottom first, blue, green, red.
std::uint32_t SplashRgb(int x, int y) {
  const unsigned char* p = acSplashBmp + 54 + (479 - y) * 2400 + 3 * x;
  return (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
}

TEST(Screens, StartUpPictureThenStartScreenInOneFrame) {
  EXPECT_EXIT(
      {
        Scenario s;
        s.at(5200, [&s] {
          const auto& f = s.frames();
          if (f.size() != 3) {
            s.fail("frames by 5.2 s: " + std::to_string(f.size()) + ", expected black, splash, start screen");
            return;
          }
          for (std::uint32_t p : f[0].pixels) {
            if ((p & 0xFFFFFFu) != 0) {
              s.fail("the first frame, buffer 0 as the library cleared it, is not black");
              break;
            }
          }
          int wrong = 0;
          for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 800; ++x) {
              wrong += f[1].pixels[static_cast<std::size_t>(y * 800 + x)] != sim::LcdPanel::shown(SplashRgb(x, y));
            }
          }
          if (wrong != 0) s.fail("start-up picture: " + std::to_string(wrong) + " pixels differ from the BMP file");
          if (f[2].ms - f[1].ms < 5000.0) s.fail("the start-up picture stayed less than 5000 ticks");
          s.expect_shows("banner", kBannerArea, Expected(kBanner));
          s.expect_shows("left panel around the carousel", kLeftPanelArea, Expected(kLeftPanel), {kCarouselArea});
          ExpectAboutScreen(s, 0);
        });
        s.run_until(5300);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(Screens, CarouselDragsPickLightFanAndAboutAndATapChangesNothing) {
  EXPECT_EXIT(
      {
        Scenario s(
            "6000 drag 300 210 170 210 400\n"
            "7500 drag 300 210 170 210 400\n"
            "9000 drag 170 210 300 210 400\n"
            "10000 drag 170 210 300 210 400\n"
            "11100 press 250 210\n"
            "11200 release\n");
        s.at(7000, [&s] { ExpectLevelScreen(s, "light", kLightLit, kLightUnlit, 0, 0); });
        s.at(8500, [&s] { ExpectLevelScreen(s, "fan", kLightLit, kFanUnlit, 0, 0); });
        s.at(11000, [&s] { ExpectAboutScreen(s, 0); });
        static std::size_t s_frames_before_tap = 0;
        s.at(11050, [&s] { s_frames_before_tap = s.frames().size(); });
        s.at(11600, [&s] {
          if (s.frames().size() != s_frames_before_tap) s.fail("a tap on the carousel changed the panel");
        });
        s.run_until(11700);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(Screens, CheckboxesSwitchRowsAndSlidersSetTheirLevels) {
  EXPECT_EXIT(
      {
        Scenario s(
            "6000 drag 300 210 170 210 400\n"  // light screen
            "7000 press 65 425\n"              // left box: the lower row, on at level 0
            "7120 release\n"
            "8000 press 376 422\n"             // left slider to its end: all ten
            "8120 release\n"
            "9000 press 440 425\n"             // right box: the upper row, on
            "9120 release\n"
            "10000 press 65 425\n"             // left box off again
            "10120 release\n");
        s.at(7600, [&s] { ExpectLevelScreen(s, "lower row at level 0", kLightLit, kLightUnlit, 0, 1); });
        s.at(8600, [&s] { ExpectLevelScreen(s, "lower row at level 9", kLightLit, kLightUnlit, 0, 10); });
        s.at(9600, [&s] { ExpectLevelScreen(s, "upper row on", kLightLit, kLightUnlit, 1, 10); });
        s.at(10600, [&s] { ExpectLevelScreen(s, "lower row off", kLightLit, kLightUnlit, 1, 0); });
        s.run_until(10700);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(Screens, APressDuringTheCarouselsGlideActsOnTheScreenTheGlideEndsOn) {
  EXPECT_EXIT(
      {
        // A flick from the light card towards the fan card, and while the strip still glides a
        // press where both level screens have their left checkbox: the glide ends first, on the
        // fan screen, whose box and lower row take the press; the light screen keeps both off.
        Scenario s(
            "6000 drag 300 210 170 210 400\n"  // light screen
            "7000 drag 300 210 200 210 200\n"  // flick towards the fan card
            "7260 press 65 425\n"
            "7380 release\n"
            "8000 drag 170 210 300 210 400\n");  // back to the light screen
        s.at(6900, [&s] { ExpectLevelScreen(s, "light before the flick", kLightLit, kLightUnlit, 0, 0); });
        s.at(7900, [&s] {
          ExpectLevelScreen(s, "fan after the press", kFanLit, kFanUnlit, 0, 1);
          ExpectLeftCheckbox(s, "fan left box", true);
        });
        s.at(8900, [&s] {
          ExpectLevelScreen(s, "light again", kLightLit, kLightUnlit, 0, 0);
          ExpectLeftCheckbox(s, "light left box", false);
        });
        s.run_until(9000);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(Screens, AboutSliderTurnsTheSlides) {
  EXPECT_EXIT(
      {
        Scenario s(
            "6000 press 283 422\n"
            "6120 release\n"
            "7000 press 750 422\n"
            "7120 release\n"
            "8000 press 48 422\n"
            "8120 release\n");
        s.at(6600, [&s] { ExpectAboutScreen(s, 3); });
        s.at(7600, [&s] { ExpectAboutScreen(s, 9); });
        s.at(8600, [&s] { ExpectAboutScreen(s, 0); });
        s.run_until(8700);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(Screens, TouchesDuringTheStartUpPictureActOnTheStartScreen) {
  EXPECT_EXIT(
      {
        // The about slider does not exist yet; the states wait in the library's queue and the
        // first pass after construction hands them to it.
        Scenario s(
            "2000 press 283 422\n"
            "2130 release\n");
        s.at(5200, [&s] {
          const auto& f = s.frames();
          if (f.size() < 3 || f[2].ms - f[1].ms < 5000.0) {
            s.fail("a frame came between the start-up picture and the start screen");
            return;
          }
          if (s.mismatches(f[2].pixels, kRightArea, AboutRight(3)) != 0) s.fail("the start screen does not show slide 3");
        });
        s.run_until(5300);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace scenario
