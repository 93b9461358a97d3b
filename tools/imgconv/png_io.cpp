#include "imgconv/imgconv.h"

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <exception>
#include <limits>
#include <memory>
#include <optional>

#include <png.h>
#include <sys/stat.h>

#include "replace_file/replace_file.h"

namespace imgconv {

namespace {

// Deflate packs at most 1032 bytes into one: a file cannot hold pixel data that decompresses to
// more than that many times its own size.
constexpr std::uint64_t kMaxDeflateRatio = 1032;

// a * b, or the largest value when the product does not fit: a size beyond any bound.
std::uint64_t saturating_product(std::uint64_t a, std::uint64_t b)
{
    std::uint64_t product = 0;
    return __builtin_mul_overflow(a, b, &product) ? std::numeric_limits<std::uint64_t>::max()
                                                  : product;
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// libpng's read state. Its errors long-jump back into the two functions below, which therefore
// hold no object with a destructor.
struct Decoder {
    png_structp png = nullptr;
    png_infop info = nullptr;
    char message[160] = "";

    Decoder()
    {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, on_error, on_warning);
        if (png != nullptr) {
            info = png_create_info_struct(png);
        }
    }
    ~Decoder() { png_destroy_read_struct(&png, &info, nullptr); }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    static void on_error(png_structp png, png_const_charp text)
    {
        auto* decoder = static_cast<Decoder*>(png_get_error_ptr(png));
        std::snprintf(decoder->message, sizeof decoder->message, "%s", text);
        png_longjmp(png, 1);
    }
    static void on_warning(png_structp, png_const_charp) {}
};

// Reads the header and sets libpng up to deliver 8-bit RGBA rows. 16-bit samples are scaled
// straight to 8 bits: the pictures hold the values the panel shows, not linear light.
// `data_bytes` is the least the pixel data the header names decompresses to (its bits without
// the filter bytes, which interlacing only adds to).
bool read_header(Decoder& d, std::FILE* file, std::uint32_t& width, std::uint32_t& height,
                 std::uint64_t& data_bytes)
{
    if (setjmp(png_jmpbuf(d.png))) {
        return false;
    }
    png_init_io(d.png, file);
    png_read_info(d.png, d.info);
    const std::uint64_t row_bits = std::uint64_t{png_get_image_width(d.png, d.info)} *
                                   png_get_channels(d.png, d.info) *
                                   png_get_bit_depth(d.png, d.info);
    data_bytes = saturating_product((row_bits + 7) / 8, png_get_image_height(d.png, d.info));
    const png_byte colour = png_get_color_type(d.png, d.info);
    const bool transparency = png_get_valid(d.png, d.info, PNG_INFO_tRNS) != 0;
    if (colour == PNG_COLOR_TYPE_PALETTE) {
        png_set_palette_to_rgb(d.png);
    }
    if (colour == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(d.png, d.info) < 8) {
        png_set_expand_gray_1_2_4_to_8(d.png);
    }
    if (transparency) {
        png_set_tRNS_to_alpha(d.png);
    }
    if (png_get_bit_depth(d.png, d.info) == 16) {
        png_set_scale_16(d.png);
    }
    if ((colour & PNG_COLOR_MASK_COLOR) == 0) {
        png_set_gray_to_rgb(d.png);
    }
    if ((colour & PNG_COLOR_MASK_ALPHA) == 0 && !transparency) {
        png_set_add_alpha(d.png, 0xFF, PNG_FILLER_AFTER);
    }
    png_set_interlace_handling(d.png);
    png_read_update_info(d.png, d.info);
    width = png_get_image_width(d.png, d.info);
    height = png_get_image_height(d.png, d.info);
    return true;
}

bool read_rows(Decoder& d, png_bytepp rows)
{
    if (setjmp(png_jmpbuf(d.png))) {
        return false;
    }
    png_read_image(d.png, rows);
    png_read_end(d.png, nullptr);
    return true;
}

struct Size {
    std::uint32_t width;
    std::uint32_t height;
};

enum class Pixels : bool { skipped, decoded };

Image read(const std::filesystem::path& file, std::optional<Size> expected, Pixels pixels)
{
    const std::unique_ptr<std::FILE, FileCloser> f(std::fopen(file.c_str(), "rb"));
    if (!f) {
        throw Error(file.string() + ": cannot read: " + std::strerror(errno));
    }
    // Only a regular file has a size that bounds what its header may ask for.
    struct stat status {};
    if (::fstat(::fileno(f.get()), &status) != 0 || !S_ISREG(status.st_mode)) {
        throw Error(file.string() + ": cannot read: not a regular file");
    }
    Decoder decoder;
    if (decoder.info == nullptr) {
        throw Error(file.string() + ": cannot read: out of memory");
    }
    Image image;
    std::uint64_t data_bytes = 0;
    if (!read_header(decoder, f.get(), image.width, image.height, data_bytes)) {
        throw Error(file.string() + ": not a PNG that converts to RGBA: " + decoder.message);
    }
    // The header alone decides whether the picture is worth decoding.
    if (expected) {
        check_size(file, image, expected->width, expected->height);
    }
    const auto file_bytes = static_cast<std::uint64_t>(status.st_size);
    if (data_bytes > saturating_product(file_bytes, kMaxDeflateRatio)) {
        throw Error(file.string() + ": its header names a picture of " +
                    std::to_string(image.width) + " x " + std::to_string(image.height) +
                    ", more than its " + std::to_string(file_bytes) + " bytes can hold");
    }
    if (pixels == Pixels::skipped) {
        return image;
    }
    std::vector<png_bytep> rows;
    try {
        image.rgba.resize(saturating_product(std::uint64_t{image.width} * image.height, 4));
        rows.resize(image.height);
    } catch (const std::exception&) {  // no memory for it, or more than a vector can hold
        throw Error(file.string() + ": size " + std::to_string(image.width) + " x " +
                    std::to_string(image.height) + " is too large to convert");
    }
    for (std::uint32_t y = 0; y < image.height; ++y) {
        rows[y] = &image.rgba[std::size_t{y} * image.width * 4];
    }
    if (!read_rows(decoder, rows.data())) {
        throw Error(file.string() + ": not a PNG that converts to RGBA: " + decoder.message);
    }
    return image;
}

void write(const std::filesystem::path& file, const std::function<std::string(std::FILE*)>& content)
{
    const std::string reason = tools::replace_file(file, content);
    if (!reason.empty()) {
        throw Error(file.string() + ": cannot write: " + reason);
    }
}

}  // namespace

Image read_png(const std::filesystem::path& file)
{
    return read(file, std::nullopt, Pixels::decoded);
}

Image read_png(const std::filesystem::path& file, std::uint32_t width, std::uint32_t height)
{
    return read(file, Size{width, height}, Pixels::decoded);
}

Image read_png_size(const std::filesystem::path& file)
{
    return read(file, std::nullopt, Pixels::skipped);
}

void write_png(const std::filesystem::path& file, const Image& image)
{
    write(file, [&](std::FILE* out) -> std::string {
        png_image png{};
        png.version = PNG_IMAGE_VERSION;
        png.width = image.width;
        png.height = image.height;
        png.format = PNG_FORMAT_RGBA;
        if (png_image_write_to_stdio(&png, out, 0, image.rgba.data(), 0, nullptr) != 0) {
            return {};
        }
        // A failed write says more (a full disk) than libpng's own message.
        return std::ferror(out) != 0 ? std::strerror(errno) : png.message;
    });
}

void write_file(const std::filesystem::path& file, const Bytes& bytes)
{
    write(file, [&](std::FILE* out) -> std::string {
        if (std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size()) {
            return {};
        }
        return std::strerror(errno);
    });
}

}  // namespace imgconv
