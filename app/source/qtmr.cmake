# The quad-timer driver the application keeps with its sources, as a library of its own.
include_guard(GLOBAL)
fw_library(app_qtmr
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/fsl_qtmr.cpp
  INCLUDES ${CMAKE_CURRENT_LIST_DIR}/..
  DEPENDS fw_drivers)
