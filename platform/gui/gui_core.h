// The graphics library's core: colours, bitmaps, fonts, drawing inside the window being
// painted, the memory pool, multiple buffering, pointer input, and the call-outs that the
// system using the library provides.
#pragma once

#include <cstdint>

// ---- colours, bitmaps, fonts ----------------------------------------------------------------

// 0xAARRGGBB; alpha 0xFF is opaque. Drawing colours are written as they are, without blending.
using GUI_COLOR = std::uint32_t;
using GUI_TIMER_TIME = int;  // the library's clock, in the units of GUI_X_GetTime

// Means "no colour": a widget with it as background leaves what lies beneath.
inline constexpr GUI_COLOR GUI_INVALID_COLOR = 0x0FFFFFFFu;

struct GUI_BITMAP;

// How a bitmap's pixels are read: the colour of pixel (x, y), 0 <= x < XSize, 0 <= y < YSize,
// as a GUI_COLOR whose alpha weighs it against what lies beneath.
struct GUI_BITMAP_METHODS {
  GUI_COLOR (*pfGetPixel)(const GUI_BITMAP* pBitmap, int x, int y);
};

struct GUI_LOGPALETTE;  // no method of this library reads a palette

struct GUI_BITMAP {
  std::uint16_t XSize;
  std::uint16_t YSize;
  std::uint16_t BytesPerLine;
  std::uint16_t BitsPerPixel;
  const std::uint8_t* pData;
  const GUI_LOGPALETTE* pPal;
  const GUI_BITMAP_METHODS* pMethods;
};

// 32-bit pixels: one little-endian word with red in bits 7-0, green 15-8, blue 23-16 and
// 255 - alpha in 31-24. Rows from the top, 4 x XSize bytes apart.
extern const GUI_BITMAP_METHODS GUI_BitmapMethods8888I;
inline constexpr const GUI_BITMAP_METHODS* GUI_DRAW_BMPM8888I = &GUI_BitmapMethods8888I;

// A font record. The library draws no text; the record names the default font's cell size.
struct GUI_FONT {
  std::uint8_t XSize;
  std::uint8_t YSize;
};

extern const GUI_FONT GUI_Font6x8;

// ---- pointer input --------------------------------------------------------------------------

struct GUI_PID_STATE {
  int x;
  int y;
  std::uint8_t Pressed;  // 1 pressed, 0 released
  std::uint8_t Layer;
};

// Copies the state into the input queue (a ring of 6 slots, at most 5 waiting). A state with
// the same Pressed value as the two newest waiting ones replaces the newest; otherwise it is
// appended and, when the ring is full, the oldest waiting state is dropped. The first call
// switches the window manager's pointer handling on. Safe against a concurrent WM_Exec1 of a
// lower-priority task on the same core (the library has no locking).
void GUI_PID_StoreState(const GUI_PID_STATE* pState);

// ---- start, clock, drawing ------------------------------------------------------------------

// Starts the library from scratch: GUI_X_Config, LCD_X_Config, GUI_X_Init, the window
// manager's desktop, then the display: LCD_X_INITCONTROLLER (a non-zero answer is returned at
// once), buffer 0 cleared to 0xFF000000, LCD_X_ON. Returns 0 when the display started.
int GUI_Init();

GUI_TIMER_TIME GUI_GetTime();  // GUI_X_GetTime

void GUI_SetDefaultFont(const GUI_FONT* pFont);

// Drawing, in the coordinates of the window being painted, clipped to it and to the area
// being repainted. Rectangles include both corners.
void GUI_ClearRect(int x0, int y0, int x1, int y1);  // filled with the background colour
void GUI_DrawBitmap(const GUI_BITMAP* pBitmap, int x0, int y0);
// Scaled by xMag/1000 and yMag/1000 (1000 = unscaled; 0 or less draws nothing), with the
// bitmap's own point (xCenter, yCenter) placed at (x0, y0). The scaled size is the bitmap's
// size times the magnification, truncated; each drawn pixel takes the source pixel under its
// centre.
void GUI_DrawBitmapEx(const GUI_BITMAP* pBitmap, int x0, int y0, int xCenter, int yCenter, int xMag,
                      int yMag);

// ---- memory pool ----------------------------------------------------------------------------

// All dynamic memory of the library comes from this block; GUI_X_Config assigns it.
void GUI_ALLOC_AssignMemory(void* p, std::uint32_t NumBytes);
std::uint32_t GUI_ALLOC_GetNumUsedBytes();  // bookkeeping included

// ---- multiple buffering (layer 0) -----------------------------------------------------------

void GUI_MULTIBUF_Config(int NumBuffers);
// Outermost pair only: Begin makes the buffer after the back one (skipping the front one) the
// new back buffer and copies the old back buffer into it; End marks the back buffer pending
// and sends LCD_X_SHOWBUFFER.
void GUI_MULTIBUF_Begin();
void GUI_MULTIBUF_End();
// From the display's frame-done interrupt: while a buffer is pending, Index becomes the front
// buffer and nothing is pending any more; otherwise nothing happens.
void GUI_MULTIBUF_Confirm(int Index);

// ---- call-outs, provided by the system using the library ------------------------------------

void GUI_X_Config();  // assigns the pool, sets the default font
void LCD_X_Config();  // sets up buffers, display device, sizes and frame-buffer address
void GUI_X_Init();
GUI_TIMER_TIME GUI_X_GetTime();  // milliseconds, or whatever tick the system counts
int LCD_X_DisplayDriver(int LayerIndex, int Cmd, void* pData);  // commands: gui_lcd.h
