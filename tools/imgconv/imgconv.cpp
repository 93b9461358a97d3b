/*
 * Converts decoded RGBA pictures into the firmware's pixel words and 24-bit BMP files, and places
 * pictures on a checkerboard contact sheet. bmp_sizes works out a BMP's stride, pixel array and
 * file size in 64 bits and names the first that overflows a 32-bit field. Both check_bmp_size and
 * bmp_file use it, so a bad size is refused before any allocation. contact_sheet takes its
 * positions from sheet_layout, which also refuses a sheet that would be too large, and then blends
 * each picture over checker squares.
 */
#include "imgconv/imgconv.h"

#include <algorithm>
#include <limits>

namespace imgconv {

namespace {

// Pictures wrap to a new row when the next one, with its gap, would pass this width; a row's first
// picture never wraps, so a wider one sits alone and widens the sheet.
constexpr std::uint64_t kSheetWidth = 1640;
constexpr std::uint64_t kSheetGap = 10;
// A sheet is for looking at the panel's pictures: 2^26 pixels (256 MiB as RGBA) hold many
// screens of them, and a picture past that is refused before it is decoded.
constexpr std::uint64_t kSheetMaxPixels = std::uint64_t{1} << 26;
constexpr std::uint32_t kCheckerSquare = 8;
constexpr std::uint8_t kCheckerLight = 0xE8;
constexpr std::uint8_t kCheckerDark = 0xB0;
constexpr std::uint8_t kSheetBackground = 0x30;

// Little-endian, low byte first, as the BMP header wants; bits above 16 are dropped, which put_u32
// relies on by passing each half separately.
void put_u16(Bytes& out, std::size_t at, std::uint32_t value)
{
    out[at] = static_cast<std::uint8_t>(value);
    out[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void put_u32(Bytes& out, std::size_t at, std::uint32_t value)
{
    put_u16(out, at, value & 0xFFFFu);
    put_u16(out, at + 2, value >> 16);
}

std::uint8_t blend(std::uint8_t colour, std::uint8_t under, std::uint8_t alpha)
{
    // Rounds to nearest: colour 255 over the dark square 176 at alpha 128 gives (32640 + 22352 +
    // 127) / 255 = 216; the largest sum, 65152, fits an int.
    return static_cast<std::uint8_t>((colour * alpha + under * (255 - alpha) + 127) / 255);
}

// A BMP file's sizes, in 64 bits: a row's stride from a 32-bit width cannot wrap, and once the
// stride fits 32 bits, neither can the pixel array nor the file.
struct BmpSizes {
    std::uint64_t stride = 0;
    std::uint64_t pixel_bytes = 0;
    std::uint64_t file_bytes = 0;
    std::string misfit;  // which size the format's 32-bit fields cannot hold, or empty
};

BmpSizes bmp_sizes(std::uint32_t width, std::uint32_t height)
{
    constexpr std::uint64_t kField = std::numeric_limits<std::uint32_t>::max();
    BmpSizes sizes;
    // Each pixel takes 3 bytes and a row is filled to a multiple of 4: width 5 gives 15, rounded
    // up to 16.
    sizes.stride = (std::uint64_t{width} * 3 + 3) & ~std::uint64_t{3};
    const std::string size = "size " + std::to_string(width) + " x " + std::to_string(height);
    const auto misfit = [&](const char* what, std::uint64_t bytes) {
        sizes.misfit = size + " does not fit a BMP file: " + what + " would take " +
                       std::to_string(bytes) + " bytes, more than its 32-bit fields hold";
        return sizes;
    };
    if (sizes.stride > kField) {
        return misfit("a row", sizes.stride);
    }
    // Cannot wrap: a stride within 32 bits times a 32-bit height stays under 2^64.
    sizes.pixel_bytes = sizes.stride * height;
    if (sizes.pixel_bytes > kField) {
        return misfit("the pixel array", sizes.pixel_bytes);
    }
    sizes.file_bytes = kBmpHeaderSize + sizes.pixel_bytes;
    if (sizes.file_bytes > kField) {
        return misfit("the file", sizes.file_bytes);
    }
    return sizes;
}

}  // namespace

void check_size(const std::filesystem::path& file, const Image& image, std::uint32_t width,
                std::uint32_t height)
{
    if (image.width != width || image.height != height) {
        throw Error(file.string() + ": size " + std::to_string(image.width) + " x " +
                    std::to_string(image.height) + ", expected " + std::to_string(width) +
                    " x " + std::to_string(height));
    }
}

Bytes pixel_words(const Image& image)
{
    // Zero-filled, so a transparent pixel's colour bytes stay 0 and its word becomes 0xFF000000.
    Bytes out(image.rgba.size());
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        const std::uint8_t alpha = image.rgba[i + 3];
        if (alpha == 0) {
            out[i + 3] = 0xFF;
        } else {
            std::copy_n(&image.rgba[i], 3, &out[i]);
            // Alpha is stored inverted: opaque 255 becomes 0, alpha 200 becomes 55.
            out[i + 3] = static_cast<std::uint8_t>(255 - alpha);
        }
    }
    return out;
}

void check_bmp_size(const std::filesystem::path& file, std::uint32_t width, std::uint32_t height)
{
    const std::string misfit = bmp_sizes(width, height).misfit;
    if (!misfit.empty()) {
        throw Error(file.string() + ": " + misfit);
    }
}

Bytes bmp_file(const Image& image)
{
    const BmpSizes sizes = bmp_sizes(image.width, image.height);
    if (!sizes.misfit.empty()) {
        throw Error(sizes.misfit);
    }
    const auto stride = static_cast<std::size_t>(sizes.stride);
    // Starting from zeros leaves the row fill and each header field not written below at 0, among
    // them the compression field, where 0 means uncompressed.
    Bytes out(static_cast<std::size_t>(sizes.file_bytes), 0);

    out[0] = 'B';
    out[1] = 'M';
    put_u32(out, 2, static_cast<std::uint32_t>(sizes.file_bytes));
    put_u32(out, 10, kBmpHeaderSize);
    put_u32(out, 14, 40);
    put_u32(out, 18, image.width);
    put_u32(out, 22, image.height);
    put_u16(out, 26, 1);
    put_u16(out, 28, 24);
    put_u32(out, 34, static_cast<std::uint32_t>(sizes.pixel_bytes));
    put_u32(out, 38, kBmpPixelsPerMetre);
    put_u32(out, 42, kBmpPixelsPerMetre);

    for (std::uint32_t row = 0; row < image.height; ++row) {
        // Output row 0 takes the picture's last row, since a positive height in the header means
        // bottom row first.
        const std::uint8_t* src = &image.rgba[std::size_t{image.height - 1 - row} * image.width * 4];
        std::uint8_t* dst = &out[kBmpHeaderSize + std::size_t{row} * stride];
        for (std::uint32_t x = 0; x < image.width; ++x, src += 4, dst += 3) {
            // BMP keeps blue, green, red; alpha is skipped by stepping the source 4 bytes and the
            // destination 3.
            dst[0] = src[2];
            dst[1] = src[1];
            dst[2] = src[0];
        }
    }
    return out;
}

SheetLayout sheet_layout(const std::vector<Image>& pictures)
{
    SheetLayout layout;
    std::uint64_t x = kSheetGap;
    std::uint64_t y = kSheetGap;
    std::uint64_t row_height = 0;
    std::uint64_t width = 0;
    for (const Image& picture : pictures) {
        // Two pictures 1000 wide: the first goes at x 10 and x becomes 1020; 1020 + 1000 + 10
        // passes 1640, so the second starts a new row.
        if (x > kSheetGap && x + picture.width + kSheetGap > kSheetWidth) {
            x = kSheetGap;
            y += row_height + kSheetGap;
            row_height = 0;
        }
        // Within the sheet, which the check below keeps within 32 bits.
        layout.origins.emplace_back(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y));
        x += picture.width + kSheetGap;
        // x already includes the trailing gap, so the width keeps a right margin.
        width = std::max(width, x);
        row_height = std::max<std::uint64_t>(row_height, picture.height);
    }
    // With no pictures, width stays 0 and height is 20; the check below skips a zero width, which
    // also keeps it from dividing by zero.
    const std::uint64_t height = y + row_height + kSheetGap;
    // Neither side can pass 2^26 before the product does, so both stay within 32 bits.
    if (width != 0 && height > kSheetMaxPixels / width) {
        throw Error("the contact sheet would be " + std::to_string(width) + " x " +
                    std::to_string(height) + ", more than the " + std::to_string(kSheetMaxPixels) +
                    " pixels a sheet may have");
    }
    layout.width = static_cast<std::uint32_t>(width);
    layout.height = static_cast<std::uint32_t>(height);
    return layout;
}

ContactSheet contact_sheet(const std::vector<Image>& pictures)
{
    const SheetLayout layout = sheet_layout(pictures);
    ContactSheet result{Image{layout.width, layout.height, {}}, layout.origins};
    Image& sheet = result.sheet;
    sheet.rgba.assign(std::size_t{sheet.width} * sheet.height * 4, kSheetBackground);
    // Every sheet pixel is opaque; the blending below writes only colour, never alpha.
    for (std::size_t i = 3; i < sheet.rgba.size(); i += 4) {
        sheet.rgba[i] = 0xFF;
    }

    for (std::size_t n = 0; n < pictures.size(); ++n) {
        const Image& picture = pictures[n];
        const auto [ox, oy] = result.origins[n];
        for (std::uint32_t py = 0; py < picture.height; ++py) {
            for (std::uint32_t px = 0; px < picture.width; ++px) {
                const std::uint8_t* src = &picture.rgba[(std::size_t{py} * picture.width + px) * 4];
                std::uint8_t* dst = &sheet.rgba[(std::size_t{oy + py} * sheet.width + ox + px) * 4];
                // Squares count from each picture's own corner: px 9, py 3 gives 1 + 0, odd, so
                // dark.
                const bool light = ((px / kCheckerSquare) + (py / kCheckerSquare)) % 2 == 0;
                const std::uint8_t under = light ? kCheckerLight : kCheckerDark;
                for (int c = 0; c < 3; ++c) {
                    // Alpha 0 leaves the bare checker colour, 255 the picture's own colour.
                    dst[c] = blend(src[c], under, src[3]);
                }
            }
        }
    }
    return result;
}

}  // namespace imgconv
