# The host build brings the target build up to date as its first step: the simulator carries
# flash.bin, the loader's host build carries app.bin, and the checks of the binaries read both,
# so each of them is always made from the sources as they are, whichever preset was built last.
#
#   target_images      the application image and the flash image (all the simulator needs)
#   target_firmware    the rest of the target build: the test firmware that QEMU runs
#
# Both run the target preset's own build in FW_TARGET_BUILD_DIR, configuring it first if it is
# not, with the host build's compiler launcher. They never run at the same time: one build tree
# takes one build at a time. Ninja sees the images as outputs of target_images and rebuilds what
# carries them only when the target build changed them.

set(target_build_command ${CMAKE_COMMAND}
  -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
  -DBINARY_DIR=${FW_TARGET_BUILD_DIR}
  "-DC_LAUNCHER=${CMAKE_C_COMPILER_LAUNCHER}"
  "-DCXX_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER}")

add_custom_target(target_images
  COMMAND ${target_build_command} -DTARGETS=flash_bin -P ${CMAKE_CURRENT_LIST_DIR}/build_target.cmake
  BYPRODUCTS ${FW_TARGET_BUILD_DIR}/app.bin ${FW_TARGET_BUILD_DIR}/flash.bin
  COMMENT "Target build: app.bin and flash.bin in ${FW_TARGET_BUILD_DIR}"
  USES_TERMINAL
  VERBATIM)

add_custom_target(target_firmware ALL
  COMMAND ${target_build_command} -P ${CMAKE_CURRENT_LIST_DIR}/build_target.cmake
  COMMENT "Target build: the rest of ${FW_TARGET_BUILD_DIR}"
  USES_TERMINAL
  VERBATIM)
add_dependencies(target_firmware target_images)
