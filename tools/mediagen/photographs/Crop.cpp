#include "tools/mediagen/photographs/Crop.h"

#include <algorithm>
#include <cstdint>

#include "tools/mediagen/core/ImportError.h"

namespace mediagen {

namespace {

std::string size(int w, int h) { return std::to_string(w) + " x " + std::to_string(h); }

// Where a span of length part, centred on centre, starts inside a whole.
int placed(int centre, int part, int whole) { return std::clamp(centre - part / 2, 0, whole - part); }

}  // namespace

gfx::Rect cropRectangle(const CropRule& rule, int width, int height, const std::string& file) {
    gfx::Rect r;
    if (rule.kind == CropRule::Kind::Rectangle) {
        if (std::int64_t{rule.width} * 3 != std::int64_t{rule.height} * 4)
            throw ImportError(file, "crop " + size(rule.width, rule.height) + " is not 4:3");
        if (std::int64_t{rule.x} + rule.width > width || std::int64_t{rule.y} + rule.height > height)
            throw ImportError(file, "crop " + size(rule.width, rule.height) + " at " + std::to_string(rule.x) + ", " +
                                        std::to_string(rule.y) + " leaves the picture of " + size(width, height));
        r = {rule.x, rule.y, rule.x + rule.width, rule.y + rule.height};
    } else {
        int cx = width / 2, cy = height / 2;
        if (rule.kind == CropRule::Kind::Focus) {
            if (rule.x >= width || rule.y >= height)
                throw ImportError(file, "focus " + std::to_string(rule.x) + ", " + std::to_string(rule.y) +
                                            " lies outside the picture of " + size(width, height));
            cx = rule.x;
            cy = rule.y;
        }
        // The largest whole number of 4 x 3 blocks.
        const int blocks = std::min(width / 4, height / 3);
        const int w = 4 * blocks, h = 3 * blocks;
        const int left = placed(cx, w, width), top = placed(cy, h, height);
        r = {left, top, left + w, top + h};
    }
    if (r.width() < kPhotographWidth || r.height() < kPhotographHeight)
        throw ImportError(file, "the part shown, " + size(r.width(), r.height()) + ", is smaller than " +
                                    size(kPhotographWidth, kPhotographHeight));
    return r;
}

}  // namespace mediagen
