#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/graphics/Rect.h"

namespace gfx {

// 0x00RRGGBB: in memory B, G, R, unused, the layout of a 32-bit top-down DIB,
// so a Windows DIB section can show the buffer without conversion.
using Pixel = std::uint32_t;

constexpr Pixel rgb(unsigned r, unsigned g, unsigned b) {
    return (Pixel(r & 0xFF) << 16) | (Pixel(g & 0xFF) << 8) | Pixel(b & 0xFF);
}
constexpr unsigned redOf(Pixel p) { return (p >> 16) & 0xFF; }
constexpr unsigned greenOf(Pixel p) { return (p >> 8) & 0xFF; }
constexpr unsigned blueOf(Pixel p) { return p & 0xFF; }

constexpr Pixel kBlack = 0;

// A picture as one contiguous buffer of 32-bit pixels, top row first.
// Every drawing operation normalises inverted rectangles, clips to the
// picture and records the rectangle it changed, so a window showing the
// bitmap can present just those parts.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = kBlack);

    int width() const { return width_; }
    int height() const { return height_; }
    Rect bounds() const { return {0, 0, width_, height_}; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    // New size, every pixel set to fill; the whole picture counts as changed.
    void resize(int width, int height, Pixel fill = kBlack);

    Pixel* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const Pixel* row(int y) const {
        return pixels_.data() + static_cast<std::size_t>(y) * width_;
    }
    Pixel pixel(int x, int y) const { return row(y)[x]; }
    void setPixel(int x, int y, Pixel p) { row(y)[x] = p; }
    Pixel* data() { return pixels_.data(); }
    const Pixel* data() const { return pixels_.data(); }

    void fill(Rect area, Pixel colour);

    // Copies the source rectangle of src onto the destination rectangle of this
    // bitmap, unscaled: both are normalised and must have the same size. Parts
    // outside either picture are clipped on both sides alike; a rectangle of
    // zero width or height copies nothing.
    void copyFrom(const Bitmap& src, Rect srcRect, Rect dstRect);
    void copyFrom(const Bitmap& src, Rect sameRect) { copyFrom(src, sameRect, sameRect); }

    // Draws the whole of src scaled onto dstRect by nearest neighbour
    // (pixels dropped or repeated, never smoothed).
    void stretchFrom(const Bitmap& src, Rect dstRect);

    // The rectangles changed since the last call, in order.
    const std::vector<Rect>& damage() const { return damage_; }
    void clearDamage() { damage_.clear(); }

    // For code that writes pixels through row(): records what it changed.
    void markDamaged(const Rect& r) { damage_.push_back(r); }

    bool operator==(const Bitmap& o) const {
        return width_ == o.width_ && height_ == o.height_ && pixels_ == o.pixels_;
    }

private:

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
    std::vector<Rect> damage_;
};

}  // namespace gfx
