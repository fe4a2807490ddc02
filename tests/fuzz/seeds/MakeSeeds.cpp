// Writes the seed corpora of the fuzz targets: tiny valid pictures of every
// kind the loaders meet (and a few they refuse), registry contents and
// command lines. Run from the top of the tree after a change of a format:
//   build/native/bin/fuzz_seeds tests/fuzz

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>

#include "tests/unit/graphics/JpegSamples.h"
#include "tools/mediagen/core/Bytes.h"
#include "tools/mediagen/writers/BmpWriter.h"
#include "tools/mediagen/writers/JpegWriter.h"

namespace {

using mediagen::Bytes;
namespace fs = std::filesystem;

gfx::Bitmap gradient(int width, int height) {
    gfx::Bitmap picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, gfx::rgb(x * 255 / width, y * 255 / height, (x + y) * 9));
    return picture;
}

// A seed picture of the gradient, encoded as the sample says.
Bytes jpegSample(const JpegSample& sample) {
    const gfx::Bitmap picture = gradient(sample.width, sample.height);
    return encodeJpeg(sample, [&](int x, int y) { return picture.pixel(x, y); });
}

// A 16-bit bitmap with 5-6-5 masks (BI_BITFIELDS), as some editors save them.
Bytes bmp565(int width, int height) {
    const int stride = (width * 2 + 3) / 4 * 4;
    const std::uint32_t offset = 14 + 40 + 12;
    Bytes out;
    mediagen::putU16(out, 0x4D42);
    mediagen::putU32(out, offset + static_cast<std::uint32_t>(stride * height));
    mediagen::putU32(out, 0);
    mediagen::putU32(out, offset);
    for (std::uint32_t field :
         {40u, static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)})
        mediagen::putU32(out, field);
    mediagen::putU16(out, 1);
    mediagen::putU16(out, 16);
    for (std::uint32_t field : {3u, 0u, 2835u, 2835u, 0u, 0u, 0xF800u, 0x07E0u, 0x001Fu})
        mediagen::putU32(out, field);
    const gfx::Bitmap picture = gradient(width, height);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const gfx::Pixel p = picture.pixel(x, y);
            mediagen::putU16(out, ((gfx::redOf(p) >> 3) << 11) | ((gfx::greenOf(p) >> 2) << 5) |
                                      (gfx::blueOf(p) >> 3));
        }
        for (int pad = width * 2; pad < stride; ++pad) mediagen::putU8(out, 0);
    }
    return out;
}

// The same rows stored top row first: a negative height.
Bytes topDown(Bytes bmp) {
    const std::int32_t height =
        -static_cast<std::int32_t>(bmp[22] | (bmp[23] << 8) | (bmp[24] << 16) | (bmp[25] << 24));
    for (int i = 0; i < 4; ++i)
        bmp[22 + i] = static_cast<unsigned char>(static_cast<std::uint32_t>(height) >> (8 * i));
    return bmp;
}

mediagen::IndexedImage indexed(int width, int height, int colours) {
    mediagen::IndexedImage image{width, height, {}, {}};
    for (int c = 0; c < colours; ++c) image.palette.push_back(gfx::rgb(c * 60, 255 - c * 60, 128));
    for (int i = 0; i < width * height; ++i)
        image.indices.push_back(static_cast<std::uint8_t>(i % colours));
    return image;
}

// Registry contents in the settings target's format: switches, then values
// (name, type, length, bytes).
struct Value {
    int name;
    int type;  // 0 DWORD, 1 text, 2 expandable text, 3 binary
    std::string bytes;
};
Bytes registry(unsigned switches, const std::vector<Value>& values) {
    Bytes out{static_cast<unsigned char>(switches)};
    for (const Value& v : values) {
        out.push_back(static_cast<unsigned char>(v.name));
        out.push_back(static_cast<unsigned char>(v.type));
        if (v.bytes.size() < 255) {
            out.push_back(static_cast<unsigned char>(v.bytes.size()));
        } else {
            out.push_back(255);
            mediagen::putU16(out, static_cast<unsigned>(v.bytes.size()));
        }
        out.insert(out.end(), v.bytes.begin(), v.bytes.end());
    }
    return out;
}
std::string dword(std::uint32_t v) {
    return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
            static_cast<char>(v >> 24)};
}

// A string literal with the NULs inside it, without the one that ends it.
template <std::size_t size>
std::string withNuls(const char (&literal)[size]) {
    return std::string(literal, size - 1);
}

