#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace mediagen {

// Working colour: display-space RGB, 1.0 is full brightness. Values above
// 1.0 are allowed while rendering and rolled off when the picture is finished.
struct Rgb {
    double r = 0;
    double g = 0;
    double b = 0;

    constexpr Rgb operator+(Rgb o) const { return {r + o.r, g + o.g, b + o.b}; }
    constexpr Rgb operator-(Rgb o) const { return {r - o.r, g - o.g, b - o.b}; }
    constexpr Rgb operator*(Rgb o) const { return {r * o.r, g * o.g, b * o.b}; }
    constexpr Rgb operator*(double k) const { return {r * k, g * k, b * k}; }
    constexpr Rgb& operator+=(Rgb o) { return *this = *this + o; }
    constexpr Rgb& operator*=(double k) { return *this = *this * k; }
};

// 0xRRGGBB as a working colour.
constexpr Rgb hex(std::uint32_t c) {
    return {((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0};
}

constexpr double clamp01(double x) { return x < 0 ? 0 : (x > 1 ? 1 : x); }

constexpr Rgb mix(Rgb a, Rgb b, double t) { return a + (b - a) * t; }
constexpr double mix(double a, double b, double t) { return a + (b - a) * t; }

constexpr double smoothstep(double e0, double e1, double x) {
    const double t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

constexpr double luminance(Rgb c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b; }

// Keeps the hue while pushing a colour towards or away from its grey.
constexpr Rgb saturate(Rgb c, double amount) {
    const double y = luminance(c);
    return Rgb{y, y, y} + (c - Rgb{y, y, y}) * amount;
}

}  // namespace mediagen
