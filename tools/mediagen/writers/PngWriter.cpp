#include "tools/mediagen/writers/PngWriter.h"

#include <png.h>

#include <stdexcept>

namespace mediagen {

namespace {

void appendToBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

[[noreturn]] void throwPngError(png_structp, png_const_charp message) {
    throw std::runtime_error(std::string("PNG encoding failed: ") + message);
}

struct Writer {
    png_structp png = nullptr;
    png_infop info = nullptr;

    Writer() {
        png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, throwPngError, nullptr);
        if (!png) throw std::runtime_error("PNG writer unavailable");
        info = png_create_info_struct(png);
    }
    ~Writer() { png_destroy_write_struct(&png, &info); }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
};

}  // namespace

// libvips' own PNG writer (8.14, through the same libpng) compresses the rows
// to the same bytes but always adds a pHYs chunk of the image's resolution,
// which the committed pictures have never had; so libpng is called here.
Bytes png(const gfx::Bitmap& picture) {
    Bytes out;
    Writer w;
    png_set_write_fn(w.png, &out, appendToBytes, nullptr);
    png_set_IHDR(w.png, w.info, static_cast<png_uint_32>(picture.width()),
                 static_cast<png_uint_32>(picture.height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(w.png, 9);
    png_write_info(w.png, w.info);
    std::vector<png_byte> row(static_cast<std::size_t>(picture.width()) * 3);
    for (int y = 0; y < picture.height(); ++y) {
        const gfx::Pixel* source = picture.row(y);
        for (int x = 0; x < picture.width(); ++x) {
            row[3 * x] = static_cast<png_byte>(gfx::redOf(source[x]));
            row[3 * x + 1] = static_cast<png_byte>(gfx::greenOf(source[x]));
            row[3 * x + 2] = static_cast<png_byte>(gfx::blueOf(source[x]));
        }
        png_write_row(w.png, row.data());
    }
    png_write_end(w.png, w.info);
    return out;
}

}  // namespace mediagen
