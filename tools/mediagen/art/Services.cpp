#include "tools/mediagen/art/Services.h"

#include <cmath>
#include <numbers>

#include "tools/mediagen/art/Painter.h"
#include "tools/mediagen/art/Palette.h"
#include "tools/mediagen/art/Shapes.h"
#include "tools/mediagen/imaging/Imaging.h"
#include "tools/mediagen/imaging/Reduce.h"

namespace mediagen {

namespace {

// A print with a white border, turned by `degrees` about its centre.
void paintPrint(Painter& p, const vips::VImage& photo, double cx, double cy, double degrees) {
    constexpr double kHalfW = 20, kHalfH = 15, kBorder = 2.5;
    const double a = degrees * std::numbers::pi / 180;
    const double c = std::cos(a), s = std::sin(a);
    auto local = [=](double x, double y) {
        return std::pair{(x - cx) * c + (y - cy) * s, -(x - cx) * s + (y - cy) * c};
    };
    const gfx::Bitmap small = toBitmap(reduce(photo, static_cast<int>(2 * (kHalfW - kBorder)),
                                              static_cast<int>(2 * (kHalfH - kBorder))));
    p.fill([&](double x, double y) {
        auto [u, v] = local(x - 1.2, y - 1.8);
        return shapes::box(u, v, -kHalfW, -kHalfH, kHalfW, kHalfH, 1) / 2.2;
    }, hex(0x000000), 0.3);
    p.fill([&](double x, double y) {
        auto [u, v] = local(x, y);
        return shapes::box(u, v, -kHalfW, -kHalfH, kHalfW, kHalfH, 0.6);
    }, [&](double x, double y) {
        auto [u, v] = local(x, y);
        const double px = u + kHalfW - kBorder, py = v + kHalfH - kBorder;
        if (px < 0 || py < 0 || px >= small.width() || py >= small.height()) return hex(0xFBFBF8);
        return fromPixel(small.pixel(static_cast<int>(px), static_cast<int>(py)));
    });
}

}  // namespace

gfx::Bitmap stockPhotosPicture(const vips::VImage& photoA, const vips::VImage& photoB,
                               const vips::VImage& photoC) {
    Painter p(kServiceSize, kServiceSize);
    paintPrint(p, photoA, 28, 22, -14);
    paintPrint(p, photoB, 36, 32, 9);
    paintPrint(p, photoC, 31, 44, -3);
    return p.flatten(kDialogFace);
}

gfx::Bitmap cameraPicture() {
    using namespace shapes;
    Painter p(kServiceSize, kServiceSize);
    p.fill([](double x, double y) { return ellipse(x, y, 33, 57, 26, 3) / 2; }, hex(0x000000), 0.3);
    p.fill([](double x, double y) { return box(x, y, 21, 12, 44, 22, 2.5); },
           [](double, double y) { return mix(hex(0x4A4E55), hex(0x24272B), clamp01((y - 12) / 10)); });
    p.fill([](double x, double y) { return box(x, y, 9, 14, 18, 19, 1.5); }, hex(0xB8382E));
    p.fill([](double x, double y) { return box(x, y, 5, 19, 60, 54, 5); },
           [](double, double y) { return mix(hex(0x50555D), hex(0x1B1D21), clamp01((y - 19) / 35)); });
    // Leatherette band across the middle.
    p.fill([](double x, double y) { return box(x, y, 5, 27, 60, 47, 0); }, hex(0x17181B), 0.6);
    p.fill([](double x, double y) { return box(x, y, 47, 22, 56, 27, 1); }, hex(0xDDE3EA));
    p.fill([](double x, double y) { return circle(x, y, 32.5, 36.5, 14.5); },
           [](double x, double y) { return mix(hex(0xE4E6EA), hex(0x6B7079), clamp01((x + y - 40) / 36)); });
    p.fill([](double x, double y) { return circle(x, y, 32.5, 36.5, 11.5); }, hex(0x101114));
    p.fill([](double x, double y) { return circle(x, y, 32.5, 36.5, 8.5); },
           [](double x, double y) {
               const double d = std::hypot(x - 30, y - 33) / 11;
               return mix(hex(0x3C5E9E), hex(0x0A0F24), clamp01(d));
           });
    p.fill([](double x, double y) { return circle(x, y, 32.5, 36.5, 3.2); }, hex(0x05060A));
    p.fill([](double x, double y) { return circle(x, y, 28.8, 32.6, 2.2); }, hex(0xFFFFFF), 0.85);
    p.fill([](double x, double y) { return circle(x, y, 36.5, 40.5, 1.0); }, hex(0x9FC3FF), 0.6);
    return p.flatten(kDialogFace);
}

gfx::Bitmap customSaverPicture(const vips::VImage& photo) {
    using namespace shapes;
    constexpr int kLeft = 8, kTop = 9, kRight = 57, kBottom = 44;
    Painter p(kServiceSize, kServiceSize);
    p.fill([](double x, double y) { return ellipse(x, y, 33, 59, 18, 2.5) / 2; }, hex(0x000000), 0.25);
    p.fill([](double x, double y) { return ellipse(x, y, 32.5, 57, 15, 3.5); },
           [](double, double y) { return mix(hex(0xD5D8DE), hex(0x7C828C), clamp01((y - 53) / 8)); });
    p.fill([](double x, double y) { return polygon(x, y, {{28, 49}, {37, 49}, {39, 57}, {26, 57}}); }, hex(0x8A8F98));
    p.fill([](double x, double y) { return box(x, y, 3, 4, 62, 50, 3.5); },
           [](double, double y) { return mix(hex(0xF0F1F3), hex(0x9EA3AC), clamp01(y / 50)); });
    p.fill([](double x, double y) { return box(x, y, 6.5, 7.5, 58.5, 45.5, 1); }, hex(0x25282C));
    gfx::Bitmap out = p.flatten(kDialogFace);
    const gfx::Bitmap screen = toBitmap(reduce(photo, kRight - kLeft, kBottom - kTop));
    out.copyFrom(screen, screen.bounds(), screen.bounds().offset(kLeft, kTop));
    return out;
}

}  // namespace mediagen
