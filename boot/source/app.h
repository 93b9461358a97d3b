// The application image, byte for byte as linked to run at 0x80000000: byte i is the SDRAM
// byte at 0x80000000 + i. The build carries it in from app.bin and sets APP_IMAGE_BYTES (in the
// generated app_image_size.h) to its size.
#pragma once

#include "source/app_image_size.h"

extern "C" const unsigned char VEDUZuravERADO_zir[APP_IMAGE_BYTES];
extern "C" const unsigned int VEDUZuravERADO_zir_len;  // declared only: nothing reads it
