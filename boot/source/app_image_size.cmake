# Writes app_image_size.h with the size of the application image file.
file(SIZE "${APP_BIN}" bytes)
math(EXPR words_left "${bytes} % 4")
if(NOT words_left EQUAL 0)
  message(FATAL_ERROR "${APP_BIN}: ${bytes} bytes, not a whole number of words")
endif()
file(WRITE "${OUTPUT}.tmp" "// Generated from ${APP_BIN}.\n#pragma once\n#define APP_IMAGE_BYTES ${bytes}u\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