void write(const fs::path& file, const Bytes& bytes) {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}
void write(const fs::path& file, const std::string& text) {
    write(file, Bytes(text.begin(), text.end()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fuzz_seeds <tests/fuzz folder>\n";
        return 2;
    }
    const fs::path root = argv[1];
    const fs::path jpegs = root / "jpeg_picture" / "corpus";
    write(jpegs / "baseline-420.jpg", mediagen::jpeg(gradient(16, 16), 80));
    write(jpegs / "one-pixel.jpg", jpegSample({.width = 1, .height = 1}));
    write(jpegs / "grey.jpg", jpegSample({.width = 8, .height = 8, .components = 1}));
    write(jpegs / "progressive.jpg", jpegSample({.width = 24, .height = 16, .progressive = true}));
    write(jpegs / "arithmetic.jpg", jpegSample({.width = 16, .height = 8, .arithmetic = true}));
    write(jpegs / "restarts-444.jpg",
          jpegSample({.width = 17, .height = 9, .restartRows = 1, .fullChroma = true}));
    write(jpegs / "cmyk.jpg", jpegSample({.width = 8, .height = 8, .components = 4}));

    const fs::path bmps = root / "bmp" / "corpus";
    write(bmps / "colour-24.bmp", mediagen::bmp24(gradient(5, 3)));
    write(bmps / "top-down-24.bmp", topDown(mediagen::bmp24(gradient(3, 2))));
    write(bmps / "colour-555.bmp", mediagen::bmp16(gradient(3, 3)));
    write(bmps / "colour-565.bmp", bmp565(4, 2));
    write(bmps / "palette-8.bmp", mediagen::bmpIndexed(indexed(3, 3, 4), 8));
    write(bmps / "palette-4.bmp", mediagen::bmpIndexed(indexed(4, 2, 3), 4));
    write(bmps / "one-pixel.bmp", mediagen::bmp24(gradient(1, 1)));

    const fs::path settings = root / "settings" / "corpus";
    write(settings / "no-key", registry(0, {}));
    write(settings / "all-valid", registry(1, {{0, 0, dword(1)},
                                               {1, 0, dword(0)},
                                               {2, 0, dword(12)},
                                               {3, 0, dword(0)},
                                               {4, 1, "d:\\music"},
                                               {5, 0, dword(0)},
                                               {6, 1, "101"},
                                               {7, 1, "01100000000000000001"}}));
    write(settings / "wrong-types", registry(1, {{0, 1, "1"},
                                                 {2, 3, dword(7)},
                                                 {4, 0, dword(3)},
                                                 {6, 0, dword(1)},
                                                 {7, 3, "0101"},
                                                 {8, 1, "x"}}));
    write(settings / "nuls-and-long", registry(1, {{4, 2, withNuls("\0d:\\songs")},
                                                   {6, 1,
                                                    withNuls("1x%T%\0"
                                                             "111")},
                                                   {7, 1, std::string(300, '1')},
                                                   {2, 0, dword(0xFFFFFFFB)}}));
    write(settings / "short-dword", registry(1, {{2, 0, "\x07"}, {3, 0, dword(1) + "x"}}));
    write(settings / "writes-fail", registry(1 | 4, {{0, 0, dword(0)}, {4, 1, ""}}));
    write(settings / "key-cannot-be-made", registry(2, {}));

    const fs::path commandLines = root / "run_mode" / "corpus";
    const std::pair<const char*, std::string> lines[] = {
        {"saver", "/s"},
        {"setup", "/c"},
        {"setup-colon", "/c:1234"},
        {"none", ""},
        {"preview", withNuls("/p\0"
                             "1234")},
        {"password", withNuls("-a\0"
                              " 42 ")},
        {"signed", withNuls("p\0"
                            "+-5")},
        {"largest", withNuls("/P\0"
                             "-2147483648")},
        {"word", "abc"},
    };
    for (const auto& [name, line] : lines) write(commandLines / name, line);

    // Names separated by byte 1 up to a byte 0, then events (see the target).
    const fs::path music = root / "music_folder" / "corpus";
    write(music / "three-songs", withNuls("a.mid\1b.mid\1c.mid\0\0\1\0\2\0\4\0\5\0"));
    write(music / "empty-folder", withNuls("\0\0\0\1\0\5\0"));
    std::string many;
    for (int n = 0; n < 401; ++n) many += (n ? "\1song" : "song") + std::to_string(n) + ".mid";
    write(music / "401-songs", many + std::string(403, '\0') + "\5");
    write(music / "odd-names",
          withNuls("\xc3\xa9t\xc3\xa9.mid\1\xe6\x97\xa5.mid\1..\\..\\x.mid\0\0\3\5\0"));

    const fs::path signUp = root / "sign_up" / "corpus";
    const std::pair<const char*, std::string> addresses[] = {
        {"plain", "someone@example.com"},
        {"blank", "Ann Smith@mail.example.org"},
        {"two-ats", "a@b@c.d"},
        {"injected-key", "x@y.z&list=other"},
        {"latin-1",
         "\xe9l\xe8ve@\xe9"
         "cole.fr"},
        {"at-first", "@first.dot"},
        {"dot-last", "ends@with.dot."},
        {"placeholder", "Please enter your e-mail address"},
    };
    for (const auto& [name, address] : addresses) write(signUp / name, address);
    return 0;
}
