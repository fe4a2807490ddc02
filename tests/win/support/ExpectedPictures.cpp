#include "tests/win/support/ExpectedPictures.h"

#include "tests/win/support/ScratchFolder.h"
#include "tests/win/support/TempFolder.h"
#include "toolkit/graphics/BmpFile.h"
#include "toolkit/graphics/JpegDecoder.h"
#include "toolkit/graphics/Resampler.h"

namespace bench {

namespace {
constexpr int kBaseWidth = 800;
constexpr int kBaseHeight = 600;
constexpr int kFlagWidth = 200;
constexpr int kFlagHeight = 116;
}  // namespace

gfx::Bitmap committedPhotograph(int number) {
    return gfx::decodeJpeg(readFile(sourceFile("saver/resources/IMAGE" + std::to_string(number) + ".jpg")));
}

gfx::Bitmap committedFlagStrip() { return gfx::decodeBmp(readFile(sourceFile("saver/resources/FLAGS.bmp"))); }

gfx::Rect flagRectangle(int width, int height) {
    return {width - 220, height - 150, width - 220 + kFlagWidth, height - 150 + kFlagHeight};
}

gfx::Bitmap flagFrame(int frame) {
    gfx::Bitmap picture(kFlagWidth, kFlagHeight);
    picture.copyFrom(committedFlagStrip(), {(frame - 1) * kFlagWidth, 0, frame * kFlagWidth, kFlagHeight},
                     picture.bounds());
    return picture;
}

gfx::Bitmap preparedScreen(int number, Placement placement, int width, int height, bool withFlag,
                           int randomX, int randomY) {
    return preparedScreen(committedPhotograph(number), placement, width, height, withFlag, randomX, randomY);
}

gfx::Bitmap preparedScreen(const gfx::Bitmap& photograph, Placement placement, int width, int height,
                           bool withFlag, int randomX, int randomY) {
    gfx::Bitmap screen(width, height);
    switch (placement) {
        case Placement::Stretch: screen.stretchFrom(photograph, screen.bounds()); break;
        case Placement::Plain: screen.copyFrom(photograph, photograph.bounds()); break;
        case Placement::Random:
            screen.copyFrom(photograph, {0, 0, kBaseWidth, kBaseHeight},
                            {randomX, randomY, randomX + kBaseWidth, randomY + kBaseHeight});
            break;
        case Placement::Filling:
        case Placement::Whole: {
            const int pw = photograph.width(), ph = photograph.height();
            const gfx::Rect placed = placement == Placement::Filling ? gfx::coveringRect(pw, ph, width, height)
                                                                     : gfx::fittingRect(pw, ph, width, height);
            gfx::Resampler(pw, ph, placed, width, height).draw(photograph, screen, 0, height);
            break;
        }
    }
    if (withFlag) {
        gfx::Bitmap flag = flagFrame(1);
        const gfx::Rect place = flagRectangle(width, height);
        // In plain placement nothing beyond the photograph is drawn, the flag included.
        const gfx::Rect drawn = placement == Placement::Plain ? place.intersected(photograph.bounds()) : place;
        screen.copyFrom(flag, drawn.offset(-place.left, -place.top), drawn);
    }
    return screen;
}

std::optional<gfx::Rect> findRandomPlacement(const gfx::Bitmap& screen, int number) {
    const gfx::Bitmap photograph = committedPhotograph(number);
    // Clear of where the flag may lie over the photograph.
    const int samples[][2] = {{0, 0}, {799, 0}, {0, 599}, {400, 300}, {123, 456}, {700, 80}, {500, 500}};
    for (int y = 0; y + kBaseHeight <= screen.height(); ++y)
        for (int x = 0; x + kBaseWidth <= screen.width(); ++x) {
            bool match = true;
            for (const auto& s : samples)
                if (screen.pixel(x + s[0], y + s[1]) != photograph.pixel(s[0], s[1])) {
                    match = false;
                    break;
                }
            if (match) return gfx::Rect{x, y, x + kBaseWidth, y + kBaseHeight};
        }
    return std::nullopt;
}

bool sameInside(const gfx::Bitmap& screen, const gfx::Bitmap& expected, const gfx::Rect& area) {
    const gfx::Rect r = area.intersected(screen.bounds()).intersected(expected.bounds());
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (screen.pixel(x, y) != expected.pixel(x, y)) return false;
    return true;
}

}  // namespace bench

