#include "toolkit/graphics/CopyRuns.h"

#include <cstring>

namespace gfx {

void CopyRuns::copy(const Bitmap& source, Bitmap& target, int top, int bottom) const {
    const Run* const first = runs_.data();
    const Run* const last = first + runs_.size();
    const int sourceWidth = source.width();
    const int targetWidth = target.width();
    const Pixel* from = source.row(top);
    Pixel* to = target.row(top);
    for (int y = top; y < bottom; ++y, from += sourceWidth, to += targetWidth)
        for (const Run* run = first; run != last; ++run)
            std::memcpy(to + run->left, from + run->left,
                        static_cast<std::size_t>(run->right - run->left) * sizeof(Pixel));
}

}  // namespace gfx
