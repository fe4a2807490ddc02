// Writes the seed corpora of the fuzz targets: tiny valid pictures of every
// kind the loaders meet (and a few they refuse), registry contents, command
// lines and the setup dialog's stored texts with clicks on its pages. Run from the top of the tree
// after a change of a format:
//   build/native/bin/fuzz_seeds tests/fuzz

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <string>
#include <utility>

#include "tests/unit/graphics/JpegSamples.h"
#include "tools/mediagen/core/Bytes.h"
#include "tools/mediagen/imaging/Imaging.h"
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

// A text as the setup targets read it: a length byte (255 followed by two
// more bytes, little-endian), then the bytes.
std::string lengthPrefixed(const std::string& text) {
    Bytes length;
    if (text.size() < 255) {
        mediagen::putU8(length, static_cast<unsigned>(text.size()));
    } else {
        mediagen::putU8(length, 255);
        mediagen::putU16(length, static_cast<unsigned>(text.size()));
    }
    return std::string(length.begin(), length.end()) + text;
}

// Event bytes from small numbers.
std::string events(std::initializer_list<int> codes) {
    std::string out;
    for (int code : codes) out += static_cast<char>(code);
    return out;
}

// The setup theme target's value: name, type (0 text, 1 expandable text,
// 2 DWORD, 3 binary) and bytes.
std::string themeValue(int name, int type, const std::string& bytes) {
    return events({name, type}) + lengthPrefixed(bytes);
}

