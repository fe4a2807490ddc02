#include "tools/mediagen/core/Resample.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace mediagen {

namespace {

struct Span {
    int first;
    std::vector<std::int64_t> weights;  // in units of 1/target of a source pixel
};

// Target pixel t covers source range [t*s/d, (t+1)*s/d); scaled by d every
// boundary is an integer.
std::vector<Span> spans(int sourceSize, int targetSize) {
    std::vector<Span> out;
    for (int t = 0; t < targetSize; ++t) {
        const std::int64_t lo = std::int64_t{t} * sourceSize;
        const std::int64_t hi = lo + sourceSize;
        Span span{static_cast<int>(lo / targetSize), {}};
        for (std::int64_t s = span.first; s * targetSize < hi; ++s) {
            const std::int64_t a = std::max(lo, s * targetSize);
            const std::int64_t b = std::min(hi, (s + 1) * targetSize);
            span.weights.push_back(b - a);
        }
        out.push_back(std::move(span));
    }
    return out;
}

}  // namespace

gfx::Bitmap areaResample(const gfx::Bitmap& source, int width, int height) {
    const std::vector<Span> xs = spans(source.width(), width);
    const std::vector<Span> ys = spans(source.height(), height);
    const std::int64_t total = std::int64_t{source.width()} * source.height();
    gfx::Bitmap out(width, height);
    for (int ty = 0; ty < height; ++ty) {
        for (int tx = 0; tx < width; ++tx) {
            std::int64_t r = 0, g = 0, b = 0;
            for (std::size_t j = 0; j < ys[ty].weights.size(); ++j) {
                const gfx::Pixel* row = source.row(ys[ty].first + static_cast<int>(j));
                for (std::size_t i = 0; i < xs[tx].weights.size(); ++i) {
                    const std::int64_t w = ys[ty].weights[j] * xs[tx].weights[i];
                    const gfx::Pixel p = row[xs[tx].first + static_cast<int>(i)];
                    r += w * gfx::redOf(p);
                    g += w * gfx::greenOf(p);
                    b += w * gfx::blueOf(p);
                }
            }
            out.setPixel(tx, ty,
                         gfx::rgb(static_cast<unsigned>((r + total / 2) / total),
                                  static_cast<unsigned>((g + total / 2) / total),
                                  static_cast<unsigned>((b + total / 2) / total)));
        }
    }
    return out;
}

}  // namespace mediagen
