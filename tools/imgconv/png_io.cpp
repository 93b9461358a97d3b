#include "imgconv.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>

#include <png.h>

namespace imgconv {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

Image read_png(const std::filesystem::path& file)
{
    const std::unique_ptr<std::FILE, FileCloser> f(std::fopen(file.c_str(), "rb"));
    if (!f) {
        throw Error(file.string() + ": cannot read: " + std::strerror(errno));
    }

    // The simplified API reports libpng's errors in the record instead of a long jump.
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_stdio(&png, f.get()) == 0) {
        throw Error(file.string() + ": not a PNG that converts to RGBA: " + png.message);
    }
    png.format = PNG_FORMAT_RGBA;

    Image image;
    image.width = png.width;
    image.height = png.height;
    image.rgba.resize(PNG_IMAGE_SIZE(png));
    if (png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr) == 0) {
        throw Error(file.string() + ": not a PNG that converts to RGBA: " + png.message);
    }
    return image;
}

void write_png(const std::filesystem::path& file, const Image& image)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = image.width;
    png.height = image.height;
    png.format = PNG_FORMAT_RGBA;
    if (png_image_write_to_file(&png, file.c_str(), 0, image.rgba.data(), 0, nullptr) == 0) {
        throw Error(file.string() + ": cannot write: " + png.message);
    }
}

void write_file(const std::filesystem::path& file, const Bytes& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        throw Error(file.string() + ": cannot write");
    }
}

}  // namespace imgconv
