#pragma once

#include <cstddef>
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

// Memory outside a bitmap that can hold its pixels, such as a Windows DIB
// section: a window can then show the very buffer that drawing writes to.
class PixelMemory {
public:
    // Room for width x height pixels, top row first, rows unpadded; null for
    // an empty picture. Throws when there is no room, keeping the buffer it
    // gave before; otherwise that buffer may be released.
    virtual Pixel* allocate(int width, int height) = 0;

protected:
    ~PixelMemory() = default;
};

// A picture as one contiguous buffer of 32-bit pixels, top row first.
// Every drawing operation normalises inverted rectangles, clips to the
// picture and records the rectangle it changed, so a window showing the
// bitmap can present just those parts.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = kBlack);
    // Copies and moves carry the picture and its damage, never the memory it
    // is placed in: a placed bitmap stays there when assigned to, and one
    // moved from it gets its own copy.
    Bitmap(const Bitmap& o);
    Bitmap(Bitmap&& o) noexcept;
    Bitmap& operator=(const Bitmap& o);
    Bitmap& operator=(Bitmap&& o) noexcept;
    ~Bitmap() = default;

    // Moves the pixels into the memory (null: back into the bitmap's own),
    // where every later resize and assignment keeps them. The memory must
    // stay until the bitmap is placed elsewhere or destroyed.
    void placeIn(PixelMemory* memory);

    int width() const { return width_; }
    int height() const { return height_; }
    Rect bounds() const { return {0, 0, width_, height_}; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    // New size, every pixel set to fill; the whole picture counts as changed.
    void resize(int width, int height, Pixel fill = kBlack);

    Pixel* row(int y) { return pixels_ + static_cast<std::size_t>(y) * width_; }
    const Pixel* row(int y) const { return pixels_ + static_cast<std::size_t>(y) * width_; }
    Pixel pixel(int x, int y) const { return row(y)[x]; }
    void setPixel(int x, int y, Pixel p) { row(y)[x] = p; }
    Pixel* data() { return pixels_; }
    const Pixel* data() const { return pixels_; }

    void fill(Rect area, Pixel colour);

    // Copies the source rectangle of src onto the destination rectangle of this
    // bitmap, unscaled: both are normalised and must have the same size. Parts
    // outside either picture are clipped on both sides alike; a rectangle of
    // zero width or height copies nothing.
    void copyFrom(const Bitmap& src, Rect srcRect, Rect dstRect);
    void copyFrom(const Bitmap& src, Rect sameRect) { copyFrom(src, sameRect, sameRect); }

    // Draws the whole of src scaled onto dstRect by nearest neighbour
    // (pixels dropped or repeated, never smoothed).
    void stretchFrom(const Bitmap& src, Rect dstRect) { stretchFrom(src, dstRect, bounds()); }
    // The part of that drawing inside clip alone, pixel for pixel the same:
    // a large stretch can be done a band at a time.
    void stretchFrom(const Bitmap& src, Rect dstRect, Rect clip);

    // The rectangles changed since the last call, in order.
    const std::vector<Rect>& damage() const { return damage_; }
    void clearDamage() { damage_.clear(); }

    // For code that writes pixels through row(): records what it changed.
    void markDamaged(const Rect& r) { damage_.push_back(r); }

    bool operator==(const Bitmap& o) const;

private:
    std::size_t pixelCount() const {
        return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    }
    // Holds a copy of the pixels, wherever the bitmap is placed.
    void takeCopy(const Pixel* source, int width, int height);
    void takeOver(Bitmap& o) noexcept;

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> own_;
    PixelMemory* memory_ = nullptr;
    Pixel* pixels_ = nullptr;  // into own_ or memory_
    std::vector<Rect> damage_;
};

}  // namespace gfx
