#include "imgconv/imgconv.h"

#include <algorithm>

namespace imgconv {

namespace {

constexpr std::uint32_t kSheetWidth = 1640;
constexpr std::uint32_t kSheetGap = 10;
constexpr std::uint32_t kCheckerSquare = 8;
constexpr std::uint8_t kCheckerLight = 0xE8;
constexpr std::uint8_t kCheckerDark = 0xB0;
constexpr std::uint8_t kSheetBackground = 0x30;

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
    return static_cast<std::uint8_t>((colour * alpha + under * (255 - alpha) + 127) / 255);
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
    Bytes out(image.rgba.size());
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        const std::uint8_t alpha = image.rgba[i + 3];
        if (alpha == 0) {
            out[i + 3] = 0xFF;
        } else {
            std::copy_n(&image.rgba[i], 3, &out[i]);
            out[i + 3] = static_cast<std::uint8_t>(255 - alpha);
        }
    }
    return out;
}

Bytes bmp_file(const Image& image)
{
    const std::uint32_t stride = (image.width * 3 + 3) & ~3u;
    const std::uint32_t pixel_bytes = stride * image.height;
    Bytes out(kBmpHeaderSize + pixel_bytes, 0);

    out[0] = 'B';
    out[1] = 'M';
    put_u32(out, 2, kBmpHeaderSize + pixel_bytes);
    put_u32(out, 10, kBmpHeaderSize);
    put_u32(out, 14, 40);
    put_u32(out, 18, image.width);
    put_u32(out, 22, image.height);
    put_u16(out, 26, 1);
    put_u16(out, 28, 24);
    put_u32(out, 34, pixel_bytes);
    put_u32(out, 38, kBmpPixelsPerMetre);
    put_u32(out, 42, kBmpPixelsPerMetre);

    for (std::uint32_t row = 0; row < image.height; ++row) {
        const std::uint8_t* src = &image.rgba[std::size_t{image.height - 1 - row} * image.width * 4];
        std::uint8_t* dst = &out[kBmpHeaderSize + std::size_t{row} * stride];
        for (std::uint32_t x = 0; x < image.width; ++x, src += 4, dst += 3) {
            dst[0] = src[2];
            dst[1] = src[1];
            dst[2] = src[0];
        }
    }
    return out;
}

ContactSheet contact_sheet(const std::vector<Image>& pictures)
{
    ContactSheet result;
    std::uint32_t x = kSheetGap;
    std::uint32_t y = kSheetGap;
    std::uint32_t row_height = 0;
    std::uint32_t width = 0;
    for (const Image& picture : pictures) {
        if (x > kSheetGap && x + picture.width + kSheetGap > kSheetWidth) {
            x = kSheetGap;
            y += row_height + kSheetGap;
            row_height = 0;
        }
        result.origins.emplace_back(x, y);
        x += picture.width + kSheetGap;
        width = std::max(width, x);
        row_height = std::max(row_height, picture.height);
    }

    Image& sheet = result.sheet;
    sheet.width = width;
    sheet.height = y + row_height + kSheetGap;
    sheet.rgba.assign(std::size_t{sheet.width} * sheet.height * 4, kSheetBackground);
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
                const bool light = ((px / kCheckerSquare) + (py / kCheckerSquare)) % 2 == 0;
                const std::uint8_t under = light ? kCheckerLight : kCheckerDark;
                for (int c = 0; c < 3; ++c) {
                    dst[c] = blend(src[c], under, src[3]);
                }
            }
        }
    }
    return result;
}

}  // namespace imgconv
