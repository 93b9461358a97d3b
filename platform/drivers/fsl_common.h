// Results shared by the drivers: a status is a signed 32-bit value, 0 for success; each driver
// has a group of 100 codes of its own.
#pragma once

#include <cstdint>

typedef std::int32_t status_t;

constexpr status_t MAKE_STATUS(std::int32_t group, std::int32_t code) { return group * 100 + code; }

enum _status_groups {
  kStatusGroup_Generic = 0,
  kStatusGroup_SEMC = 100,
};

enum _generic_status {
  kStatus_Success = MAKE_STATUS(kStatusGroup_Generic, 0),
  kStatus_InvalidArgument = MAKE_STATUS(kStatusGroup_Generic, 4),
};
