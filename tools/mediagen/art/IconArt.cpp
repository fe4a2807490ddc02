#include "tools/mediagen/art/IconArt.h"

#include <cmath>

#include "tools/mediagen/art/Shapes.h"

namespace mediagen {

// Both icons are drawn in a unit square scaled by the size, so every size
// is painted afresh rather than shrunk from a larger one.

Painter programIconArt(int size) {
    using namespace shapes;
    const double s = size;
    Painter p(size, size);
    p.fill([&](double x, double y) { return box(x / s, y / s, 0.09, 0.11, 0.97, 0.97, 0.06) * s - 0.3; },
           hex(0x000000), 0.35);
    p.fill([&](double x, double y) { return box(x / s, y / s, 0.04, 0.05, 0.92, 0.91, 0.05) * s; },
           [&](double, double y) { return mix(hex(0xFFFFFF), hex(0xD9DDE3), y / s); });
    const double left = 0.12, top = 0.13, right = 0.84, bottom = 0.72;
    auto inPicture = [=](double x, double y) { return box(x / s, y / s, left, top, right, bottom) * s; };
    p.fill(inPicture, [&](double, double y) {
        const double t = (y / s - top) / (bottom - top);
        return mix(hex(0x23407E), hex(0xF7A14F), std::pow(t, 1.3));
    });
    p.fill([&](double x, double y) { return std::max(circle(x / s, y / s, 0.67, 0.31, 0.075) * s, inPicture(x, y)); },
           hex(0xFFE27A));
    p.fill([&](double x, double y) {
        return std::max(polygon(x / s, y / s, {{0.10, 0.62}, {0.28, 0.36}, {0.38, 0.48}, {0.52, 0.30},
                                               {0.70, 0.56}, {0.80, 0.47}, {0.86, 0.55}, {0.86, 0.74}, {0.10, 0.74}}) * s,
                        inPicture(x, y));
    }, [&](double, double y) { return mix(hex(0x3B3763), hex(0x15162E), (y / s - 0.3) / 0.44); });
    p.fill([&](double x, double y) {
        return std::max(polygon(x / s, y / s, {{0.52, 0.30}, {0.585, 0.40}, {0.55, 0.38}, {0.50, 0.41}, {0.465, 0.37}}) * s,
                        inPicture(x, y));
    }, hex(0xF4E9F0));
    return p;
}

Painter joinListIconArt(int size) {
    using namespace shapes;
    const double s = size;
    Painter p(size, size);
    p.fill([&](double x, double y) { return circle(x / s, y / s, 0.56, 0.42, 0.40) * s; },
           [&](double x, double y) {
               const double d = std::hypot(x / s - 0.46, y / s - 0.30) / 0.55;
               return mix(hex(0x9CD0FF), hex(0x0B2F86), clamp01(d));
           });
    // Meridians and parallels, faint.
    for (double k : {-0.22, 0.0, 0.22}) {
        p.fill([&](double x, double y) {
            const double e = std::fabs(ellipse(x / s, y / s, 0.56, 0.42, std::fabs(k) * 1.4 + 0.05, 0.40));
            return std::max(e * s - 0.45, circle(x / s, y / s, 0.56, 0.42, 0.40) * s);
        }, hex(0xD8ECFF), 0.45);
        p.fill([&](double x, double y) {
            return std::max(std::fabs(y / s - (0.42 + k)) * s - 0.45, circle(x / s, y / s, 0.56, 0.42, 0.40) * s);
        }, hex(0xD8ECFF), 0.45);
    }
    // The letter.
    p.fill([&](double x, double y) { return box(x / s, y / s, 0.04, 0.48, 0.70, 0.95, 0.03) * s; },
           [&](double, double y) { return mix(hex(0xFFFFFF), hex(0xC9D6EA), (y / s - 0.48) / 0.47); });
    p.fill([&](double x, double y) {
        const double a = segment(x / s, y / s, 0.06, 0.51, 0.37, 0.74, 0.045) * s;
        const double b = segment(x / s, y / s, 0.37, 0.74, 0.68, 0.51, 0.045) * s;
        return std::min(a, b);
    }, hex(0x3A5FA8));
    p.fill([&](double x, double y) {
        return std::fabs(box(x / s, y / s, 0.04, 0.48, 0.70, 0.95, 0.03)) * s - 0.5;
    }, hex(0x1F3D7A));
    return p;
}

Painter setSaverIconArt(int size) {
    using namespace shapes;
    const double s = size;
    Painter p(size, size);
    // Stand and foot first, so the cabinet overlaps them.
    p.fill([&](double x, double y) { return box(x / s, y / s, 0.40, 0.66, 0.56, 0.82) * s; },
           hex(0x8A8F98));
    p.fill([&](double x, double y) { return box(x / s, y / s, 0.24, 0.80, 0.72, 0.90, 0.03) * s; },
           [&](double, double y) { return mix(hex(0xC4C8CE), hex(0x6E737C), (y / s - 0.80) / 0.10); });
    p.fill([&](double x, double y) { return box(x / s, y / s, 0.03, 0.08, 0.93, 0.72, 0.05) * s; },
           [&](double, double y) { return mix(hex(0xE9ECF0), hex(0xA9AEB6), (y / s - 0.08) / 0.64); });
    auto inScreen = [=](double x, double y) { return box(x / s, y / s, 0.10, 0.15, 0.86, 0.63) * s; };
    p.fill(inScreen, [&](double, double y) {
        return mix(hex(0x0B1640), hex(0x2E5BA8), (y / s - 0.15) / 0.48);
    });
    p.fill([&](double x, double y) { return std::max(circle(x / s, y / s, 0.30, 0.30, 0.08) * s, inScreen(x, y)); },
           hex(0xF3EFC8));
    p.fill([&](double x, double y) {
        return std::max(polygon(x / s, y / s, {{0.10, 0.56}, {0.34, 0.42}, {0.52, 0.52}, {0.70, 0.40},
                                               {0.86, 0.50}, {0.86, 0.63}, {0.10, 0.63}}) * s,
                        inScreen(x, y));
    }, hex(0x16244F));
    // The tick on a green disc, lower right, over everything.
    p.fill([&](double x, double y) { return circle(x / s, y / s, 0.74, 0.70, 0.25) * s; },
           [&](double x, double y) {
               const double d = std::hypot(x / s - 0.68, y / s - 0.62) / 0.36;
               return mix(hex(0x7FE07A), hex(0x1D7A22), clamp01(d));
           });
    p.fill([&](double x, double y) {
        const double a = segment(x / s, y / s, 0.62, 0.71, 0.71, 0.80, 0.075) * s;
        const double b = segment(x / s, y / s, 0.71, 0.80, 0.87, 0.60, 0.075) * s;
        return std::min(a, b);
    }, hex(0xFFFFFF));
    return p;
}

}  // namespace mediagen
