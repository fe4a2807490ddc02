#include "toolkit/graphics/Bitmap.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace gfx {

Bitmap::Bitmap(int width, int height, Pixel fill) { resize(width, height, fill); }

Bitmap::Bitmap(const Bitmap& o) : damage_(o.damage_) { takeCopy(o.pixels_, o.width_, o.height_); }

// A placed source keeps its pixels, so the copy here can only fail for want
// of memory, which ends the program as any failed move would.
Bitmap::Bitmap(Bitmap&& o) noexcept {
    if (o.memory_) {
        takeCopy(o.pixels_, o.width_, o.height_);
        damage_ = o.damage_;
    } else {
        takeOver(o);
    }
}

Bitmap& Bitmap::operator=(const Bitmap& o) {
    if (this != &o) {
        takeCopy(o.pixels_, o.width_, o.height_);
        damage_ = o.damage_;
    }
    return *this;
}

Bitmap& Bitmap::operator=(Bitmap&& o) noexcept {
    if (memory_ || o.memory_) return *this = static_cast<const Bitmap&>(o);
    if (this != &o) takeOver(o);
    return *this;
}

void Bitmap::takeOver(Bitmap& o) noexcept {
    width_ = std::exchange(o.width_, 0);
    height_ = std::exchange(o.height_, 0);
    own_ = std::exchange(o.own_, {});
    pixels_ = own_.data();
    o.pixels_ = nullptr;
    damage_ = std::exchange(o.damage_, {});
}

void Bitmap::takeCopy(const Pixel* source, int width, int height) {
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (memory_) {
        Pixel* target = memory_->allocate(width, height);
        std::copy_n(source, count, target);
        pixels_ = target;
    } else {
        own_.assign(source, source + count);
        pixels_ = own_.data();
    }
    width_ = width;
    height_ = height;
}

void Bitmap::placeIn(PixelMemory* memory) {
    if (memory == memory_) return;
    PixelMemory* const previous = std::exchange(memory_, memory);
    try {
        takeCopy(pixels_, width_, height_);
    } catch (...) {
        memory_ = previous;
        throw;
    }
    if (memory_) own_ = {};
}

void Bitmap::resize(int width, int height, Pixel fill) {
    if (width < 0 || height < 0) throw std::invalid_argument("negative bitmap size");
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (memory_) {
        pixels_ = memory_->allocate(width, height);
        std::fill_n(pixels_, count, fill);
    } else {
        own_.assign(count, fill);
        pixels_ = own_.data();
    }
    width_ = width;
    height_ = height;
    damage_.clear();
    if (!empty()) markDamaged(bounds());
}

bool Bitmap::operator==(const Bitmap& o) const {
    return width_ == o.width_ && height_ == o.height_ &&
           std::equal(pixels_, pixels_ + pixelCount(), o.pixels_);
}

void Bitmap::fill(Rect area, Pixel colour) {
    const Rect r = area.normalized().intersected(bounds());
    if (r.empty()) return;
    for (int y = r.top; y < r.bottom; ++y) std::fill(row(y) + r.left, row(y) + r.right, colour);
    markDamaged(r);
}

void Bitmap::copyFrom(const Bitmap& src, Rect srcRect, Rect dstRect) {
    Rect s = srcRect.normalized();
    Rect d = dstRect.normalized();
    if (s.width() != d.width() || s.height() != d.height())
        throw std::invalid_argument("copy rectangles differ in size");
    // Clip against the source, then the destination, moving both alike.
    const int dx = d.left - s.left;
    const int dy = d.top - s.top;
    s = s.intersected(src.bounds()).intersected(bounds().offset(-dx, -dy));
    if (s.empty()) return;
    d = s.offset(dx, dy);
    const std::size_t bytes = static_cast<std::size_t>(s.width()) * sizeof(Pixel);
    if (s.width() == width_ && src.width_ == width_) {
        // Whole rows lie end to end: one block, which memmove copies fastest.
        std::memmove(row(d.top), src.row(s.top), bytes * static_cast<std::size_t>(s.height()));
    } else if (&src == this && dy > 0) {
        for (int y = s.bottom - 1; y >= s.top; --y)
            std::memmove(row(y + dy) + d.left, src.row(y) + s.left, bytes);
    } else {
        for (int y = s.top; y < s.bottom; ++y)
            std::memmove(row(y + dy) + d.left, src.row(y) + s.left, bytes);
    }
    markDamaged(d);
}

void Bitmap::stretchFrom(const Bitmap& src, Rect dstRect, Rect clip) {
    const Rect d = dstRect.normalized();
    const Rect clipped = d.intersected(bounds()).intersected(clip.normalized());
    if (clipped.empty() || src.empty()) return;
    // Column map computed once per call; integer centre sampling.
    std::vector<int> sourceX(static_cast<std::size_t>(clipped.width()));
    for (int x = clipped.left; x < clipped.right; ++x)
        sourceX[static_cast<std::size_t>(x - clipped.left)] = static_cast<int>(
            (static_cast<long long>(x - d.left) * src.width()) / d.width());
    int previousSy = -1;
    for (int y = clipped.top; y < clipped.bottom; ++y) {
        const int sy =
            static_cast<int>((static_cast<long long>(y - d.top) * src.height()) / d.height());
        Pixel* out = row(y) + clipped.left;
        if (sy == previousSy && &src != this) {
            // Enlarging repeats source rows: copy the row just made.
            std::memcpy(out, row(y - 1) + clipped.left, sourceX.size() * sizeof(Pixel));
            continue;
        }
        const Pixel* in = src.row(sy);
        for (std::size_t i = 0; i < sourceX.size(); ++i) out[i] = in[sourceX[i]];
        previousSy = sy;
    }
    markDamaged(clipped);
}

}  // namespace gfx
