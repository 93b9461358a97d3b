/*
 * Builds a GUI_BITMAP record bmX over the linked-in array acX for each picture in the asset
 * catalogue, and the two-entry create table that the start-up dialog is made from.
 */
#include "assets/images.h"

namespace {

// 32 bits a pixel, no palette, rows 4 x XSize bytes apart.
constexpr GUI_BITMAP bitmap(std::uint16_t xSize, std::uint16_t ySize, const unsigned char* pixels) {
  return GUI_BITMAP{xSize, ySize, static_cast<std::uint16_t>(4u * xSize), 32u, pixels, nullptr, GUI_DRAW_BMPM8888I};
}

}  // namespace

// The catalogue's transparent flag is not used by these records.
#define APP_ASSET_RECORD(name, width, height, transparent) const GUI_BITMAP bm##name = bitmap(width, height, ac##name);
APP_ASSET_BITMAPS(APP_ASSET_RECORD)
#undef APP_ASSET_RECORD

const GUI_WIDGET_CREATE_INFO aSplashDialogCreate[2] = {
    {WINDOW_CreateIndirect, "SplashWindow", ID_SPLASH_WINDOW, 0, 0, 800, 480, 0, 0, 0},
    {IMAGE_CreateIndirect, "SplashImage", ID_SPLASH_IMAGE, 0, 0, 800, 480, 0, 0, 0},
};
