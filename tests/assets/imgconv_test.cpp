// imgconv: pixel words, the BMP file, the contact sheet and the command line's failures.
// Fixture PNGs are written here with libpng into a fresh directory per test.

#include "imgconv/imgconv.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>

#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using imgconv::Bytes;

// Little-endian, as both BMP fields and pixel words are stored: bytes 01 02 03 04 read as
// 0x04030201.
std::uint32_t u32_at(const Bytes& bytes, std::size_t at)
{
    return std::uint32_t{bytes[at]} | std::uint32_t{bytes[at + 1]} << 8 | std::uint32_t{bytes[at + 2]} << 16 |
           std::uint32_t{bytes[at + 3]} << 24;
}

// The index-th 4-byte pixel word; word 2 starts at byte 8.
std::uint32_t word_at(const Bytes& bytes, std::size_t index)
{
    return u32_at(bytes, index * 4);
}

// 16-bit samples in the machine's order, as libpng's simplified API takes them.
Bytes samples16(std::initializer_list<std::uint16_t> samples)
{
    Bytes bytes(samples.size() * 2);
    // Copies the samples' bytes as they lie in memory, so the host's byte order is kept.
    std::memcpy(bytes.data(), std::data(samples), bytes.size());
    return bytes;
}

// Little-endian 16-bit field, widened so it compares against unsigned expectations.
std::uint32_t u16_at(const Bytes& bytes, std::size_t at)
{
    return std::uint32_t{bytes[at]} | std::uint32_t{bytes[at + 1]} << 8;
}

Bytes read_bytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened gives an empty buffer, because the iterator is at its end
    // straight away.
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Each test gets its own scratch folder; fixtures and outputs are written inside it.
class ImgconvTest : public testing::Test {
protected:
    // format is a libpng PNG_FORMAT_*; pixels holds its channels, rows from the top.
    fs::path write_fixture(const std::string& name, std::uint32_t width, std::uint32_t height,
                           const Bytes& pixels, png_uint_32 format = PNG_FORMAT_RGBA) const
    {
        // The fixture is written with libpng's simplified API, independent of imgconv's own
        // reader.
        const fs::path file = dir_ / name;
        png_image png{};
        png.version = PNG_IMAGE_VERSION;
        png.width = width;
        png.height = height;
        png.format = format;
        // Row stride 0 lets libpng derive the stride from width and format; a failed write is
        // recorded but the path is still returned, so the test goes on to fail on reading it.
        EXPECT_NE(png_image_write_to_file(&png, file.c_str(), 0, pixels.data(), 0, nullptr), 0);
        return file;
    }

    // Declared before dir_ so the folder exists when dir_ is initialised from it; reordering these
    // two members would read a folder not yet constructed.
    test_support::ScratchFolder folder_{"imgconv_test"};
    const fs::path dir_ = folder_.path();
};

// One single-pixel conversion case: the fixture's format, that pixel's channels, and the word it
// must become.
struct PixelCase {
    const char* name;
    png_uint_32 format;
    Bytes pixel;  // channels of one pixel in format
    std::uint32_t word;
};

void PrintTo(const PixelCase& c, std::ostream* os) { *os << c.name; }

class PixelWordTest : public ImgconvTest, public testing::WithParamInterface<PixelCase> {};

TEST_P(PixelWordTest, OnePixelConvertsToItsWord)
{
    const PixelCase& c = GetParam();
    // A 1 x 1 fixture converts to exactly one 4-byte word.
    const Bytes words = imgconv::pixel_words(imgconv::read_png(write_fixture("p.png", 1, 1, c.pixel, c.format)));
    ASSERT_EQ(words.size(), 4u);
    EXPECT_EQ(word_at(words, 0), c.word);
}