// The setup screen target's head: the three stored placement values and the
// stretch mode (type 0 missing, 1 DWORD, 2 text, 3 binary, then four bytes),
// the screen size and the sizes of the four monitor pictures.
struct ScreenSeed {
    std::pair<int, std::uint32_t> random, stretch, flag, mode;
    int screenWidth, screenHeight;
    int monitor[2], large[2], half[2], smallFlag[2];
};
std::string screenHead(const ScreenSeed& seed) {
    Bytes out;
    for (const auto& [type, value] : {seed.random, seed.stretch, seed.flag, seed.mode}) {
        mediagen::putU8(out, static_cast<unsigned>(type));
        mediagen::putU32(out, value);
    }
    mediagen::putU16(out, static_cast<unsigned>(seed.screenWidth));
    mediagen::putU16(out, static_cast<unsigned>(seed.screenHeight));
    for (const int* size : {seed.monitor, seed.large, seed.half, seed.smallFlag})
        for (int i = 0; i < 2; ++i) mediagen::putU8(out, static_cast<unsigned>(size[i]));
    return std::string(out.begin(), out.end());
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
    mediagen::startImaging();
    const fs::path jpegs = root / "jpeg_picture" / "corpus";
    write(jpegs / "baseline-420.jpg", mediagen::jpeg(mediagen::toImage(gradient(16, 16)), 80));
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
    write(settings / "stretch-mode", registry(1, {{10, 0, dword(2)}, {0, 0, dword(0)}}));
    write(settings / "stretch-mode-bad", registry(1 | 4, {{10, 0, dword(7)}, {10, 1, "1"}}));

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
        {"dotted-name", "jane.doe+news@mail.example.co.uk"},
        {"dot-after-at", "a@.com"},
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

    // The stored text, then events: 0 to 29 click that item, others activate.
    const fs::path effects = root / "setup_effects" / "corpus";
    const std::pair<const char*, std::string> effectTexts[] = {
        {"defaults", lengthPrefixed(std::string(30, '1')) + events({0, 29, 30, 0})},
        {"short", lengthPrefixed("101") + events({1, 5, 30, 29})},
        {"empty", lengthPrefixed("") + events({3, 30})},
        {"long-odd-bytes", lengthPrefixed(withNuls("1\0"
                                                   "1x011 10") +
                                          std::string(300, '0')) +
                               events({2, 31, 28})},
    };
    for (const auto& [name, seed] : effectTexts) write(effects / name, seed);

    // The stored text, then events: 0 next, 1 previous, 2 left box, 3 right
    // box, 4 activation.
    const fs::path pictures = root / "setup_pictures" / "corpus";
    const std::pair<const char*, std::string> pictureTexts[] = {
        {"defaults", lengthPrefixed(std::string(20, '1')) +
                         events({2, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 1, 4})},
        {"short", lengthPrefixed("01") + events({0, 0, 0, 2, 4, 3})},
        {"empty", lengthPrefixed("") + events({3, 1, 0})},
        {"long-odd-bytes", lengthPrefixed(withNuls("1\0"
                                                   "01x1") +
                                          std::string(30, '1')) +
                               events({2, 3, 0, 2})},
    };
    for (const auto& [name, seed] : pictureTexts) write(pictures / name, seed);

    // Switches (bit 0 theme key, bit 1 compatibility key), program path,
    // values named 0 ThemeActive, 1 DllName, 2 the program's flags, 3 another
    // program's.
    const fs::path theme = root / "setup_theme" / "corpus";
    const std::string program = lengthPrefixed("C:\\Windows\\qv.scr");
    const std::string luna =
        themeValue(1, 0, "C:\\WINDOWS\\Resources\\Themes\\Luna\\Luna.msstyles");
    const std::pair<const char*, std::string> themes[] = {
        {"luna", "\1" + program + themeValue(0, 0, "1") + luna},
        {"switched-off-for-program",
         "\3" + program + themeValue(0, 0, "1") + luna + themeValue(2, 0, "WIN98 DISABLETHEMES")},
        {"other-program", "\3" + program + themeValue(0, 1, "1") +
                              themeValue(1, 1, "D:LUNA.MSSTYLES") +
                              themeValue(3, 0, "DISABLETHEMES")},
        {"active-as-dword", "\1" + program + themeValue(0, 2, dword(1)) + luna},
        {"flags-as-binary", "\3" + program + themeValue(2, 3, "DISABLETHEMES")},
        {"no-keys", std::string(1, '\0') + program},
    };
    for (const auto& [name, seed] : themes) write(theme / name, seed);

    // Then events: 0 stretch box, 1 random box, 2 flag box, 3 activation,
    // 4 timer, 5 to 7 choose mode 0 to 2; a random placement draws the next
    // two bytes.
    const fs::path screen = root / "setup_screen" / "corpus";
    const std::pair<const char*, std::string> screens[] = {
        {"defaults",
         screenHead({{0, 0}, {0, 0}, {0, 0}, {0, 0}, 1024, 768, {100, 100}, {78, 59}, {39, 30},
                     {20, 12}}) +
             events({0, 1, 34, 16, 2, 4, 3, 0})},
        {"random-stored",
         screenHead({{1, 1}, {1, 0}, {1, 0}, {0, 0}, 800, 600, {100, 100}, {78, 59}, {39, 30},
                     {20, 12}}) +
             events({4, 0, 7, 3, 1, 0, 4, 12, 5})},
        {"small-screen",
         screenHead({{1, 0}, {1, 1}, {1, 1}, {1, 2}, 640, 480, {100, 100}, {78, 59}, {39, 30},
                     {20, 12}}) +
             events({0, 1, 2, 4, 3, 6, 4})},
        {"wide-modes",
         screenHead({{1, 0}, {1, 1}, {1, 0}, {1, 1}, 1920, 1080, {100, 100}, {78, 59}, {39, 30},
                     {20, 12}}) +
             events({4, 7, 4, 2, 6, 1, 7, 1, 5, 3})},
        {"portrait-whole",
         screenHead({{1, 0}, {1, 1}, {1, 1}, {1, 2}, 1080, 1920, {100, 100}, {78, 59}, {39, 30},
                     {20, 12}}) +
             events({4, 2, 4, 6, 0, 7, 0, 4})},
        {"odd-sizes", screenHead({{2, 0x31},
                                  {3, 7},
                                  {1, 0xFFFFFFFF},
                                  {2, 0x31},
                                  799,
                                  4000,
                                  {120, 7},
                                  {1, 90},
                                  {60, 0},
                                  {30, 30}}) +
                          events({1, 20, 10, 0, 4, 2})},
    };
    for (const auto& [name, seed] : screens) write(screen / name, seed);
    return 0;
}
