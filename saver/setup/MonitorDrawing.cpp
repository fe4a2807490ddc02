#include "saver/setup/MonitorDrawing.h"

#include <algorithm>

#include "toolkit/graphics/Resampler.h"

namespace {

using gfx::Rect;

constexpr int kScreenLeft = 12;
constexpr int kScreenTop = 10;
constexpr Rect kScreen{kScreenLeft, kScreenTop, 90, 69};
// The flag control is a row shorter than its picture; the copy leaves out
// one more row and column.
constexpr int kFlagControlWidth = 20;
constexpr int kFlagControlHeight = 11;
constexpr int kFlagLeft = 63;
constexpr int kFlagTop = 57;
// Where the flag stands from the lower right corner of the screen.
constexpr int kFlagFromRight = kScreen.right - kFlagLeft;
constexpr int kFlagFromBottom = kScreen.bottom - kFlagTop;
constexpr int kVisibleMonitorSize = 105;

// A picture of width x height in proportion, centred on room: whole inside
// it, or covering it and reaching beyond it.
Rect inProportion(int width, int height, Rect room, bool covering) {
    const Rect placed = covering ? gfx::coveringRect(width, height, room.width(), room.height())
                                 : gfx::fittingRect(width, height, room.width(), room.height());
    return placed.offset(room.left, room.top);
}

// The part of the drawn screen that stands for the primary screen.
Rect screenArea(const MonitorMode& mode) {
    if (mode.stretchMode == ScaleMode::ToScreenShape || mode.screenWidth <= 0 ||
        mode.screenHeight <= 0)
        return kScreen;
    return inProportion(mode.screenWidth, mode.screenHeight, kScreen, false);
}

// Area of the source stretched onto the destination, pixels dropped or
// repeated.
void stretchArea(gfx::Bitmap& target, const gfx::Bitmap& source, Rect sourceArea, Rect area) {
    const Rect from = sourceArea.intersected(source.bounds());
    if (from.empty()) return;
    gfx::Bitmap cut(from.width(), from.height());
    cut.copyFrom(source, from, {0, 0, from.width(), from.height()});
    target.stretchFrom(cut, area);
}

void drawStretched(gfx::Bitmap& working, const gfx::Bitmap& large) {
    const int w = large.width();
    const int h = large.height();
    stretchArea(working, large, {0, 0, w - 1, h - 1},
                {kScreenLeft, kScreenTop, w + kScreenLeft, h + kScreenTop});
}

void drawInProportion(gfx::Bitmap& working, const gfx::Bitmap& large, ScaleMode scale, Rect area) {
    if (large.empty()) return;
    if (scale == ScaleMode::WholePhotograph) working.fill(area, gfx::kBlack);
    const bool covering = scale == ScaleMode::FillScreen;
    working.stretchFrom(large, inProportion(large.width(), large.height(), area, covering), area);
}

void drawHalfSize(gfx::Bitmap& working, const MonitorPictures& pictures, bool atRandom,
                  RandomSource& random) {
    const int w = pictures.largeScreen.width() / 2;
    const int h = pictures.largeScreen.height() / 2;
    int left = kScreenLeft;
    int top = kScreenTop;
    if (atRandom) {
        left = kRandomLeftMin + random.draw(kRandomLeftChoices);
        top = kRandomTopMin + random.draw(kRandomTopChoices);
    }
    working.copyFrom(pictures.smallScreen, {0, 0, w, h}, {left, top, left + w, top + h});
}

}  // namespace

gfx::Bitmap redrawMonitor(const MonitorPictures& pictures, MonitorMode mode, RandomSource& random) {
    gfx::Bitmap working = pictures.emptyMonitor;
    const bool scaled = mode.stretch || mode.smallScreen;
    const Rect area = scaled ? screenArea(mode) : kScreen;
    if (!scaled)
        drawHalfSize(working, pictures, mode.random, random);
    else if (mode.stretchMode == ScaleMode::ToScreenShape)
        drawStretched(working, pictures.largeScreen);
    else
        drawInProportion(working, pictures.largeScreen, mode.stretchMode, area);
    if (mode.flag) {
        const int left = area.right - kFlagFromRight;
        const int top = area.bottom - kFlagFromBottom;
        working.copyFrom(pictures.smallFlag, {0, 0, kFlagControlWidth - 1, kFlagControlHeight - 1},
                         {left, top, left + kFlagControlWidth - 1, top + kFlagControlHeight - 1});
    }

    const int shown = kVisibleMonitorSize - 1;
    gfx::Bitmap visible(std::min(working.width(), shown), std::min(working.height(), shown));
    visible.copyFrom(working, visible.bounds());
    return visible;
}
