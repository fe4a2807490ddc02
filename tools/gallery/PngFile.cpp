#include "tools/gallery/PngFile.h"

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

#include <png.h>

namespace {

// libpng reports errors by longjmp; only C objects live in this frame, so
// the jump skips no destructor.
bool writeRows(std::FILE* file, int width, int height, png_bytep* rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

void writePng(const std::string& path, const gfx::Bitmap& picture) {
    const int w = picture.width();
    const int h = picture.height();
    std::vector<unsigned char> rgb(static_cast<std::size_t>(w) * h * 3);
    std::vector<png_bytep> rows(static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        unsigned char* out = rgb.data() + static_cast<std::size_t>(y) * w * 3;
        rows[static_cast<std::size_t>(y)] = out;
        for (int x = 0; x < w; ++x) {
            const gfx::Pixel p = picture.pixel(x, y);
            out[x * 3] = static_cast<unsigned char>(gfx::redOf(p));
            out[x * 3 + 1] = static_cast<unsigned char>(gfx::greenOf(p));
            out[x * 3 + 2] = static_cast<unsigned char>(gfx::blueOf(p));
        }
    }
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"),
                                                              std::fclose);
    if (!file) throw std::runtime_error("cannot create " + path);
    if (!writeRows(file.get(), w, h, rows.data())) throw std::runtime_error("cannot write " + path);
}
