// The i.MX RT1052 as firmware sees it: every register block used, the interrupt numbers and
// the Cortex-M7 core support.
#pragma once

#include "ccm.h"
#include "ccm_analog.h"
#include "cm7.h"
#include "dcdc.h"
#include "flexio.h"
#include "gpio.h"
#include "iomuxc.h"
#include "iomuxc_gpr.h"
#include "irq.h"
#include "lcdif.h"
#include "rtwdog.h"
#include "semc.h"
#include "system.h"
#include "tmr.h"
#include "wdog.h"
