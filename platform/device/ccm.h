// Clock controller module (CCM): root selectors and dividers, their handshake status, the
// clock outputs and the clock gates. Every divider field n divides by n + 1.
#pragma once

#include <cstddef>

#include "device/fields/ccm.h"
#include "hw/reg.h"

struct CCM_Type {
  reg32 CCR;  // 0x00
  reg32 RESERVED0[1];
  reg32 CSR;  // 0x08
  reg32 CCSR;
  reg32 CACRR;  // 0x10
  reg32 CBCDR;
  reg32 CBCMR;
  reg32 CSCMR1;
  reg32 CSCMR2;  // 0x20
  reg32 CSCDR1;
  reg32 CS1CDR;
  reg32 CS2CDR;
  reg32 CDCDR;  // 0x30
  reg32 RESERVED1[1];
  reg32 CSCDR2;  // 0x38
  reg32 CSCDR3;
  reg32 RESERVED2[2];
  reg32 CDHIPR;  // 0x48
  reg32 RESERVED3[2];
  reg32 CLPCR;  // 0x54
  reg32 CISR;
  reg32 CIMR;
  reg32 CCOSR;  // 0x60
  reg32 CGPR;
  reg32 CCGR[7];  // 0x68: CCGR0..CCGR6
  reg32 RESERVED4[1];
  reg32 CMEOR;  // 0x88
};

#define CCM (reinterpret_cast<CCM_Type*>(CCM_BASE))

static_assert(offsetof(CCM_Type, CSR) == 0x08 && offsetof(CCM_Type, CBCDR) == 0x14);
static_assert(offsetof(CCM_Type, CSCDR2) == 0x38 && offsetof(CCM_Type, CDHIPR) == 0x48);
static_assert(offsetof(CCM_Type, CLPCR) == 0x54 && offsetof(CCM_Type, CCOSR) == 0x60);
static_assert(offsetof(CCM_Type, CCGR) == 0x68 && offsetof(CCM_Type, CMEOR) == 0x88);
