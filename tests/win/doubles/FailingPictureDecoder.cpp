// The saver's photograph decoder for the crash containment tests, linked in
// place of the real one: the photographs decode as usual until picture
// QV_FAILING_PICTURE, whose decoding throws something that is no
// std::exception (QV_FAILURE_THROWS) or writes through a wild pointer
// (QV_FAILURE_FAULTS). The first picture is decoded in the window's first
// activation, the second in a tick of the slideshow timer.

#include <cstdint>

#include "saver/transitions/JpegPictureDecoder.h"
#include "toolkit/graphics/JpegDecoder.h"

namespace {

struct NobodyExpectsThis {};

}  // namespace

gfx::Bitmap JpegPictureDecoder::decode(const std::string& path) {
    static int pictures = 0;
    if (++pictures == QV_FAILING_PICTURE) {
#if defined(QV_FAILURE_THROWS)
        throw NobodyExpectsThis{};
#elif defined(QV_FAILURE_FAULTS)
        // volatile, so the compiler keeps the write it could prove wrong
        volatile std::uintptr_t wild = 16;
        *reinterpret_cast<volatile int*>(wild) = 1;
#endif
    }
    return gfx::decodeJpegFile(path, kSourceWidth, kSourceHeight);
}
