#include "tools/mediagen/quantise/Dither.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "tools/mediagen/quantise/MedianCut.h"

namespace mediagen {

namespace {

using Colour = std::array<double, 3>;

std::uint8_t nearest(const std::vector<gfx::Pixel>& palette, const Colour& c) {
    std::size_t best = 0;
    double bestDistance = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const double dr = c[0] - gfx::redOf(palette[i]);
        const double dg = c[1] - gfx::greenOf(palette[i]);
        const double db = c[2] - gfx::blueOf(palette[i]);
        const double d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return static_cast<std::uint8_t>(best);
}

}  // namespace

IndexedImage floydSteinberg(const gfx::Bitmap& picture, const std::vector<gfx::Pixel>& palette,
                            double strength) {
    const int w = picture.width();
    const int h = picture.height();
    IndexedImage out{w, h, palette, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h)};
    std::vector<Colour> error(static_cast<std::size_t>(w + 2) * 2, Colour{0, 0, 0});
    auto errorAt = [&](int row, int x) -> Colour& {
        return error[static_cast<std::size_t>(row % 2) * (w + 2) + (x + 1)];
    };
    for (int y = 0; y < h; ++y) {
        for (int x = -1; x <= w; ++x) errorAt(y + 1, x) = {0, 0, 0};
        const bool forward = y % 2 == 0;
        const int step = forward ? 1 : -1;
        for (int i = 0; i < w; ++i) {
            const int x = forward ? i : w - 1 - i;
            const gfx::Pixel p = picture.pixel(x, y);
            const Colour& e = errorAt(y, x);
            Colour wanted{std::clamp(gfx::redOf(p) + e[0], 0.0, 255.0),
                          std::clamp(gfx::greenOf(p) + e[1], 0.0, 255.0),
                          std::clamp(gfx::blueOf(p) + e[2], 0.0, 255.0)};
            const std::uint8_t index = nearest(palette, wanted);
            out.indices[static_cast<std::size_t>(y) * w + x] = index;
            const gfx::Pixel got = palette[index];
            const Colour diff{(wanted[0] - gfx::redOf(got)) * strength,
                              (wanted[1] - gfx::greenOf(got)) * strength,
                              (wanted[2] - gfx::blueOf(got)) * strength};
            for (int a = 0; a < 3; ++a) {
                errorAt(y, x + step)[a] += diff[a] * 7 / 16;
                errorAt(y + 1, x - step)[a] += diff[a] * 3 / 16;
                errorAt(y + 1, x)[a] += diff[a] * 5 / 16;
                errorAt(y + 1, x + step)[a] += diff[a] * 1 / 16;
            }
        }
    }
    return out;
}

IndexedImage quantise256(const gfx::Bitmap& picture) {
    const std::vector<gfx::Pixel> pixels(picture.data(),
                                         picture.data() + picture.width() * picture.height());
    return floydSteinberg(picture, medianCutPalette(pixels, 256));
}

gfx::Bitmap orderedDitherTo555(const gfx::Bitmap& picture) {
    static constexpr std::array<int, 16> kBayer{0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
    gfx::Bitmap out(picture.width(), picture.height());
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int t = kBayer[(y % 4) * 4 + x % 4] / 2;  // 0..7, one 5-bit step
            const gfx::Pixel p = picture.pixel(x, y);
            auto up = [t](unsigned v) { return std::min(255u, v + static_cast<unsigned>(t)); };
            out.setPixel(x, y, gfx::rgb(up(gfx::redOf(p)), up(gfx::greenOf(p)), up(gfx::blueOf(p))));
        }
    }
    return out;
}

}  // namespace mediagen
