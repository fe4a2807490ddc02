#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/graphics/Rect.h"

// What one monitor's slideshow keeps in memory: two pictures the size of
// its screen (the one shown and the composed one, in which the next
// photograph is also prepared ahead), the decoded photograph and the flag
// strip.
std::uint64_t slideshowBytes(int width, int height);

// What the slideshows of all monitors together may keep: a 32-bit process
// has 2 GB of addresses, shared with the program, its libraries, the
// system's window surfaces and the gaps between them, and each picture needs
// one unbroken block. The primary monitor's slideshow is counted first and
// always runs, whatever its size, as it did before there were several.
inline constexpr std::uint64_t kSlideshowMemoryBudget = 512ull * 1024 * 1024;

struct SaverLayout {
    // The saver window, in desktop coordinates: every monitor lies inside it,
    // and what no slideshow covers stays black.
    gfx::Rect window;
    // The monitors that get a slideshow, in desktop coordinates: the primary
    // one first, then the others from left to right (top to bottom where they
    // share a left edge).
    std::vector<gfx::Rect> slideshows;

    bool operator==(const SaverLayout&) const = default;
};

// Where the saver runs its slideshows. The primary monitor always gets one;
// with everyMonitor, so does each other monitor that overlaps none already
// taken (a mirror shows what it mirrors; one overlapping another stays
// black) while the total stays within the budget. A monitor beyond the
// budget stays black, and a smaller one after it may still fit.
// All areas are in desktop coordinates; monitors may list the primary too.
SaverLayout saverLayout(const gfx::Rect& primary, const std::vector<gfx::Rect>& monitors,
                        bool everyMonitor, std::uint64_t budget = kSlideshowMemoryBudget);
