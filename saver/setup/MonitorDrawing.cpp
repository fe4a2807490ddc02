#include "saver/setup/MonitorDrawing.h"

#include <algorithm>

namespace {

using gfx::Rect;

constexpr int kScreenLeft = 12;
constexpr int kScreenTop = 10;
// The flag control is a row shorter than its picture; the copy leaves out
// one more row and column.
constexpr int kFlagControlWidth = 20;
constexpr int kFlagControlHeight = 11;
constexpr int kFlagLeft = 63;
constexpr int kFlagTop = 57;
constexpr int kVisibleMonitorSize = 105;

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
    if (mode.stretch || mode.smallScreen)
        drawStretched(working, pictures.largeScreen);
    else
        drawHalfSize(working, pictures, mode.random, random);
    if (mode.flag)
        working.copyFrom(pictures.smallFlag, {0, 0, kFlagControlWidth - 1, kFlagControlHeight - 1},
                         {kFlagLeft, kFlagTop, kFlagLeft + kFlagControlWidth - 1,
                          kFlagTop + kFlagControlHeight - 1});

    const int shown = kVisibleMonitorSize - 1;
    gfx::Bitmap visible(std::min(working.width(), shown), std::min(working.height(), shown));
    visible.copyFrom(working, visible.bounds());
    return visible;
}
