#include "tools/mediagen/art/Monitor.h"

#include "tools/mediagen/art/Painter.h"
#include "tools/mediagen/art/Palette.h"
#include "tools/mediagen/art/Shapes.h"

namespace mediagen {

gfx::Bitmap monitorPicture() {
    using namespace shapes;
    Painter p(100, 100);
    // Soft shadow under the foot.
    p.fill([](double x, double y) { return ellipse(x, y, 51, 95, 30, 3.5) / 3; }, hex(0x000000), 0.25);
    p.fill([](double x, double y) { return ellipse(x, y, 50, 92, 25, 5); },
           [](double, double y) { return mix(hex(0xD9DCE2), hex(0x7C828C), clamp01((y - 87) / 10)); });
    p.fill([](double x, double y) { return polygon(x, y, {{43, 77}, {57, 77}, {60, 90}, {40, 90}}); },
           [](double x, double) { return mix(hex(0x9A9FA8), hex(0x5E636B), clamp01((x - 40) / 20)); });
    // Bezel: silver, lit from above, with a dark recess around the glass.
    p.fill([](double x, double y) { return box(x, y, 3, 1, 98, 79, 5); },
           [](double, double y) { return mix(hex(0xF2F3F5), hex(0x9CA1AA), clamp01(y / 80)); });
    p.fill([](double x, double y) { return box(x, y, 4.5, 2.5, 96.5, 77.5, 4); },
           [](double, double y) { return mix(hex(0xDCDFE4), hex(0xB3B8C0), clamp01(y / 80)); });
    p.fill([](double x, double y) { return box(x, y, 9, 7, 93, 72, 1.5); }, hex(0x2A2E33));
    p.fill([](double x, double y) { return circle(x, y, 88.5, 75.3, 1.1); }, hex(0x38D35A));
    p.fill([](double x, double y) { return box(x, y, 44, 74, 56, 76, 1); }, hex(0x8C919A));
    gfx::Bitmap out = p.flatten(kDialogFace);
    out.fill(kMonitorScreen, kMonitorScreenColour);
    return out;
}

}  // namespace mediagen
