#include "toolkit/graphics/CopyBatch.h"

#include <algorithm>
#include <cstring>

namespace gfx {

void CopyBatch::copy(const Bitmap& source, Bitmap& target) {
    const Rect limit = target.bounds().intersected(source.bounds());
    clipped_.clear();
    edges_.clear();
    for (const Rect& r : added_) {
        const Rect c = r.normalized().intersected(limit);
        if (c.empty()) continue;
        target.markDamaged(c);
        clipped_.push_back(c);
        edges_.push_back(c.top);
        edges_.push_back(c.bottom);
    }
    added_.clear();
    // A bitmap copied onto itself in the same place stays as it is.
    if (clipped_.empty() || &source == &target) return;

    std::sort(clipped_.begin(), clipped_.end(),
              [](const Rect& a, const Rect& b) { return a.top < b.top; });
    std::sort(edges_.begin(), edges_.end());
    edges_.erase(std::unique(edges_.begin(), edges_.end()), edges_.end());
    active_.clear();
    nextToStart_ = 0;
    for (std::size_t i = 0; i + 1 < edges_.size(); ++i) {
        advanceTo(edges_[i]);
        if (!runs_.empty()) copyRows(source, target, edges_[i], edges_[i + 1]);
    }
}

// Every rectangle begins and ends on an edge, so those active from one
// edge cover all the rows up to the next.
void CopyBatch::advanceTo(int edge) {
    active_.erase(std::remove_if(active_.begin(), active_.end(),
                                 [edge](const Rect& r) { return r.bottom <= edge; }),
                  active_.end());
    const auto byLeft = [](const Rect& a, const Rect& b) { return a.left < b.left; };
    for (; nextToStart_ < clipped_.size() && clipped_[nextToStart_].top == edge; ++nextToStart_) {
        const Rect& r = clipped_[nextToStart_];
        active_.insert(std::upper_bound(active_.begin(), active_.end(), r, byLeft), r);
    }
    runs_.clear();
    for (const Rect& r : active_) runs_.add(r.left, r.right);
}

void CopyBatch::copyRows(const Bitmap& source, Bitmap& target, int top, int bottom) {
    const int width = target.width();
    const std::vector<Run>& runs = runs_.runs();
    if (runs.size() == 1 && runs[0].left == 0 && runs[0].right == width &&
        source.width() == width) {
        // Whole rows lie end to end in both pictures: one block.
        std::memcpy(target.row(top), source.row(top),
                    static_cast<std::size_t>(width) * static_cast<std::size_t>(bottom - top) *
                        sizeof(Pixel));
        return;
    }
    const bool narrow = std::all_of(runs.begin(), runs.end(),
                                    [](const Run& r) { return r.right - r.left <= kNarrow; });
    if (!narrow) {
        runs_.copy(source, target, top, bottom);
        return;
    }
    // The columns of the line dissolves and the strips of the interlace, a
    // pixel or two wide and dozens to a row: each of their pixels reads a
    // cache line of both pictures, and the fewer instructions lie between
    // two such reads, the more of them the processor keeps under way. So a
    // plain load and store for every pixel, through a list of its own (which
    // the stores cannot change, for all the compiler knows of the pixels).
    pixels_.clear();
    for (const Run& run : runs)
        for (int x = run.left; x < run.right; ++x) pixels_.push_back(x);
    const int* const first = pixels_.data();
    const int* const last = first + pixels_.size();
    const Pixel* from = source.row(top);
    Pixel* to = target.row(top);
    for (int y = top; y < bottom; ++y, from += source.width(), to += width)
        for (const int* x = first; x != last; ++x) to[*x] = from[*x];
}

}  // namespace gfx
