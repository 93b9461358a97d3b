// Conversions of the application's pictures into the formats the firmware links in.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace imgconv {

// What makes a conversion fail; the message names the file and the reason.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// 8-bit red, green, blue, alpha per pixel (alpha 255 opaque, not premultiplied),
// rows from the top, no row fill.
struct Image {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> rgba;
};

using Bytes = std::vector<std::uint8_t>;

// Any PNG that libpng can expand to 8-bit RGBA; 16-bit samples are scaled to 8 bits as they
// are (v * 255 / 65535, rounded), with no conversion from linear light.
Image read_png(const std::filesystem::path& file);
// The same, refusing a picture of another size from its header alone, before decoding.
Image read_png(const std::filesystem::path& file, std::uint32_t width, std::uint32_t height);
// Its size alone, from the header, with no pixels.
Image read_png_size(const std::filesystem::path& file);

// Both write a new file beside `file` and rename it into place: a failed write leaves what was
// there, and a path that exists as anything but a regular file is refused.
void write_png(const std::filesystem::path& file, const Image& image);
void write_file(const std::filesystem::path& file, const Bytes& bytes);

// Throws unless the picture in file has the given size.
void check_size(const std::filesystem::path& file, const Image& image, std::uint32_t width,
                std::uint32_t height);

// One little-endian word per pixel: red, green, blue, 255 - alpha in memory order, with
// every fully transparent pixel as 0xFF000000 so the drawing method skips it whatever its
// colour. Rows from the top, no header.
Bytes pixel_words(const Image& image);

// Throws unless a picture of this size fits a BMP file: its row, its pixel array and the whole
// file must each hold no more bytes than the format's 32-bit fields can count.
void check_bmp_size(const std::filesystem::path& file, std::uint32_t width, std::uint32_t height);

// A complete 24-bit uncompressed BMP file: bottom row first, blue, green, red, rows filled
// to a multiple of 4 bytes. Alpha is dropped. Throws, before it allocates, for a picture that
// does not fit a BMP file.
Bytes bmp_file(const Image& image);

inline constexpr std::uint32_t kBmpHeaderSize = 54;
inline constexpr std::uint32_t kBmpPixelsPerMetre = 3780;

// Where each picture goes on the contact sheet, from the pictures' sizes alone, and the sheet's
// size. Throws when the sheet would have more than 2^26 pixels.
struct SheetLayout {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> origins;  // x, y of each picture
};

SheetLayout sheet_layout(const std::vector<Image>& pictures);

// Every picture on a checkerboard, left to right in rows, so that transparency shows.
struct ContactSheet {
    Image sheet;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> origins;  // x, y of each picture
};

ContactSheet contact_sheet(const std::vector<Image>& pictures);

}  // namespace imgconv
