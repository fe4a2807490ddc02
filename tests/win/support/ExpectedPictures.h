#pragma once

#include <optional>
#include <string>
#include <vector>

#include "toolkit/graphics/Bitmap.h"

namespace bench {

// Stretch pulls the photograph to the screen's shape; Filling and Whole
// scale it in proportion, covering the screen or between black bars.
enum class Placement { Stretch, Plain, Random, Filling, Whole };

// The committed photograph n, decoded, and the flag strip.
gfx::Bitmap committedPhotograph(int number);
gfx::Bitmap committedFlagStrip();

// What the screen shows once a transition to photograph n has ended, laid
// out as the saver does it (for Random, at the given top-left corner).
gfx::Bitmap preparedScreen(int number, Placement placement, int width, int height,
                           bool withFlag, int randomX = 0, int randomY = 0);
// The same for a photograph of another build's.
gfx::Bitmap preparedScreen(const gfx::Bitmap& photograph, Placement placement, int width, int height,
                           bool withFlag, int randomX = 0, int randomY = 0);

// The flag's rectangle on a screen of that size, and frame k (1..8) of the strip.
gfx::Rect flagRectangle(int width, int height);
gfx::Bitmap flagFrame(int frame);

// Where a randomly placed photograph n lies on the screen, if it is there.
std::optional<gfx::Rect> findRandomPlacement(const gfx::Bitmap& screen, int number);

// Whether the screen, inside an area, equals the expectation.
bool sameInside(const gfx::Bitmap& screen, const gfx::Bitmap& expected, const gfx::Rect& area);

}  // namespace bench

namespace bench {

// Waits until the screen shows the expectation. When it never does, both
// pictures are kept as BMP files beside the test program for a look.
bool screenComesToShow(const gfx::Bitmap& expected, const std::string& name);
// The same over every monitor (captureDesktop).
bool desktopComesToShow(const gfx::Bitmap& expected, const std::string& name);

// What one monitor of the desktop is to show (area in desktop coordinates);
// with a flag, its corner may show any frame of the strip, as the flag waves
// while the picture stands.
struct MonitorPicture {
    gfx::Rect area;
    gfx::Bitmap picture;
    bool withFlag = true;
};
// Waits until every monitor shows its picture at once; the desktop beyond
// the monitors is not looked at. When they never do, the last capture and
// the expectation are kept as above.
bool monitorsComeToShow(const std::vector<MonitorPicture>& monitors, const std::string& name);

}  // namespace bench
