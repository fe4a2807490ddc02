#include "toolkit/graphics/Resampler.h"

#include "toolkit/graphics/ResamplerPasses.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace gfx {

namespace {

using Wide = long long;

// floor(a / b) for b > 0, whatever the sign of a.
Wide floorDiv(Wide a, Wide b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
// a / b rounded to the nearest, halves up, for b > 0.
Wide roundDiv(Wide a, Wide b) { return floorDiv(2 * a + b, 2 * b); }

constexpr int kPositionBits = 16;
constexpr Wide kPositionOne = Wide{1} << kPositionBits;

// Catmull-Rom (a = -1/2) at distance x >= 0, both in 1/65536 units. The
// cubic is worked out in 48 fractional bits, exactly, then rounded once.
Wide catmullRom(Wide x) {
    const Wide x2 = x * x;        // 32 fractional bits
    const Wide x3 = x2 * x;       // 48
    constexpr Wide one48 = Wide{1} << 48;
    Wide twice;                   // twice the kernel, 48 fractional bits
    if (x < kPositionOne)
        twice = 3 * x3 - 5 * (x2 << 16) + 2 * one48;
    else if (x < 2 * kPositionOne)
        twice = -x3 + 5 * (x2 << 16) - 8 * (x << 32) + 4 * one48;
    else
        return 0;
    return floorDiv(twice + (Wide{1} << 32), Wide{1} << 33);
}

// Source pixels [0, sourceLength) scaled onto [placedStart, placedStart +
// placedLength) of an axis of targetLength pixels, for the covered pixels.
Resampler::Axis buildAxis(int sourceLength, int placedStart, int placedLength, int first,
                          int last) {
    Resampler::Axis axis;
    const Wide s = sourceLength;
    const Wide l = placedLength;
    // The kernel is widened by the reduction, so that it never aliases.
    const Wide spread = std::max(s, l);
    std::vector<Wide> raw;
    for (int i = first; i < last; ++i) {
        // The centre of output pixel i in source pixels, times 2L:
        // ((i - start) + 1/2) * S / L - 1/2.
        const Wide centre = (2 * Wide{i - placedStart} + 1) * s - l;
        // Taps whose distance is under two kernel units: |j*2L - centre| < 4 * spread.
        const Wide lowest = floorDiv(centre - 4 * spread, 2 * l) + 1;
        const Wide highest = floorDiv(centre + 4 * spread - 1, 2 * l);
        const int firstTap = static_cast<int>(std::clamp<Wide>(lowest, 0, s - 1));
        const int lastTap = static_cast<int>(std::clamp<Wide>(highest, 0, s - 1));
        raw.assign(static_cast<std::size_t>(lastTap - firstTap + 1), 0);
        Wide sum = 0;
        for (Wide j = lowest; j <= highest; ++j) {
            const Wide distance = std::llabs(j * 2 * l - centre);
            const Wide w = catmullRom(roundDiv(distance * kPositionOne, 2 * spread));
            // Beyond the edges the edge pixel stands in.
            const Wide at = std::clamp<Wide>(j, 0, s - 1) - firstTap;
            raw[static_cast<std::size_t>(at)] += w;
            sum += w;
        }
        Resampler::Taps taps{firstTap, lastTap - firstTap + 1,
                             static_cast<int>(axis.weights.size())};
        int total = 0;
        std::size_t largest = 0;
        for (std::size_t k = 0; k < raw.size(); ++k) {
            const int w = static_cast<int>(roundDiv(raw[k] * Resampler::kOne, sum));
            axis.weights.push_back(static_cast<std::int16_t>(w));
            total += w;
            if (raw[k] > raw[largest]) largest = k;
        }
        // The weights sum to one exactly, so a flat picture stays flat.
        axis.weights[static_cast<std::size_t>(taps.weightsAt) + largest] +=
            static_cast<std::int16_t>(Resampler::kOne - total);
        if (taps.count % 2 != 0) axis.weights.push_back(0);
        axis.taps.push_back(taps);
    }
    return axis;
}

}  // namespace

Rect coveringRect(int sourceWidth, int sourceHeight, int targetWidth, int targetHeight) {
    // The larger of the two scales: targetWidth / sourceWidth or targetHeight / sourceHeight.
    const bool byWidth = Wide{targetWidth} * sourceHeight >= Wide{targetHeight} * sourceWidth;
    const int width = byWidth ? targetWidth
                              : static_cast<int>(roundDiv(Wide{sourceWidth} * targetHeight, sourceHeight));
    const int height = byWidth ? static_cast<int>(roundDiv(Wide{sourceHeight} * targetWidth, sourceWidth))
                               : targetHeight;
    const int left = static_cast<int>(floorDiv(Wide{targetWidth} - width, 2));
    const int top = static_cast<int>(floorDiv(Wide{targetHeight} - height, 2));
    return {left, top, left + width, top + height};
}

Rect fittingRect(int sourceWidth, int sourceHeight, int targetWidth, int targetHeight) {
    const bool byWidth = Wide{targetWidth} * sourceHeight <= Wide{targetHeight} * sourceWidth;
    const int width = byWidth ? targetWidth
                              : static_cast<int>(roundDiv(Wide{sourceWidth} * targetHeight, sourceHeight));
    const int height = byWidth ? static_cast<int>(roundDiv(Wide{sourceHeight} * targetWidth, sourceWidth))
                               : targetHeight;
    const int left = (targetWidth - width) / 2;
    const int top = (targetHeight - height) / 2;
    return {left, top, left + std::max(width, 1), top + std::max(height, 1)};
}

Resampler::Resampler(int sourceWidth, int sourceHeight, Rect placed, int targetWidth,
                     int targetHeight)
    : sourceWidth_(sourceWidth),
      sourceHeight_(sourceHeight),
      placed_(placed),
      targetWidth_(targetWidth),
      targetHeight_(targetHeight) {
    if (sourceWidth < 1 || sourceHeight < 1 || placed.empty())
        throw std::invalid_argument("nothing to scale");
    covered_ = placed.intersected({0, 0, targetWidth, targetHeight});
    if (covered_.empty()) return;
    columns_ = buildAxis(sourceWidth, placed.left, placed.width(), covered_.left, covered_.right);
    rows_ = buildAxis(sourceHeight, placed.top, placed.height(), covered_.top, covered_.bottom);
}

bool Resampler::sameGeometry(int sourceWidth, int sourceHeight, Rect placed, int targetWidth,
                             int targetHeight) const {
    return sourceWidth == sourceWidth_ && sourceHeight == sourceHeight_ && placed == placed_ &&
           targetWidth == targetWidth_ && targetHeight == targetHeight_;
}

bool Resampler::hasSse2() {
#if defined(__i386__) || defined(__x86_64__)
    return __builtin_cpu_supports("sse2");
#else
    return false;
#endif
}

void Resampler::draw(const Bitmap& source, Bitmap& target, int top, int bottom) const {
    static const Path best = hasSse2() ? Path::Sse2 : Path::Plain;
    draw(source, target, top, bottom, best);
}

void Resampler::draw(const Bitmap& source, Bitmap& target, int top, int bottom, Path path) const {
    if (source.width() != sourceWidth_ || source.height() != sourceHeight_ ||
        target.width() != targetWidth_ || target.height() != targetHeight_)
        throw std::invalid_argument("pictures of another size than the scaler's");
    const int from = std::max(top, covered_.top);
    const int to = std::min(bottom, covered_.bottom);
    if (from >= to || covered_.empty()) return;
    const bool vector = path == Path::Sse2;
    // Only the source columns some output column reads, and a spare pixel
    // for the pairs of taps.
    const Taps& rightmost = columns_.taps.back();
    const int columnFrom = columns_.taps.front().first;
    const int columnTo = rightmost.first + rightmost.count;
    std::vector<std::int16_t> middle(static_cast<std::size_t>(columnTo - columnFrom + 1) * 4, 0);
    for (int y = from; y < to; ++y) {
        const Taps& rowTaps = rows_.taps[static_cast<std::size_t>(y - covered_.top)];
        const std::int16_t* rowWeights = rows_.weights.data() + rowTaps.weightsAt;
        Pixel* out = target.row(y) + covered_.left;
        if (vector) {
            resampling::filterColumnsSse2(source, rowTaps, rowWeights, columnFrom, columnTo, middle.data());
            resampling::filterRowSse2(middle.data(), columnFrom, columns_, out);
        } else {
            resampling::filterColumnsPlain(source, rowTaps, rowWeights, columnFrom, columnTo, middle.data());
            resampling::filterRowPlain(middle.data(), columnFrom, columns_, out);
        }
    }
    target.markDamaged({covered_.left, from, covered_.right, to});
}

}  // namespace gfx
