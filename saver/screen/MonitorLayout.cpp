#include "saver/screen/MonitorLayout.h"

#include <algorithm>

#include "saver/transitions/TransitionEngine.h"

namespace {

constexpr std::uint64_t kPixelBytes = 4;
constexpr std::uint64_t kScreenSizedPictures = 2;
constexpr std::uint64_t kFlagStripWidth = kFlagFrameWidth * 8;

gfx::Rect united(const gfx::Rect& a, const gfx::Rect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

bool overlapsAny(const gfx::Rect& area, const std::vector<gfx::Rect>& taken) {
    return std::ranges::any_of(taken,
                               [&](const gfx::Rect& t) { return !area.intersected(t).empty(); });
}

}  // namespace

std::uint64_t slideshowBytes(int width, int height) {
    const std::uint64_t screen = static_cast<std::uint64_t>(std::max(width, 0)) *
                                 static_cast<std::uint64_t>(std::max(height, 0));
    return kPixelBytes * (kScreenSizedPictures * screen + kSourceWidth * kSourceHeight +
                          kFlagStripWidth * kFlagFrameHeight);
}

SaverLayout saverLayout(const gfx::Rect& primary, const std::vector<gfx::Rect>& monitors,
                        bool everyMonitor, std::uint64_t budget) {
    SaverLayout layout{primary, {primary}};
    std::vector<gfx::Rect> others;
    for (const gfx::Rect& area : monitors) {
        if (area.empty()) continue;
        layout.window = united(layout.window, area);
        others.push_back(area);
    }
    if (!everyMonitor) return layout;
    std::ranges::sort(others, [](const gfx::Rect& a, const gfx::Rect& b) {
        return a.left != b.left ? a.left < b.left : a.top < b.top;
    });
    std::uint64_t used = slideshowBytes(primary.width(), primary.height());
    for (const gfx::Rect& area : others) {
        const std::uint64_t bytes = slideshowBytes(area.width(), area.height());
        if (overlapsAny(area, layout.slideshows) || used + bytes > budget) continue;
        used += bytes;
        layout.slideshows.push_back(area);
    }
    return layout;
}
