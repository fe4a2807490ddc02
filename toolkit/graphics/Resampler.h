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
    // left alone. Records the rectangle drawn as damage of target.
    void draw(const Bitmap& source, Bitmap& target, int top, int bottom) const;

    bool sameGeometry(int sourceWidth, int sourceHeight, Rect placed, int targetWidth,
                      int targetHeight) const;

    // One output pixel's taps along an axis: the first source index and
    // weights summing to kOne.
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
