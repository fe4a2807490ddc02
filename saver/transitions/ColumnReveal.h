#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "saver/transitions/TransitionEngine.h"

// Copies one-pixel columns of the composed picture onto the same place of the
// screen, clipped as revealing each column on its own would be, and records
// each one as changed in the order given. A lone column touches one pixel per
// row, each on a memory page of its own on a wide screen; walking the rows
// once over all the columns of a tick, left to right, reads and writes both
// pictures in memory order instead, which is what keeps such a tick cheap at 4K.
inline void revealColumns(TransitionEngine& engine, std::span<const int> columns) {
    gfx::Bitmap& screen = engine.pictures().screen;
    const gfx::Bitmap& composed = engine.pictures().composed;
    const int width = std::min(screen.width(), composed.width());
    const int height = std::min(screen.height(), composed.height());
    auto onPicture = [width](int x) { return x >= 0 && x < width; };

    std::array<int, 64> batch;
    while (!columns.empty()) {
        const std::span<const int> now = columns.first(std::min(columns.size(), batch.size()));
        columns = columns.subspan(now.size());
        const auto batchEnd = std::copy_if(now.begin(), now.end(), batch.begin(), onPicture);
        std::sort(batch.begin(), batchEnd);
        for (int y = 0; y < height; ++y) {
            const gfx::Pixel* from = composed.row(y);
            gfx::Pixel* to = screen.row(y);
            for (auto x = batch.begin(); x != batchEnd; ++x) to[*x] = from[*x];
        }
        if (height == 0) continue;
        for (const int x : now)
            if (onPicture(x)) screen.markDamaged({x, 0, x + 1, height});
    }
}
