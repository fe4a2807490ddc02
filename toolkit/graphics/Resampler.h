#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/graphics/Bitmap.h"

namespace gfx {

// Where a picture of sourceWidth x sourceHeight lands when scaled in
// proportion onto a target of targetWidth x targetHeight, centred: covering
// the whole target (its overhang cut), or whole inside it (bars left over).
// The rectangle is in target coordinates and may reach beyond the target.
Rect coveringRect(int sourceWidth, int sourceHeight, int targetWidth, int targetHeight);
Rect fittingRect(int sourceWidth, int sourceHeight, int targetWidth, int targetHeight);

// Scales a whole picture onto a rectangle of another, smoothly: Catmull-Rom
// when enlarging, the same kernel widened to the reduction when reducing, so
// nothing aliases. The weights are fixed point and computed once, here; the
// drawing is integer arithmetic only, so every processor gives the same
// bytes.
class Resampler {
public:
    // A source of sourceWidth x sourceHeight drawn onto `placed` of a target
    // of targetWidth x targetHeight; only the part inside the target is drawn.
    Resampler(int sourceWidth, int sourceHeight, Rect placed, int targetWidth, int targetHeight);

    // The target rectangle that draw() fills: placed, clipped to the target.
    Rect covered() const { return covered_; }

    // Draws target rows [top, bottom) of the covered rectangle from source,
    // which must have the size given at construction; rows outside it are
    // left alone. Records the rectangle drawn as damage of target. Uses the
    // processor's SSE2 where it has it: the bytes are the same either way.
    void draw(const Bitmap& source, Bitmap& target, int top, int bottom) const;

    enum class Path { Plain, Sse2 };
    static bool hasSse2();
    // The same with a path of the caller's choosing (Sse2 only where hasSse2()).
    void draw(const Bitmap& source, Bitmap& target, int top, int bottom, Path path) const;

    bool sameGeometry(int sourceWidth, int sourceHeight, Rect placed, int targetWidth,
                      int targetHeight) const;

    // One output pixel's taps along an axis: the first source index and
    // weights summing to kOne, padded with a zero to an even count so that
    // vector code can take them in pairs.
    static constexpr int kWeightBits = 14;
    static constexpr int kOne = 1 << kWeightBits;
    struct Taps {
        int first = 0;
        int count = 0;
        int weightsAt = 0;  // index into the axis's weights
    };
    struct Axis {
        std::vector<Taps> taps;  // one per covered output pixel
        std::vector<std::int16_t> weights;
    };
    // Between the two passes a source row is filtered down the columns into
    // four 16-bit channels a pixel (blue, green, red, unused) holding
    // kMiddleBits bits below a channel's unit.
    static constexpr int kMiddleBits = 6;

private:
    int sourceWidth_;
    int sourceHeight_;
    Rect placed_;
    int targetWidth_;
    int targetHeight_;
    Rect covered_;
    Axis columns_;
    Axis rows_;
};

}  // namespace gfx
