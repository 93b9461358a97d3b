// The i.MX RT1052 as firmware sees it: every register block used, the interrupt numbers and
// the Cortex-M7 core support.
#pragma once

#include "core/cm7.h"
#include "device/ccm.h"
#include "device/ccm_analog.h"
#include "device/dcdc.h"
#include "device/flexio.h"
#include "device/gpio.h"
#include "device/iomuxc.h"
#include "device/iomuxc_gpr.h"
#include "device/irq.h"
#include "device/lcdif.h"
#include "device/rtwdog.h"
#include "device/semc.h"
#include "device/system.h"
#include "device/tmr.h"
#include "device/wdog.h"
