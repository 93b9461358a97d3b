// The two-colour frame that the slider's thumb and the checkbox's box are drawn with: which
// colour owns each pixel of its outline, corners included, for frames of 1, 2 and more pixels
// in either direction.
#include <string>

#include "gui/src/draw.h"
#include "gui_test.h"

namespace gui_test {
namespace {

constexpr std::uint32_t kTopLeft = 0xFF00FF00u;  // red and blue alike: the same word in the buffer
constexpr std::uint32_t kBottomRight = 0xFF808080u;
constexpr std::uint32_t kBlack = 0xFF000000u;

int s_width, s_height;

void cb_frame(WM_MESSAGE* msg) {
  if (msg->MsgId == WM_PAINT) gui::draw::frame(0, 0, s_width - 1, s_height - 1, kTopLeft, kBottomRight);
}

TEST_F(GuiTest, TheBottomRightColourOwnsTheBottomRowAndTheRightColumnBelowTheTopRow) {
  // 't': the top-left colour, 'b': the bottom-right one, '.': the black beneath.
  const struct {
    int width;
    int height;
    std::vector<std::string> rows;
  } cases[] = {
      {1, 1, {"b"}},
      {2, 1, {"bb"}},
      {4, 1, {"bbbb"}},
      {1, 2, {"t", "b"}},
      {2, 2, {"tt", "bb"}},
      {4, 2, {"tttt", "bbbb"}},
      {1, 4, {"t", "b", "b", "b"}},
      {2, 4, {"tt", "tb", "tb", "bb"}},
      {4, 4, {"tttt", "t..b", "t..b", "bbbb"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    SetUp();
    start(16, 16);
    s_width = c.width;
    s_height = c.height;
    WM_CreateWindowAsChild(3, 5, c.width, c.height, 0, WM_CF_SHOW, cb_frame, 0);
    GUI_Exec();
    std::vector<std::string> seen(static_cast<std::size_t>(c.height));
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        const std::uint32_t p = shown_pixel(3 + x, 5 + y);
        seen[static_cast<std::size_t>(y)] += p == kTopLeft ? 't' : p == kBottomRight ? 'b' : p == kBlack ? '.' : '?';
      }
    }
    EXPECT_EQ(seen, c.rows);
  }
}

}  // namespace
}  // namespace gui_test
