#pragma once

#include <algorithm>
#include <vector>

#include "toolkit/graphics/Bitmap.h"

namespace gfx {

// [left, right) of one row.
struct Run {
    int left;
    int right;
};

// The runs of pixels that a band of rows copies from one bitmap onto the
// same place of another: the row loop of the batched copies. Runs are added
// in order of their left edges; one that touches or overlaps the last joins
// it, so each pixel of a row is copied once, left to right.
//
// The runs keep their storage from one band to the next, so a band of no
// more runs than before allocates nothing.
class CopyRuns {
public:
    void clear() { runs_.clear(); }
    void add(int left, int right) {
        if (!runs_.empty() && left <= runs_.back().right)
            runs_.back().right = std::max(runs_.back().right, right);
        else
            runs_.push_back({left, right});
    }

    bool empty() const { return runs_.empty(); }
    const std::vector<Run>& runs() const { return runs_; }

    // Copies the runs of the rows from top to bottom (exclusive), row by row,
    // each row's runs left to right. The runs and rows lie inside both bitmaps.
    void copy(const Bitmap& source, Bitmap& target, int top, int bottom) const;

private:
    std::vector<Run> runs_;
};

}  // namespace gfx
