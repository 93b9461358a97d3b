// The display side of the graphics library: the device chain, the 32-bit linear frame-buffer
// driver, the identity colour conversion, and the commands the driver sends to the system's
// LCD_X_DisplayDriver.
#pragma once

#include <cstdint>

// ---- commands to LCD_X_DisplayDriver, with their pData ---------------------------------------

inline constexpr int LCD_X_INITCONTROLLER = 1;  // none; a non-zero answer ends GUI_Init
inline constexpr int LCD_X_SETVRAMADDR = 2;     // LCD_X_SETVRAMADDR_INFO
inline constexpr int LCD_X_ON = 5;              // none
inline constexpr int LCD_X_SETSIZE = 7;         // LCD_X_SETSIZE_INFO
inline constexpr int LCD_X_SHOWBUFFER = 14;     // LCD_X_SHOWBUFFER_INFO

struct LCD_X_SETSIZE_INFO {
  int xSize;
  int ySize;
};

struct LCD_X_SETVRAMADDR_INFO {
  void* pVRAM;
};

struct LCD_X_SHOWBUFFER_INFO {
  int Index;
};

// ---- devices --------------------------------------------------------------------------------

struct GUI_DEVICE;
struct GUI_DEVICE_API;
struct LCD_API_COLOR_CONV;

// 32 bits a pixel, rows packed from the top, buffer i at the frame-buffer address plus i times
// the virtual size in bytes.
extern const GUI_DEVICE_API GUIDRV_Lin32Api;
inline constexpr const GUI_DEVICE_API* GUIDRV_LIN_32 = &GUIDRV_Lin32Api;

// Colour value and pixel word are the same 0xAARRGGBB (index mask 0xFFFFFFFF); the one
// conversion the library has.
extern const LCD_API_COLOR_CONV GUICC_8888Api;
inline constexpr const LCD_API_COLOR_CONV* GUICC_8888 = &GUICC_8888Api;

// A device for the layer (only layer 0 exists) with the conversion GUICC_8888, from the pool;
// nullptr when it has no room.
GUI_DEVICE* GUI_DEVICE_CreateAndLink(const GUI_DEVICE_API* pDeviceAPI,
                                     const LCD_API_COLOR_CONV* pColorConvAPI, std::uint16_t Flags,
                                     int LayerIndex);

// Sizes and frame-buffer address of the layer's device; 0 on success. The first size call
// takes the driver's state from the pool. LCD_SetSizeEx sends LCD_X_SETSIZE and
// LCD_SetVRAMAddrEx sends LCD_X_SETVRAMADDR.
int LCD_SetSizeEx(int LayerIndex, int xSize, int ySize);
int LCD_SetVSizeEx(int LayerIndex, int xSize, int ySize);
int LCD_SetVRAMAddrEx(int LayerIndex, void* pVRAM);