#include <fstream>

#include "tests/win/support/Process.h"
#include "tests/win/support/ScreenPixels.h"
#include "tests/win/support/Wait.h"

namespace bench {

namespace {

void writeBmp(const gfx::Bitmap& picture, const std::string& path) {
    const std::uint32_t pixelBytes = static_cast<std::uint32_t>(picture.width() * picture.height() * 4);
    std::ofstream out(path, std::ios::binary);
    auto put = [&out](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    out << "BM";
    put(54 + pixelBytes, 4);
    put(0, 4);
    put(54, 4);
    put(40, 4);
    put(static_cast<std::uint32_t>(picture.width()), 4);
    put(static_cast<std::uint32_t>(-picture.height()), 4);
    put(1, 2);
    put(32, 2);
    put(0, 4);
    put(pixelBytes, 4);
    put(0, 16);
    out.write(reinterpret_cast<const char*>(picture.data()), pixelBytes);
}

// Waits until the capture shows the expectation; when it never does, both
// pictures are kept as BMP files beside the test program for a look.
bool comesToShow(gfx::Bitmap (*capture)(), const gfx::Bitmap& expected, const std::string& name) {
    gfx::Bitmap shown;
    if (waitUntil([&] { return (shown = capture()) == expected; })) return true;
    writeBmp(shown, programFolder() + name + "-shown.bmp");
    writeBmp(expected, programFolder() + name + "-expected.bmp");
    return false;
}

}  // namespace

bool screenComesToShow(const gfx::Bitmap& expected, const std::string& name) {
    return comesToShow(captureScreen, expected, name);
}

bool desktopComesToShow(const gfx::Bitmap& expected, const std::string& name) {
    return comesToShow(captureDesktop, expected, name);
}

namespace {

// Whether the part of the desktop shows the monitor's picture.
bool shows(const gfx::Bitmap& part, const MonitorPicture& monitor) {
    if (!monitor.withFlag) return part == monitor.picture;
    const gfx::Rect flag = flagRectangle(part.width(), part.height());
    gfx::Bitmap expected = monitor.picture;
    expected.copyFrom(part, flag);
    if (!(part == expected)) return false;
    gfx::Bitmap shownFlag(flag.width(), flag.height());
    shownFlag.copyFrom(part, flag, shownFlag.bounds());
    for (int frame = 1; frame <= 8; ++frame)
        if (shownFlag == flagFrame(frame)) return true;
    return false;
}

}  // namespace

bool monitorsComeToShow(const std::vector<MonitorPicture>& monitors, const std::string& name) {
    const POINT origin{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN)};
    gfx::Bitmap shot;
    auto allShow = [&] {
        shot = captureDesktop();
        for (const MonitorPicture& monitor : monitors) {
            const gfx::Rect area = monitor.area.offset(-origin.x, -origin.y);
            gfx::Bitmap part(area.width(), area.height());
            part.copyFrom(shot, area, part.bounds());
            if (!shows(part, monitor)) return false;
        }
        return true;
    };
    if (waitUntil(allShow)) return true;
    gfx::Bitmap expected = shot;
    for (const MonitorPicture& monitor : monitors)
        expected.copyFrom(monitor.picture, monitor.picture.bounds(), monitor.area.offset(-origin.x, -origin.y));
    writeBmp(shot, programFolder() + name + "-shown.bmp");
    writeBmp(expected, programFolder() + name + "-expected.bmp");
    return false;
}

}  // namespace bench
