// The simulator's pictures of the panel: --frames writes each frame the panel switches to,
// --screenshot what it shows at a moment, and --until frame:N stops once frame N is written.
#include <libpng16/png.h>  // "png.h" is the simulator's module

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "main/png.h"
#include "main/run.h"
#include "support/lcdif_fixture.h"

namespace {

using namespace lcdif_test;
namespace fs = std::filesystem;

// The picture in `file` as 0x00RRGGBB words, empty if it is not an 800 × 480 PNG.
sim::LcdPanel::Pixels read_picture(const fs::path& file) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&png, file.c_str()) == 0) return {};
  png.format = PNG_FORMAT_RGB;
  std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(png));
  if (png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr) == 0 || png.width != 800 || png.height != 480) {
    return {};
  }
  sim::LcdPanel::Pixels pixels;
  for (std::size_t i = 0; i < rgb.size(); i += 3) {
    pixels.push_back(std::uint32_t{rgb[i]} << 16 | std::uint32_t{rgb[i + 1]} << 8 | rgb[i + 2]);
  }
  return pixels;
}

std::set<std::string> files_in(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

class PanelOutputTest : public LcdifFixture {
 protected:
  PanelOutputTest() : dir(fs::path(::testing::TempDir()) / ("panel_output_test_" + std::to_string(::getpid()))) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    buffer(0).assign(sim::LcdPanel::kPixels, 0xFF102030u);
    buffer(1).assign(sim::LcdPanel::kPixels, 0x00A0B0C0u);
    buffer(1).back() = 0x00FFFFFFu;
    options.frames_dir = (dir / "frames").string();
  }
  ~PanelOutputTest() override { fs::remove_all(dir); }

  // Shows buffer 0, then buffer 1 from the third frame on; returns the cycle the scan started.
  sim::Cycles run_frames(int frames) {
    panel_reset_line(true);
    program();
    const sim::Cycles started = start();
    advance_to(frame_end(started, 1));
    lcdif(NEXT_BUF, kBuffer1);
    advance_to(frame_end(started, frames));
    return started;
  }

  fs::path dir;
  sim::Options options;
  std::string error;
};

TEST(FrameFileName, NumberAndVirtualTime) {
  EXPECT_EQ(sim::frame_file_name(1, 2'647'407'000u), "frame-0001-4412.345ms.png");
  EXPECT_EQ(sim::frame_file_name(12345, 0), "frame-12345-0.000ms.png");
}

TEST_F(PanelOutputTest, FramesAndScreenshotsArePicturesOfThePanel) {
  options.screenshots = {{{sim::When::Kind::Ms, 5}, (dir / "dark.png").string()},
                         {{sim::When::Kind::Frame, 2}, (dir / "second.png").string()}};
  sim::Run run(board.machine(), sim::When{sim::When::Kind::Ms, 1000});
  ASSERT_TRUE(sim::record_panel(run, board.lcdif().panel(), options, error)) << error;

  const sim::Cycles started = run_frames(4);

  // Frame 2 of the scan shows buffer 0 again; the third is the second the panel switches to.
  const std::string first = sim::frame_file_name(1, frame_done(started, 1));
  const std::string second = sim::frame_file_name(2, frame_done(started, 3));
  EXPECT_EQ(files_in(dir / "frames"), (std::set<std::string>{first, second}));
  // What crosses the panel's 16 data lines: white loses the low bits of each colour.
  const sim::LcdPanel::Pixels colours_0(sim::LcdPanel::kPixels, 0x102030u);
  sim::LcdPanel::Pixels colours_1(sim::LcdPanel::kPixels, 0xA0B0C0u);
  colours_1.back() = 0xF8FCF8u;
  EXPECT_TRUE(read_picture(dir / "frames" / first) == colours_0);
  EXPECT_TRUE(read_picture(dir / "frames" / second) == colours_1);
  EXPECT_TRUE(read_picture(dir / "second.png") == colours_1);
  EXPECT_TRUE(read_picture(dir / "dark.png") == sim::LcdPanel::Pixels(sim::LcdPanel::kPixels, 0u));
  EXPECT_NE(run.summary("test").find(" 2 frames shown,"), std::string::npos);
}

TEST_F(PanelOutputTest, UntilFrameStopsOnceThatFrameIsWritten) {
  EXPECT_EXIT(
      {
        sim::Run run(board.machine(), sim::When{sim::When::Kind::Frame, 2});
        if (!sim::record_panel(run, board.lcdif().panel(), options, error)) std::_Exit(3);
        run_frames(6);
        std::_Exit(4);
      },
      ::testing::ExitedWithCode(sim::kExitReached), "");
  EXPECT_EQ(files_in(dir / "frames").size(), 2u);
}

TEST_F(PanelOutputTest, PicturesThatCannotBeWritten) {
  options.frames_dir = (dir / "file").string();
  { std::ofstream(dir / "file") << "not a folder"; }
  sim::Run run(board.machine(), std::nullopt);
  EXPECT_FALSE(sim::record_panel(run, board.lcdif().panel(), options, error));
  EXPECT_NE(error.find("--frames: cannot make"), std::string::npos) << error;

  options.frames_dir.clear();
  options.screenshots = {{{sim::When::Kind::Frame, 1}, (dir / "missing" / "shot.png").string()}};
  EXPECT_EXIT(
      {
        if (sim::record_panel(run, board.lcdif().panel(), options, error)) run_frames(2);
        std::_Exit(4);
      },
      ::testing::ExitedWithCode(sim::kExitIncomplete), "cannot write .*missing/shot.png");
}

}  // namespace
