#pragma once

#include <vector>

#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/CopyRuns.h"

namespace gfx {

// Rectangles to copy from one bitmap onto the same place of another, all in
// one walk down the rows. The result, the damage list included, is exactly
// what target.copyFrom(source, r) for each rectangle in turn would leave;
// but where each of those walks rows of its own (a column a pixel wide
// reads a cache line, and on a wide picture a memory page, for every pixel),
// the batch reads and writes each row once, left to right, every pixel of it
// once, whatever the shape and order of the rectangles.
//
// The batch keeps its storage from one copy to the next, so copying no more
// rectangles than before allocates nothing.
class CopyBatch {
public:
    void add(const Rect& r) { added_.push_back(r); }

    // Copies what was added since the last call and starts a new batch.
    void copy(const Bitmap& source, Bitmap& target);

private:
    // Makes the rectangles that cover the rows from `edge` to the next edge
    // the active ones, and their runs the runs to copy.
    void advanceTo(int edge);
    void copyRows(const Bitmap& source, Bitmap& target, int top, int bottom);

    std::vector<Rect> added_;
    std::vector<Rect> clipped_;  // sorted by top edge
    std::vector<int> edges_;     // the rows where the set of rectangles changes
    std::vector<Rect> active_;   // those covering the rows at hand, by left edge
    std::size_t nextToStart_ = 0;
    CopyRuns runs_;            // of the rows at hand, left to right
    std::vector<int> pixels_;  // the columns of narrow runs, one by one

    // Runs no wider are copied pixel by pixel.
    static constexpr int kNarrow = 2;
};

}  // namespace gfx
