#include "saver/screen/MonitorLayout.h"

#include <algorithm>

namespace {

// The area less a hole in it: up to four bands around the hole.
std::vector<gfx::Rect> without(const gfx::Rect& area, const gfx::Rect& hole) {
    const gfx::Rect h = area.intersected(hole);
    if (h.empty()) return {area};
    const gfx::Rect bands[] = {
        {area.left, area.top, area.right, h.top},        // above
        {area.left, h.bottom, area.right, area.bottom},  // below
        {area.left, h.top, h.left, h.bottom},            // left
        {h.right, h.top, area.right, h.bottom},          // right
    };
    std::vector<gfx::Rect> rest;
    for (const gfx::Rect& band : bands)
        if (!band.empty()) rest.push_back(band);
    return rest;
}

}  // namespace

std::vector<gfx::Rect> areasToCover(const std::vector<Monitor>& monitors) {
    std::vector<gfx::Rect> others;
    for (const Monitor& monitor : monitors)
        if (!monitor.primary && !monitor.area.empty() &&
            std::ranges::find(others, monitor.area) == others.end())
            others.push_back(monitor.area);
    for (const Monitor& monitor : monitors) {
        if (!monitor.primary) continue;
        std::vector<gfx::Rect> rest;
        for (const gfx::Rect& area : others)
            for (const gfx::Rect& band : without(area, monitor.area)) rest.push_back(band);
        others = std::move(rest);
    }
    return others;
}
