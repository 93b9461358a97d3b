// imgconv: turns the application's PNG pictures into the blobs the firmware links in.
//
//   imgconv blob  IN.png WIDTHxHEIGHT OUT    pixel words of a catalogue bitmap
//   imgconv bmp   IN.png WIDTHxHEIGHT OUT    24-bit BMP file of the start-up picture
//   imgconv sheet OUT.png IN.png...          every picture on a checkerboard, for review
//
// Exits 1 with a message naming the file when a picture cannot be read, has another size than
// the catalogue gives, does not fit the output's format (a BMP file's 32-bit fields, a contact
// sheet's 2^26 pixels), or names in its header more than the file can hold (or with "out of
// memory"), and 2 on a wrong command line.

#include "imgconv/imgconv.h"

#include <charconv>
#include <iostream>
#include <new>
#include <span>
#include <string_view>

namespace {

constexpr std::string_view kUsage =
    "usage: imgconv blob IN.png WIDTHxHEIGHT OUT\n"
    "       imgconv bmp IN.png WIDTHxHEIGHT OUT\n"
    "       imgconv sheet OUT.png IN.png...\n";

bool parse_number(std::string_view text, std::uint32_t& value)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size() && value > 0;
}

bool parse_size(std::string_view text, std::uint32_t& width, std::uint32_t& height)
{
    const auto x = text.find('x');
    return x != std::string_view::npos && parse_number(text.substr(0, x), width) &&
           parse_number(text.substr(x + 1), height);
}

int convert(std::string_view command, std::span<char*> args)
{
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    if (args.size() != 3 || !parse_size(args[1], width, height)) {
        std::cerr << kUsage;
        return 2;
    }
    // A size the BMP file cannot hold is refused before the picture is read.
    if (command == "bmp") {
        imgconv::check_bmp_size(args[0], width, height);
    }
    const imgconv::Image image = imgconv::read_png(args[0], width, height);
    imgconv::write_file(args[2], command == "blob" ? imgconv::pixel_words(image)
                                                   : imgconv::bmp_file(image));
    return 0;
}

int sheet(std::span<char*> args)
{
    if (args.size() < 2) {
        std::cerr << kUsage;
        return 2;
    }
    // The sheet's size follows from the headers: one too large is refused before any decoding.
    std::vector<imgconv::Image> pictures;
    for (const char* file : args.subspan(1)) {
        pictures.push_back(imgconv::read_png_size(file));
    }
    imgconv::sheet_layout(pictures);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        pictures[i] = imgconv::read_png(args[i + 1]);
    }
    imgconv::write_png(args[0], imgconv::contact_sheet(pictures).sheet);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::span<char*> args(argv, static_cast<std::size_t>(argc));
    if (args.size() < 2) {
        std::cerr << kUsage;
        return 2;
    }
    const std::string_view command = args[1];
    try {
        if (command == "blob" || command == "bmp") {
            return convert(command, args.subspan(2));
        }
        if (command == "sheet") {
            return sheet(args.subspan(2));
        }
    } catch (const imgconv::Error& e) {
        std::cerr << "imgconv: " << e.what() << '\n';
        return 1;
    } catch (const std::bad_alloc&) {
        std::cerr << "imgconv: out of memory\n";
        return 1;
    }
    std::cerr << kUsage;
    return 2;
}
