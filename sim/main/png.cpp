/*
 * Turns the panel's pixels into PNG files and ties them to the run. record_panel registers
 * callbacks on the panel's frame switch and screenshots at the run's moments, each writing through
 * write_png. A failed write prints its error and stops the run as incomplete.
 */
#include "main/png.h"

#include <libpng16/png.h>  // libpng's header, by its versioned path: "png.h" is this module's

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "main/printable.h"
#include "replace_file/replace_file.h"

namespace sim {

namespace {

void write_or_stop(Run& run, const std::string& path, const LcdPanel::Pixels& pixels) {
  std::string error;
  if (write_png(path, pixels, error)) return;
  std::fprintf(stderr, "rt1052-sim: %s\n", error.c_str());
  run.stop(kExitIncomplete, "a picture could not be written");
}

}  // namespace

bool write_png(const std::string& path, const LcdPanel::Pixels& pixels, std::string& error) {
  std::vector<unsigned char> rgb;
  rgb.reserve(pixels.size() * 3);
  // Each pixel holds red in bits 16–23, green in bits 8–15 and blue in bits 0–7; its top byte is
  // dropped.
  for (const std::uint32_t pixel : pixels) {
    rgb.push_back(static_cast<unsigned char>(pixel >> 16));
    rgb.push_back(static_cast<unsigned char>(pixel >> 8));
    rgb.push_back(static_cast<unsigned char>(pixel));
  }
  // The simplified API reports libpng's errors in the record instead of a long jump.
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = LcdPanel::kWidth;
  png.height = LcdPanel::kHeight;
  png.format = PNG_FORMAT_RGB;
  png.flags = PNG_IMAGE_FLAG_FAST;  // a run may write hundreds of frames
  const std::string reason = tools::replace_file(path, [&](std::FILE* out) -> std::string {
    // libpng reads kWidth × kHeight packed RGB rows (stride 0) from rgb, so pixels must hold one
    // entry per panel pixel; the call returns nonzero on success.
    if (png_image_write_to_stdio(&png, out, 0, rgb.data(), 0, nullptr) != 0) return {};
    // A failed write says more (a full disk) than libpng's own message.
    return std::ferror(out) != 0 ? std::strerror(errno) : png.message;
  });
  if (reason.empty()) return true;
  error = "cannot write " + printable(path) + ": " + reason;
  return false;
}

std::string frame_file_name(std::uint64_t number, Cycles time) {
  char name[64];
  // The time is in milliseconds: a scan that ended kCoreClockHz/2 cycles in shows 500.000ms. Frame
  // numbers past 9999 widen the field.
  std::snprintf(name, sizeof name, "frame-%04llu-%.3fms.png", static_cast<unsigned long long>(number),
                static_cast<double>(time) * 1000.0 / static_cast<double>(kCoreClockHz));
  return name;
}

bool record_panel(Run& run, LcdPanel& panel, const Options& options, std::string& error) {
  if (!options.frames_dir.empty()) {
    const std::filesystem::path dir = options.frames_dir;
    std::error_code failure;
    std::filesystem::create_directories(dir, failure);
    if (failure) {
      error = "--frames: cannot make " + printable(options.frames_dir) + ": " + failure.message();
      return false;
    }
    // dir is copied because the callback outlives this function; run and panel must outlive the
    // panel's callbacks.
    panel.on_switch([&run, dir](const LcdPanel::Frame& frame) {
      write_or_stop(run, (dir / frame_file_name(frame.number, frame.time)).string(), frame.pixels);
    });
  }
  panel.on_switch([&run](const LcdPanel::Frame& frame) { run.frame_shown(frame.number); });
  for (const Screenshot& shot : options.screenshots) {
    run.at(shot.when, "screenshot " + shot.file,
           [&run, &panel, file = shot.file] { write_or_stop(run, file, panel.pixels()); });
  }
  return true;
}

}  // namespace sim
