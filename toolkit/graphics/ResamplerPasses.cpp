/*
 * Filters a picture in two integer passes: first down the source columns into 16-bit middle
 * pixels, then along a middle row into finished pixels. Both take their weights in fixed point,
 * and middle must be filled before the second pass reads it.
 */
#include "toolkit/graphics/ResamplerPasses.h"

#include <algorithm>

namespace gfx::resampling {

void filterColumnsPlain(const Bitmap& source, const Resampler::Taps& taps, const std::int16_t* weights,
                        int from, int to, std::int16_t* middle) {
    for (int x = from; x < to; ++x, middle += 4) {
        int b = 0, g = 0, r = 0;
        for (int k = 0; k < taps.count; ++k) {
            const Pixel p = source.row(taps.first + k)[x];
            b += weights[k] * static_cast<int>(blueOf(p));
            g += weights[k] * static_cast<int>(greenOf(p));
            r += weights[k] * static_cast<int>(redOf(p));
        }
        // Drops 8 of the 14 weight bits: a steady 255 sums to 255 * 16384 and is stored as 16320,
        // which is 255 * 64.
        middle[0] = static_cast<std::int16_t>(b >> kFirstShift);
        middle[1] = static_cast<std::int16_t>(g >> kFirstShift);
        middle[2] = static_cast<std::int16_t>(r >> kFirstShift);
        middle[3] = 0;
    }
}

namespace {

// Half a unit is added before the shift to round; the clamp is needed because negative weights can
// carry a sum below 0 or above 255.
unsigned toChannel(int sum) { return static_cast<unsigned>(std::clamp((sum + kSecondRounding) >> kSecondShift, 0, 255)); }

}  // namespace

void filterRowPlain(const std::int16_t* middle, int middleFrom, const Resampler::Axis& columns, Pixel* out) {
    for (const Resampler::Taps& taps : columns.taps) {
        const std::int16_t* weights = columns.weights.data() + taps.weightsAt;
        const std::int16_t* m = middle + static_cast<std::ptrdiff_t>(taps.first - middleFrom) * 4;
        int b = 0, g = 0, r = 0;
        for (int k = 0; k < taps.count; ++k, m += 4) {
            b += weights[k] * m[0];
            g += weights[k] * m[1];
            r += weights[k] * m[2];
        }
        *out++ = rgb(toChannel(r), toChannel(g), toChannel(b));
    }
}

}  // namespace gfx::resampling
