#include "tools/mediagen/art/IconBuilder.h"

#include <vector>

#include "tools/mediagen/quantise/Dither.h"
#include "tools/mediagen/quantise/MedianCut.h"

namespace mediagen {

namespace {

const std::vector<gfx::Pixel> kStandardSixteen{
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

}  // namespace

IconImage iconImage(const Painter& art, int bitsPerPixel) {
    const int w = art.width();
    const int h = art.height();
    IconImage image;
    image.bitsPerPixel = bitsPerPixel;
    image.colours = gfx::Bitmap(w, h);
    std::vector<gfx::Pixel> opaque;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const double a = art.alphaAt(x, y);
            const gfx::Pixel colour = toPixel(art.colourAt(x, y));
            image.colours.setPixel(x, y, colour);
            image.alpha.push_back(static_cast<std::uint8_t>(toChannel(a)));
            const bool shown = bitsPerPixel == 32 ? a > 0 : a >= 0.5;
            image.transparent.push_back(shown ? 0 : 1);
            if (shown) opaque.push_back(colour);
        }
    }
    if (bitsPerPixel == 8) {
        image.indexed = floydSteinberg(image.colours, medianCutPalette(opaque, 256), 0.6);
    } else if (bitsPerPixel == 4) {
        // Sixteen colours are too few to dither at icon sizes: flat areas read better.
        image.indexed = floydSteinberg(image.colours, kStandardSixteen, 0.0);
    }
    if (bitsPerPixel != 32) image.colours = {};
    return image;
}

}  // namespace mediagen
