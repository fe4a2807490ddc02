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

}  // namespace mediagen
