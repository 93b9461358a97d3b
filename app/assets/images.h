// The application's pictures as the graphics library takes them: one bitmap record per
// picture, the start-up picture as a BMP file, and the create table of the start-up dialog.
#pragma once

#include <cstdint>

#include "assets/asset_blobs.h"
#include "gui/gui.h"

#define APP_ASSET_RECORD(name, width, height, transparent) extern const GUI_BITMAP bm##name;
APP_ASSET_BITMAPS(APP_ASSET_RECORD)
#undef APP_ASSET_RECORD

inline constexpr int ID_SPLASH_WINDOW = GUI_ID_USER + 0;
inline constexpr int ID_SPLASH_IMAGE = GUI_ID_USER + 1;

extern const GUI_WIDGET_CREATE_INFO aSplashDialogCreate[2];
