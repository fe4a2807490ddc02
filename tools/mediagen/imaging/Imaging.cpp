#include "tools/mediagen/imaging/Imaging.h"

#include <cstdlib>
#include <mutex>
#include <new>
#include <stdexcept>

#include <vips/vector.h>

namespace mediagen {

// The committed media must come out byte for byte the same on any x86-64
// machine, whatever its processor. Both libraries choose code by processor at
// run time, so the choice is taken away from them:
// - libjpeg-turbo picks SSE2 or AVX2 code; its accurate integer DCT gives the
//   same results either way, but forcing its portable C code makes that true
//   by construction rather than by its authors' word.
// - libvips compiles run-time vector code (orc) for some operations, among
//   them the vertical pass of reduce for 8-bit images, at a coarser fixed
//   point than its C code: vectors off, every machine runs the C code.
// What remains is plain integer and IEEE double arithmetic in the same
// binaries, which gives the same results on every x86-64 processor.
void startImaging() {
    static std::once_flag once;
    std::call_once(once, [] {
        setenv("JSIMD_FORCENONE", "1", 1);
        if (VIPS_INIT("mediagen") != 0) throw std::runtime_error("libvips did not start: " + std::string(vips_error_buffer()));
        vips_vector_set_enabled(FALSE);
        // Nothing is looked at twice: the cache would only hold memory.
        vips_cache_set_max(0);
    });
}

gfx::Bitmap toBitmap(const vips::VImage& image) {
    if (image.bands() != 3 || image.format() != VIPS_FORMAT_UCHAR)
        throw std::logic_error("toBitmap wants an 8-bit RGB image");
    std::size_t size = 0;
    void* memory = image.write_to_memory(&size);
    const auto* p = static_cast<const unsigned char*>(memory);
    gfx::Bitmap out(image.width(), image.height());
    for (int y = 0; y < out.height(); ++y) {
        gfx::Pixel* row = out.row(y);
        for (int x = 0; x < out.width(); ++x, p += 3) row[x] = gfx::rgb(p[0], p[1], p[2]);
    }
    g_free(memory);
    return out;
}

vips::VImage toImage(const gfx::Bitmap& picture) {
    const std::size_t size = static_cast<std::size_t>(picture.width()) * picture.height() * 3;
    // The image owns the buffer and frees it with free().
    auto* rgb = static_cast<unsigned char*>(std::malloc(size));
    if (!rgb) throw std::bad_alloc();
    unsigned char* q = rgb;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const gfx::Pixel p = picture.pixel(x, y);
            *q++ = static_cast<unsigned char>(gfx::redOf(p));
            *q++ = static_cast<unsigned char>(gfx::greenOf(p));
            *q++ = static_cast<unsigned char>(gfx::blueOf(p));
        }
    return vips::VImage::new_from_memory_steal(rgb, size, picture.width(), picture.height(), 3, VIPS_FORMAT_UCHAR);
}

}  // namespace mediagen
