#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace mediagen::shapes {

// Signed distances in pixels: negative inside, positive outside.

inline double circle(double x, double y, double cx, double cy, double r) {
    return std::hypot(x - cx, y - cy) - r;
}

inline double ellipse(double x, double y, double cx, double cy, double rx, double ry) {
    // Scaled circle: exact on the axes, close enough elsewhere for small radii ratios.
    const double k = std::min(rx, ry);
    return (std::hypot((x - cx) / rx, (y - cy) / ry) - 1) * k;
}

inline double box(double x, double y, double left, double top, double right, double bottom,
                  double radius = 0) {
    const double cx = (left + right) / 2, cy = (top + bottom) / 2;
    const double hx = (right - left) / 2 - radius, hy = (bottom - top) / 2 - radius;
    const double qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
    return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - radius;
}

// A stroke of the given width along the segment a-b, with round caps.
inline double segment(double x, double y, double ax, double ay, double bx, double by, double width) {
    const double px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    const double t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(px - dx * t, py - dy * t) - width / 2;
}

// Any simple polygon, by its corners in order.
inline double polygon(double x, double y, std::initializer_list<std::pair<double, double>> corners) {
    const std::vector<std::pair<double, double>> v(corners);
    double d = 1e300;
    bool inside = false;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        const double ex = v[j].first - v[i].first, ey = v[j].second - v[i].second;
        const double wx = x - v[i].first, wy = y - v[i].second;
        const double t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0, 1.0);
        d = std::min(d, std::hypot(wx - ex * t, wy - ey * t));
        if ((v[i].second > y) != (v[j].second > y) &&
            x < (v[j].first - v[i].first) * (y - v[i].second) / (v[j].second - v[i].second) + v[i].first)
            inside = !inside;
    }
    return inside ? -d : d;
}

}  // namespace mediagen::shapes
