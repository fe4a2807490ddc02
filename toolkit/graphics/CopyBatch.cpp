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
    for (const Rect& r : active_) {
        if (!runs_.empty() && r.left <= runs_.back().right)
            runs_.back().right = std::max(runs_.back().right, r.right);
        else
            runs_.push_back({r.left, r.right});
    }
}

void CopyBatch::copyRows(const Bitmap& source, Bitmap& target, int top, int bottom) const {
    const int width = target.width();
    if (runs_.size() == 1 && runs_[0].left == 0 && runs_[0].right == width &&
        source.width() == width) {
        // Whole rows lie end to end in both pictures: one block.
        std::memcpy(target.row(top), source.row(top),
                    static_cast<std::size_t>(width) * static_cast<std::size_t>(bottom - top) *
                        sizeof(Pixel));
        return;
    }
    for (int y = top; y < bottom; ++y) {
        const Pixel* from = source.row(y);
        Pixel* to = target.row(y);
        for (const Run& run : runs_) {
            const int x = run.left;
            // The narrow columns of the dissolves and the interlace strips
            // are cheaper as plain stores than as calls.
            switch (run.right - x) {
                case 1: to[x] = from[x]; break;
                case 2:
                    to[x] = from[x];
                    to[x + 1] = from[x + 1];
                    break;
                default:
                    std::memcpy(to + x, from + x,
                                static_cast<std::size_t>(run.right - x) * sizeof(Pixel));
                    break;
            }
        }
    }
}

}  // namespace gfx
