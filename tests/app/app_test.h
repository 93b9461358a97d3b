// The application's GUI task run on the library double until it reaches its loop, as after a
// reset; the tests then look at what it built and send its callbacks messages.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "assets/images.h"
#include "gui_double.h"
#include "source/screens.h"

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override;

  // The window that row n (2 to 115) of the creation table made; rows 1 are the dialog's two.
  static WM_HWIN row(int n) { return gui_double::created().at(static_cast<std::size_t>(n)); }
  // The carousel's position as it answers WM_MOTION_GETPOS.
  static int carousel_position();
  // The screen records and the current-screen pointer, byte for byte.
  static std::vector<std::uint8_t> records();
};
