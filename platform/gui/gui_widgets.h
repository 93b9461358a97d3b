// Widgets: WINDOW, IMAGE, SLIDER (horizontal) and CHECKBOX (two states, classic skin).
// Create calls return 0 when the pool has no room; parent 0 is the desktop. Widget flags
// (ExFlags, Para) select nothing in this library and are not read.
#pragma once

#include <cstdint>

#include "gui/gui_wm.h"

inline constexpr int GUI_ID_CHECK0 = 0x120;
inline constexpr int GUI_ID_CHECK1 = 0x121;
inline constexpr int GUI_ID_SLIDER0 = 0x130;
inline constexpr int GUI_ID_SLIDER1 = 0x131;
inline constexpr int GUI_ID_USER = 0x800;

// ---- WINDOW ---------------------------------------------------------------------------------

// Fills itself with its background, black, then passes every message, the notifications of
// its children among them, to cb (if any, else WM_DefaultProc).
WM_HWIN WINDOW_CreateEx(int x0, int y0, int xSize, int ySize, WM_HWIN hParent,
                        std::uint32_t WinFlags, int ExFlags, int Id, WM_CALLBACK* cb);
GUI_WIDGET_CREATE_FUNC WINDOW_CreateIndirect;

// ---- IMAGE ----------------------------------------------------------------------------------

// Transparent: draws its bitmap or BMP file at its top-left corner, what lies beneath shows
// through elsewhere. Bitmap and file are referenced in place, their pixels taken not to change
// while the image shows them: where its bitmap covers it with opaque pixels, what lies beneath
// is not drawn.
WM_HWIN IMAGE_CreateEx(int x0, int y0, int xSize, int ySize, WM_HWIN hParent,
                       std::uint32_t WinFlags, int ExFlags, int Id);
GUI_WIDGET_CREATE_FUNC IMAGE_CreateIndirect;
void IMAGE_SetBitmap(WM_HWIN hObj, const GUI_BITMAP* pBitmap);
// An uncompressed BMP file of 1, 4, 8, 16, 24 or 32 bits a pixel, decoded on every paint,
// never read beyond FileSize; a file it cannot read draws nothing.
void IMAGE_SetBMP(WM_HWIN hObj, const void* pData, std::uint32_t FileSize);

// ---- SLIDER ---------------------------------------------------------------------------------

// Value follows the finger while pressed; WM_NOTIFICATION_VALUE_CHANGED to the parent on
// every change, CLICKED and RELEASED around the touch.
WM_HWIN SLIDER_CreateEx(int x0, int y0, int xSize, int ySize, WM_HWIN hParent,
                        std::uint32_t WinFlags, int ExFlags, int Id);
void SLIDER_SetRange(WM_HWIN hObj, int Min, int Max);  // value kept inside
void SLIDER_SetNumTicks(WM_HWIN hObj, int NumTicks);
int SLIDER_GetValue(WM_HWIN hObj);

// Drawing properties of all sliders, read whenever one is drawn.
struct SLIDER_SKINFLEX_PROPS {
  GUI_COLOR aColorFrame[2];  // thumb frame: top and left, bottom and right
  GUI_COLOR aColorInner[2];  // thumb inside: top to bottom
  GUI_COLOR aColorShaft[3];  // shaft: inside top to bottom, its rim (3 pixels thick or more)
  GUI_COLOR ColorTick;
  GUI_COLOR ColorFocus;  // frame of the slider that has the focus
  int TickSize;          // tick length
  int ShaftSize;         // shaft thickness
};

inline constexpr int SLIDER_SKINFLEX_PI_PRESSED = 0;
inline constexpr int SLIDER_SKINFLEX_PI_UNPRESSED = 1;

void SLIDER_GetSkinFlexProps(SLIDER_SKINFLEX_PROPS* pProps, int Index);
void SLIDER_SetSkinFlexProps(const SLIDER_SKINFLEX_PROPS* pProps, int Index);

// ---- CHECKBOX -------------------------------------------------------------------------------

// Toggles when pressed and notifies WM_NOTIFICATION_VALUE_CHANGED (after CLICKED); RELEASED
// when let go. Drawn: background (unless GUI_INVALID_COLOR), a box filled with the box colour
// of its enabled state, and inside it image 2 x checked + enabled.
WM_HWIN CHECKBOX_CreateEx(int x0, int y0, int xSize, int ySize, WM_HWIN hParent,
                          std::uint32_t WinFlags, int ExFlags, int Id);
int CHECKBOX_IsChecked(WM_HWIN hObj);
void CHECKBOX_SetBoxBkColor(WM_HWIN hObj, GUI_COLOR Color, int Index);  // 0 disabled, 1 enabled

// Defaults that checkboxes created afterwards take. The classic skin is the one checkbox skin
// of this library, so selecting it changes nothing.
void CHECKBOX_SetDefaultSkinClassic();
void CHECKBOX_SetDefaultImage(const GUI_BITMAP* pBitmap, unsigned Index);  // Index 0 to 3
void CHECKBOX_SetDefaultBkColor(GUI_COLOR Color);
void CHECKBOX_SetDefaultFocusColor(GUI_COLOR Color);