// A word holds red in its low byte, then green, blue, and 255 minus alpha at the top: white at
// alpha 127 has 255 - 127 = 128, giving 0x80FFFFFF. A fully transparent pixel keeps no colour
// (0xFF000000), and grey is copied into all three colour bytes.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, PixelWordTest,
    testing::Values(PixelCase{"OpaqueBlack", PNG_FORMAT_RGBA, {0, 0, 0, 255}, 0x00000000u},
                    PixelCase{"PureRed", PNG_FORMAT_RGBA, {255, 0, 0, 255}, 0x000000FFu},
                    PixelCase{"PureBlue", PNG_FORMAT_RGBA, {0, 0, 255, 255}, 0x00FF0000u},
                    PixelCase{"WhiteAtAlpha127", PNG_FORMAT_RGBA, {255, 255, 255, 127}, 0x80FFFFFFu},
                    PixelCase{"FullyTransparent", PNG_FORMAT_RGBA, {0x12, 0x34, 0x56, 0}, 0xFF000000u},
                    PixelCase{"GreenWithoutAlpha", PNG_FORMAT_RGB, {0, 255, 0}, 0x0000FF00u},
                    PixelCase{"GreyWithoutAlpha", PNG_FORMAT_GRAY, {0x40}, 0x00404040u},
                    // 16-bit samples scale straight, v * 255 / 65535 rounded: 0x0080 and 0x7FFF
                    // fall just below a half, 0x0081 and 0x8000 just above.
                    PixelCase{"Rgb16HalfWays", PNG_FORMAT_LINEAR_RGB, samples16({0x8000, 0x7FFF, 0x0081}), 0x00017F80u},
                    PixelCase{"Rgb16Ends", PNG_FORMAT_LINEAR_RGB, samples16({0, 0xFFFF, 0x0080}), 0x0000FF00u},
                    PixelCase{"Grey16", PNG_FORMAT_LINEAR_Y, samples16({0x4040}), 0x00404040u},
                    // The simplified writer takes premultiplied 16-bit samples: green equal to
                    // alpha is stored as 0xFFFF.
                    PixelCase{"Rgba16HalfAlpha", PNG_FORMAT_LINEAR_RGB_ALPHA,
                              samples16({0, 0x8000, 0, 0x8000}), 0x7F00FF00u}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(ImgconvTest, PixelWordsRunFromTheTopRowLeftToRight)
{
    constexpr std::uint32_t w = 3;
    constexpr std::uint32_t h = 2;
    Bytes pixels;
    for (std::uint32_t y = 0; y < h; ++y) {
        for (std::uint32_t x = 0; x < w; ++x) {
            // Red holds the column and green the row, so any pixel placed out of order shows in
            // its word.
            pixels.insert(pixels.end(), {std::uint8_t(x), std::uint8_t(y), 0x99, 255});
        }
    }
    const Bytes words = imgconv::pixel_words(imgconv::read_png(write_fixture("p.png", w, h, pixels)));
    ASSERT_EQ(words.size(), w * h * 4);
    for (std::uint32_t i = 0; i < w * h; ++i) {
        // Pixel i is at column i % w and row i / w; for i 4 and w 3 that is x 1, y 1, giving
        // 0x00990101, with a top byte of 0 because alpha is 255.
        EXPECT_EQ(word_at(words, i), (i % w) | (i / w) << 8 | 0x99u << 16) << "pixel " << i;
    }
}

// Every row differs from the others, so a wrong row order cannot pass.
imgconv::Image graded_picture(std::uint32_t width, std::uint32_t height)
{
    // Blue carries the high bits of x in its low half and of y in its high half, so in an 800 x
    // 480 picture every pixel differs from every other; x 300, y 260 gives red 44, green 4, blue
    // 0x11. Alpha 200 is a value the BMP has to drop.
    imgconv::Image image{width, height, {}};
    for (std::uint32_t y = 0; y < height; ++y) {
        for (std::uint32_t x = 0; x < width; ++x) {
            image.rgba.insert(image.rgba.end(),
                              {std::uint8_t(x), std::uint8_t(y), std::uint8_t(x >> 8 | (y >> 8) << 4), 200});
        }
    }
    return image;
}

TEST_F(ImgconvTest, BmpFileOfTheStartUpPictureHasEveryHeaderField)
{
    const Bytes bmp = imgconv::bmp_file(imgconv::read_png(
        write_fixture("splash.png", 800, 480, graded_picture(800, 480).rgba)));
    // 54 header bytes plus 800 * 480 * 3 = 1152000 pixel bytes; a row of 2400 bytes is already a
    // multiple of 4, so no fill is added.
    ASSERT_EQ(bmp.size(), 1152054u);
    EXPECT_EQ(bmp[0], 0x42);
    EXPECT_EQ(bmp[1], 0x4D);
    // Bytes 2 to 13 are the file header: total size, two reserved fields and the offset of the
    // pixels.
    EXPECT_EQ(u32_at(bmp, 2), 1152054u);
    EXPECT_EQ(u16_at(bmp, 6), 0u);
    EXPECT_EQ(u16_at(bmp, 8), 0u);
    EXPECT_EQ(u32_at(bmp, 10), 54u);
    // From byte 14 comes the 40-byte info header: width and a positive height, one plane, 24 bits
    // a pixel, no compression, the pixel array's size, 3780 pixels a metre in each direction and
    // no palette counts.
    EXPECT_EQ(u32_at(bmp, 14), 40u);
    EXPECT_EQ(u32_at(bmp, 18), 800u);
    EXPECT_EQ(u32_at(bmp, 22), 480u);
    EXPECT_EQ(u16_at(bmp, 26), 1u);
    EXPECT_EQ(u16_at(bmp, 28), 24u);
    EXPECT_EQ(u32_at(bmp, 30), 0u);
    EXPECT_EQ(u32_at(bmp, 34), 1152000u);
    EXPECT_EQ(u32_at(bmp, 38), 3780u);
    EXPECT_EQ(u32_at(bmp, 42), 3780u);
    EXPECT_EQ(u32_at(bmp, 46), 0u);
    EXPECT_EQ(u32_at(bmp, 50), 0u);
}

TEST_F(ImgconvTest, BmpRowsRunFromTheBottomRowInBlueGreenRed)
{
    const imgconv::Image picture = graded_picture(800, 480);
    const Bytes bmp = imgconv::bmp_file(imgconv::read_png(write_fixture("splash.png", 800, 480, picture.rgba)));
    ASSERT_EQ(bmp.size(), 54u + 800 * 480 * 3);
    for (std::uint32_t stored = 0; stored < 480; ++stored) {
        // Stored row 0 is the picture's last row, so the file runs bottom-up.
        const std::uint32_t y = 479 - stored;
        for (std::uint32_t x = 0; x < 800; ++x) {
            const std::uint8_t* bgr = &bmp[54 + (stored * 800 + x) * 3];
            const std::uint8_t* rgba = &picture.rgba[(y * 800 + x) * 4];
            ASSERT_TRUE(bgr[0] == rgba[2] && bgr[1] == rgba[1] && bgr[2] == rgba[0])
                << "stored row " << stored << ", x " << x;
        }
    }
}

TEST_F(ImgconvTest, BmpRowsAreFilledToFourBytes)
{
    // Converted in memory, straight from graded_picture, without a PNG in between.
    const Bytes bmp = imgconv::bmp_file(graded_picture(5, 3));
    constexpr std::uint32_t stride = 16;  // 5 pixels of 3 bytes, then one fill byte
    ASSERT_EQ(bmp.size(), 54u + 3 * stride);
    EXPECT_EQ(u32_at(bmp, 2), bmp.size());
    EXPECT_EQ(u32_at(bmp, 34), 3 * stride);
    for (std::uint32_t row = 0; row < 3; ++row) {
        EXPECT_EQ(bmp[54 + row * stride + 15], 0) << "fill byte of row " << row;
        // Pixel 4's BGR triple starts at byte 12, so its green is byte 13; stored row r is picture
        // row 2 - r, and graded_picture's green is the row.
        EXPECT_EQ(bmp[54 + row * stride + 3 * 4 + 1], 2 - row) << "green of pixel 4 of row " << row;
    }
}

TEST_F(ImgconvTest, ContactSheetShowsOpaquePixelsAndTheCheckerboardUnderTransparentOnes)
{
    // A 3 x 2 opaque red picture and a 20 x 20 one with every byte 0, which is fully transparent.
    imgconv::Image opaque{3, 2, {}};
    for (int i = 0; i < 6; ++i) {
        opaque.rgba.insert(opaque.rgba.end(), {255, 0, 0, 255});
    }
    const imgconv::Image clear{20, 20, Bytes(20 * 20 * 4, 0)};

    const imgconv::ContactSheet result = imgconv::contact_sheet({opaque, clear});
    ASSERT_EQ(result.origins.size(), 2u);
    const imgconv::Image& sheet = result.sheet;
    const auto pixel = [&](std::uint32_t x, std::uint32_t y) {
        // No bounds check here, so the origins are checked against the sheet before pixels are
        // read from them.
        const std::uint8_t* p = &sheet.rgba[(std::size_t{y} * sheet.width + x) * 4];
        return std::array<std::uint8_t, 4>{p[0], p[1], p[2], p[3]};
    };

    const auto [rx, ry] = result.origins[0];
    for (std::uint32_t y = 0; y < 2; ++y) {
        for (std::uint32_t x = 0; x < 3; ++x) {
            EXPECT_EQ(pixel(rx + x, ry + y), (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
        }
    }

    const auto [cx, cy] = result.origins[1];
    ASSERT_LE(cx + 20, sheet.width);
    ASSERT_LE(cy + 20, sheet.height);
    // Pixels 8 apart across differ and pixels 8 apart on the diagonal match, as squares of 8
    // pixels starting at the picture's corner would give; each is grey, with red, green and blue
    // equal.
    const auto corner = pixel(cx, cy);
    const auto next_square = pixel(cx + 8, cy);
    EXPECT_NE(corner, next_square) << "neighbouring checker squares look the same";
    EXPECT_EQ(pixel(cx + 8, cy + 8), corner);
    EXPECT_EQ(corner[0], corner[1]);
    EXPECT_EQ(corner[1], corner[2]);
}

// The sheet is 1640 pixels wide with a gap of 10 around every picture: behind one of 800, a
// picture of 810 ends with its gap exactly at the sheet's edge.
TEST_F(ImgconvTest, ContactSheetStartsANewRowOnlyForAPictureThatWouldEndPastItsWidth)
{
    // 10 + 800 + 10 + 809 + 10 = 1639 fits beside the first picture, so the sheet is only as wide
    // as its content; 811 would end at 1641, so it starts a new row at x 10, y 10 + 5 + 10 = 25,
    // and the sheet is 10 + 811 + 10 = 831 wide.
    const struct {
        std::uint32_t width;
        std::pair<std::uint32_t, std::uint32_t> origin;
        std::uint32_t sheet_width;
    } cases[] = {
        {809, {820, 10}, 1639},
        {810, {820, 10}, 1640},
        {811, {10, 25}, 831},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "a picture " << c.width << " wide behind one 800 wide");
        const imgconv::Image first{800, 5, Bytes(800 * 5 * 4, 0xFF)};
        const imgconv::Image second{c.width, 1, Bytes(std::size_t{c.width} * 4, 0xFF)};
        const imgconv::ContactSheet result = imgconv::contact_sheet({first, second});
        ASSERT_EQ(result.origins.size(), 2u);
        EXPECT_EQ(result.origins[1], c.origin);
        EXPECT_EQ(result.sheet.width, c.sheet_width);
    }
}

// `shell` runs first in the same shell, to set limits.
int run_imgconv(const std::string& args, const fs::path& err, const std::string& shell = "")
{
    // Standard error goes to the err file for the test to read; the tool's path is joined at
    // compile time to the opening quote.
    const std::string command = shell + "'" IMGCONV_PATH "' " + args + " 2>'" + err.string() + "'";
    const int status = std::system(command.c_str());
    // The tool's exit code, or -1 where it did not exit normally, such as when killed by a signal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(ImgconvTest, CommandLineWritesTheBlobAndTheBmpFile)
{
    const imgconv::Image picture = graded_picture(8, 4);
    const fs::path png = write_fixture("p.png", 8, 4, picture.rgba);
    // The size argument is WIDTH x HEIGHT and must match the PNG; the output files must equal the
    // in-process conversions of the same picture.
    ASSERT_EQ(run_imgconv("blob '" + png.string() + "' 8x4 '" + (dir_ / "p.bin").string() + "'", dir_ / "err"), 0);
    ASSERT_EQ(run_imgconv("bmp '" + png.string() + "' 8x4 '" + (dir_ / "p.bmp").string() + "'", dir_ / "err"), 0);
    EXPECT_EQ(read_bytes(dir_ / "p.bin"), imgconv::pixel_words(picture));
    EXPECT_EQ(read_bytes(dir_ / "p.bmp"), imgconv::bmp_file(picture));
}

// A PNG of a signature, a header naming a picture of the given size, bit depth and colour type,
// and pixel data of `data_bytes` zero bytes (each row's filter byte included), deflated.
void write_raw_png(const fs::path& file, std::uint32_t width, std::uint32_t height, std::uint8_t depth,
                   std::uint8_t colour, std::size_t data_bytes)
{
    // Built by hand so a header can name any size over any amount of data, which libpng's writer
    // would refuse.
    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Each chunk is a big-endian length, the 4-byte type and data, then a CRC over type and data,
    // as PNG lays it out.
    const auto chunk = [&](const char* type, Bytes data) {
        const auto size = static_cast<std::uint32_t>(data.size());
        png.insert(png.end(), {std::uint8_t(size >> 24), std::uint8_t(size >> 16), std::uint8_t(size >> 8), std::uint8_t(size)});
        data.insert(data.begin(), type, type + 4);
        png.insert(png.end(), data.begin(), data.end());
        const auto crc = static_cast<std::uint32_t>(crc32(0, data.data(), static_cast<uInt>(data.size())));
        png.insert(png.end(), {std::uint8_t(crc >> 24), std::uint8_t(crc >> 16), std::uint8_t(crc >> 8), std::uint8_t(crc)});
    };
    // Width, height, bit depth and colour type, then compression, filter and interlace methods,
    // all 0.
    chunk("IHDR", {std::uint8_t(width >> 24), std::uint8_t(width >> 16), std::uint8_t(width >> 8), std::uint8_t(width),
                   std::uint8_t(height >> 24), std::uint8_t(height >> 16), std::uint8_t(height >> 8), std::uint8_t(height),
                   depth, colour, 0, 0, 0});
    const Bytes data(data_bytes, 0);
    // compress writes a zlib stream, which is what IDAT holds; the buffer is sized to zlib's bound
    // and then cut to the bytes written.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    Bytes deflated(size);
    compress(deflated.data(), &size, data.data(), static_cast<uLong>(data.size()));
    deflated.resize(size);
    chunk("IDAT", deflated);
    chunk("IEND", {});
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

// PNG colour types; type 2, RGB, is written inline below.
constexpr std::uint8_t kGrey = 0;
constexpr std::uint8_t kRgba = 6;

// An RGBA header and pixel data for not even one row.
void write_header_only(const fs::path& file, std::uint32_t width, std::uint32_t height)
{
    // 4 bytes are less than one row: an 8-bit RGBA row of width w takes 1 + 4 * w bytes, which is
    // 17 for width 4.
    write_raw_png(file, width, height, 8, kRgba, 4);
}

struct FailureCase {
    const char* name;
    const char* command;
    const char* size;
    const char* input;  // "missing" is never written
    const char* reason;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class CommandLineFailureTest : public ImgconvTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(CommandLineFailureTest, StopsAndNamesTheFile)
{
    const FailureCase& c = GetParam();
    // good.png is a valid 4 x 3 picture, text.png is text, huge.png and empty.png have headers
    // over 4 data bytes, and folder.png is a directory.
    write_fixture("good.png", 4, 3, Bytes(4 * 3 * 4, 0x80));
    std::ofstream(dir_ / "text.png") << "not a picture\n";
    write_header_only(dir_ / "huge.png", 32767, 32767);
    write_header_only(dir_ / "empty.png", 4, 3);
    fs::create_directory(dir_ / "folder.png");
    const fs::path input = dir_ / c.input;
    const fs::path output = dir_ / "out";

    const int code = run_imgconv(std::string(c.command) + " '" + input.string() + "' " + c.size + " '" +
                                     output.string() + "'",
                                 dir_ / "err");

    EXPECT_NE(code, 0);
    const Bytes err = read_bytes(dir_ / "err");
    const std::string message(err.begin(), err.end());
    EXPECT_NE(message.find(input.string()), std::string::npos) << message;
    EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    // A refused conversion creates no output at all.
    EXPECT_FALSE(fs::exists(output));
}

// For a BMP a row is width * 3 bytes, filled to a multiple of 4: 1431655747 pixels give 4294967244
// bytes, so the file takes 4294967298, past 32 bits; 1000000 x 1432 makes rows of 3000000 bytes
// and 4296000000 in all. A blob has no such limit, so the same size only fails the size check.
INSTANTIATE_TEST_SUITE_P(
    Errors, CommandLineFailureTest,
    testing::Values(FailureCase{"BlobOfWrongSize", "blob", "4x4", "good.png", "size 4 x 3, expected 4 x 4"},
                    FailureCase{"BmpOfWrongSize", "bmp", "3x3", "good.png", "size 4 x 3, expected 3 x 3"},
                    FailureCase{"UnreadableFile", "blob", "4x3", "missing.png", "cannot read"},
                    FailureCase{"NotAPng", "blob", "4x3", "text.png", "not a PNG"},
                    // Only a regular file's size bounds what its header may name.
                    FailureCase{"AFolder", "blob", "4x3", "folder.png", "cannot read: not a regular file"},
                    // Refused from the header alone: decoding would take 4 GB first.
                    FailureCase{"HugeHeaderOfWrongSize", "blob", "4x3", "huge.png", "size 32767 x 32767, expected 4 x 3"},
                    FailureCase{"RightSizeWithoutPixels", "bmp", "4x3", "empty.png", "not a PNG"},
                    // A BMP file counts its bytes in 32 bits: a size it cannot hold is refused before the
                    // picture is read. 1431655746 pixels make a row of 4294967240 bytes, the file 54 more.
                    FailureCase{"BmpOfTheLastSizeItsFieldsHold", "bmp", "1431655746x1", "good.png",
                                "size 4 x 3, expected 1431655746 x 1"},
                    FailureCase{"BmpOneSizePastItsFileField", "bmp", "1431655747x1", "good.png",
                                "size 1431655747 x 1 does not fit a BMP file: the file would take 4294967298 bytes"},
                    FailureCase{"BmpPixelArrayPastItsField", "bmp", "1000000x1432", "good.png",
                                "size 1000000 x 1432 does not fit a BMP file: the pixel array would take "
                                "4296000000 bytes"},
                    FailureCase{"BlobOfASizeNoBmpHolds", "blob", "1431655747x1", "good.png",
                                "size 4 x 3, expected 1431655747 x 1"}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(ImgconvSizes, APictureNoBmpFileHoldsIsRefusedBeforeItsPixelsAreRead)
{
    struct Case {
        std::uint32_t width;
        std::uint32_t height;
        const char* why;
    };
    // The checks run row, then pixel array, then file: 1431655764 * 3 = 4294967292 still fits as a
    // row but the file does not, while 1431655765 * 3 fills to 4294967296, 2^32, so the row is
    // reported; 1 x 0xFFFFFFFF has a row of 4 bytes times 4294967295 rows.
    const Case cases[] = {
        {1000000, 1432, "the pixel array would take 4296000000 bytes"},
        {1431655747, 1, "the file would take 4294967298 bytes"},
        {1431655764, 1, "the file would take 4294967346 bytes"},  // the widest row that fits
        {1431655765, 1, "a row would take 4294967296 bytes"},
        {1, 0xFFFFFFFF, "the pixel array would take 17179869180 bytes"},
        {0xFFFFFFFF, 0xFFFFFFFF, "a row would take 12884901888 bytes"},
    };
    for (const Case& c : cases) {
        const std::string size = "size " + std::to_string(c.width) + " x " + std::to_string(c.height);
        SCOPED_TRACE(size);
        // No pixels at all: any read of them, or a buffer the sizes wrapped, fails under the sanitizer.
        try {
            // The picture has no pixels, so only the size check may run before the error.
            imgconv::bmp_file(imgconv::Image{c.width, c.height, {}});
            ADD_FAILURE() << "converted";
        } catch (const imgconv::Error& e) {
            EXPECT_EQ(std::string(e.what()), size + " does not fit a BMP file: " + c.why +
                                                 ", more than its 32-bit fields hold");
        }
    }
}

TEST(ImgconvSizes, AContactSheetStaysWithinItsPixels)
{
    // 2^26 pixels: a sheet of 1024 x 65536 takes a picture of 1004 x 65516 inside its gaps.
    struct Case {
        const char* what;
        std::vector<imgconv::Image> pictures;  // sizes only
        std::uint32_t width;
        std::uint32_t height;
        const char* error;
    };
    const imgconv::Image tall{1000, 1500000000, {}};
    // A gap of 10 around a picture adds 20 to each side; 21 x 3195660 = 67108860 fits 2^26 and 21
    // x 3195661 = 67108881 does not. Two pictures 1000 wide cannot share a row of 1640, so the
    // three tall ones stack: 10 + 3 * (1500000000 + 10).
    const Case cases[] = {
        {"exactly as many pixels as a sheet may have", {{1004, 65516, {}}}, 1024, 65536, ""},
        {"one row more", {{1004, 65517, {}}}, 0, 0, "the contact sheet would be 1024 x 65537"},
        {"one column more", {{1005, 65516, {}}}, 0, 0, "the contact sheet would be 1025 x 65536"},
        {"one pixel wide, as tall as the pixels allow", {{1, 3195640, {}}}, 21, 3195660, ""},
        {"one pixel wide, one row taller", {{1, 3195641, {}}}, 0, 0, "the contact sheet would be 21 x 3195661"},
        // Three rows whose heights add up past 32 bits.
        {"rows past 32 bits", {tall, tall, tall}, 0, 0, "the contact sheet would be 1020 x 4500000040"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (*c.error == '\0') {
            // The accepted sizes go through sheet_layout, which gives the size without drawing a
            // sheet of up to 2^26 pixels.
            const imgconv::SheetLayout layout = imgconv::sheet_layout(c.pictures);
            EXPECT_EQ(layout.width, c.width);
            EXPECT_EQ(layout.height, c.height);
            continue;
        }
        try {
            imgconv::contact_sheet(c.pictures);
            ADD_FAILURE() << "drawn";
        } catch (const imgconv::Error& e) {
            EXPECT_EQ(std::string(e.what()), std::string(c.error) + ", more than the 67108864 pixels a sheet may have");
        }
    }
}

TEST_F(ImgconvTest, AHeaderNamesNoMorePixelsThanItsFileCanHold)
{
    // Deflate packs at most 1032 bytes into one. Each row gives the width at which the pixel data
    // that the header names (without filter bytes) is exactly as large as that, for a file of
    // `bytes`, and the picture one pixel wider is refused.
    struct Case {
        const char* what;
        std::uint8_t depth;
        std::uint8_t colour;
        std::uint32_t height;
        std::uint64_t width_per_file_byte;
    };
    // Data without filter bytes is height * bytes per row: 8 rows of 1-bit grey take 8 * w / 8 = w
    // bytes, so w = 1032 * bytes; 2 rows of RGBA take 8 * w, so w = 129 * bytes; 4 rows of 16-bit
    // RGB take 24 * w, so w = 43 * bytes.
    const Case cases[] = {
        {"1-bit grey, 8 rows: a byte holds 8 pixels", 1, kGrey, 8, 1032},
        {"8-bit RGBA, 2 rows: 4 bytes a pixel", 8, kRgba, 2, 129},
        {"16-bit RGB, 4 rows: 6 bytes a pixel", 16, 2, 4, 43},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = dir_ / "p.png";
        // Written at width 1 only to measure the file size; the header and the 16 zero data bytes
        // keep the size fixed.
        write_raw_png(file, 1, c.height, c.depth, c.colour, 16);
        const std::uint64_t bytes = fs::file_size(file);  // the same whatever the header's width
        // The largest width the file can hold, then one pixel past it.
        for (const std::uint64_t width : {c.width_per_file_byte * bytes, c.width_per_file_byte * bytes + 1}) {
            write_raw_png(file, static_cast<std::uint32_t>(width), c.height, c.depth, c.colour, 16);
            const std::string size = std::to_string(width) + " x " + std::to_string(c.height);
            const bool fits = width == c.width_per_file_byte * bytes;
            try {
                imgconv::read_png(file);
                ADD_FAILURE() << size << " read from too little data";
            } catch (const imgconv::Error& e) {
                // A picture the file can hold is decoded, and then lacks its rows.
                EXPECT_EQ(std::string(e.what()),
                          file.string() + (fits ? ": not a PNG that converts to RGBA: Not enough image data"
                                                : ": its header names a picture of " + size + ", more than its " +
                                                      std::to_string(bytes) + " bytes can hold"));
            }
        }
    }
}

TEST_F(ImgconvTest, APictureTooLargeIsRefusedBeforeItsPixelsAreAllocated)
{
    struct Case {
        const char* what;
        std::uint32_t side;
        std::uint8_t depth;
        std::uint8_t colour;
        std::size_t data_bytes;
        const char* address_space;  // the run's limit, KiB
        const char* reason;         // %f stands for the file's name, %u for its size
    };
    // A sheet of 20000 x 20000 pixels would take 1.6 GB as RGBA, more than it may; one of 8000 x
    // 8000 may be, but its picture's 256 MB do not fit 200 MiB of address space.
    const Case cases[] = {
        {"a header of a few bytes", 20000, 8, kRgba, 4, "1048576",
         "%f: its header names a picture of 20000 x 20000, more than its %u bytes can hold"},
        {"a 1-bit picture the file holds, too large a sheet", 20000, 1, kGrey, 20000 * (1 + 2500), "1048576",
         "the contact sheet would be 20020 x 20020, more than the 67108864 pixels a sheet may have"},
        {"a sheet it may be, without the memory for it", 8000, 1, kGrey, 8000 * (1 + 1000), "204800",
         "%f: size 8000 x 8000 is too large to convert"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path huge = dir_ / "huge.png";
        write_raw_png(huge, c.side, c.side, c.depth, c.colour, c.data_bytes);
        std::string reason = c.reason;
        // %u becomes the file's size as written, so the expected message follows whatever size
        // zlib produced.
        if (const auto at = reason.find("%f"); at != std::string::npos) {
            reason.replace(at, 2, huge.string());
        }
        if (const auto at = reason.find("%u"); at != std::string::npos) {
            reason.replace(at, 2, std::to_string(fs::file_size(huge)));
        }
        const int code = run_imgconv("sheet '" + (dir_ / "sheet.png").string() + "' '" + huge.string() + "'",
                                     dir_ / "err", std::string("ulimit -v ") + c.address_space + "; ");
        const Bytes err = read_bytes(dir_ / "err");
        const std::string message(err.begin(), err.end());
        EXPECT_EQ(code, 1) << message;
        // The whole of standard error must be this one line, and the exit code exactly 1.
        EXPECT_EQ(message, "imgconv: " + reason + "\n");
        EXPECT_FALSE(fs::exists(dir_ / "sheet.png"));
    }
}

// One output target the tool must refuse, with shell limits to set before it runs and the reason
// expected in the message.
struct OutputCase {
    const char* name;
    const char* target;  // kept.bin holds an earlier output, link.bin links to it
    const char* shell;   // limits set before the run
    const char* reason;
};

void PrintTo(const OutputCase& c, std::ostream* os) { *os << c.name; }

class OutputProtectionTest : public ImgconvTest, public testing::WithParamInterface<OutputCase> {};

TEST_P(OutputProtectionTest, AFailedWriteLeavesWhatWasThere)
{
    const OutputCase& c = GetParam();
    const fs::path png = write_fixture("p.png", 64, 64, graded_picture(64, 64).rgba);
    std::ofstream(dir_ / "kept.bin") << "an earlier output";
    // link.bin is a symbolic link to kept.bin, so writing through it would change kept.bin.
    fs::create_symlink(dir_ / "kept.bin", dir_ / "link.bin");
    fs::create_directory(dir_ / "folder");
    // Joining an absolute path replaces dir_, so the Device case's target is /dev/null itself.
    const fs::path target = dir_ / c.target;

    const int code = run_imgconv("blob '" + png.string() + "' 64x64 '" + target.string() + "'", dir_ / "err", c.shell);

    const Bytes err = read_bytes(dir_ / "err");
    const std::string message(err.begin(), err.end());
    EXPECT_EQ(code, 1) << message;
    EXPECT_EQ(message, "imgconv: " + target.string() + ": cannot write: " + c.reason + "\n");
    const Bytes kept = read_bytes(dir_ / "kept.bin");
    EXPECT_EQ(std::string(kept.begin(), kept.end()), "an earlier output");
    EXPECT_TRUE(fs::is_symlink(dir_ / "link.bin"));
    EXPECT_TRUE(fs::is_directory(dir_ / "folder"));
    // No entry whose name starts with a dot may be left in the folder after the refused write.
    for (const auto& entry : fs::directory_iterator(dir_)) {
        EXPECT_NE(entry.path().filename().string().front(), '.') << "left behind: " << entry.path();
    }
}

// 64 * 64 * 4 bytes are 16 KiB; ignoring SIGXFSZ makes the write past the limit fail with an error
// the tool reports, instead of the signal killing it.
INSTANTIATE_TEST_SUITE_P(
    Targets, OutputProtectionTest,
    testing::Values(
        // 16 KiB of pixel words against a 1 KiB file size limit: the disk is full half-way.
        OutputCase{"FullDisk", "kept.bin", "trap '' XFSZ; ulimit -f 1; ", "File too large"},
        OutputCase{"Link", "link.bin", "", "it exists and is not a regular file"},
        OutputCase{"Directory", "folder", "", "it exists and is not a regular file"},
        OutputCase{"Device", "/dev/null", "", "it exists and is not a regular file"}),
    [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
