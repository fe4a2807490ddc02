#pragma once

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "saver/transitions/TransitionEngine.h"

// Where the composed picture lies on the screen.
inline gfx::Rect composedArea(const SaverPictures& pictures) {
    return pictures.screen.bounds().intersected(pictures.composed.bounds());
}

inline testing::AssertionResult showsComposed(const SaverPictures& pictures) {
    const gfx::Rect area = composedArea(pictures);
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (pictures.screen.pixel(x, y) != pictures.composed.pixel(x, y))
                return testing::AssertionFailure() << "stale pixel at (" << x << ", " << y << ")";
    return testing::AssertionSuccess();
}

// How often each screen pixel was drawn, summed over damage rectangles.
class CopyCounter {
public:
    explicit CopyCounter(const gfx::Bitmap& screen)
        : width_(screen.width()),
          counts_(static_cast<std::size_t>(screen.width()) * screen.height(), 0) {}

    void add(const std::vector<gfx::Rect>& rects) {
        for (const gfx::Rect& r : rects)
            for (int y = r.top; y < r.bottom; ++y)
                for (int x = r.left; x < r.right; ++x) ++counts_[index(x, y)];
    }

    // Every pixel of the area drawn `times` times, every other pixel never.
    testing::AssertionResult eachPixelDrawn(int times, const gfx::Rect& area) const {
        const int height = static_cast<int>(counts_.size()) / width_;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width_; ++x) {
                const bool inside = x >= area.left && x < area.right && y >= area.top &&
                                    y < area.bottom;
                const int expected = inside ? times : 0;
                const int got = counts_[index(x, y)];
                if (got != expected)
                    return testing::AssertionFailure() << "pixel (" << x << ", " << y
                                                       << ") drawn " << got << " times, not "
                                                       << expected;
            }
        return testing::AssertionSuccess();
    }

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * width_ + static_cast<std::size_t>(x);
    }

    int width_;
    std::vector<std::uint8_t> counts_;
};
