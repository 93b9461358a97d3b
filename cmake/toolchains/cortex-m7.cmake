# Cortex-M7 with the single-precision FPv5 unit, hard-float calling convention.
include(${CMAKE_CURRENT_LIST_DIR}/arm-none-eabi.cmake)

set(FW_CPU_FLAGS "-mcpu=cortex-m7 -mthumb -mfpu=fpv5-sp-d16 -mfloat-abi=hard")
set(CMAKE_C_FLAGS_INIT "${FW_CPU_FLAGS}")
set(CMAKE_CXX_FLAGS_INIT "${FW_CPU_FLAGS}")
set(CMAKE_ASM_FLAGS_INIT "${FW_CPU_FLAGS}")
set(CMAKE_EXE_LINKER_FLAGS_INIT "${FW_CPU_FLAGS}")
