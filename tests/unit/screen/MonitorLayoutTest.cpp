/*
 * Checks how a list of monitor rectangles becomes one window and an ordered list of slideshows.
 * The window is the bounding box of the monitors with an area, even those that get no slideshow.
 * The primary comes first in the list, and the others follow by left edge, then by top edge. A
 * monitor is left out if it is empty, overlaps one already taken, or would push the summed
 * slideshowBytes over the budget. The primary is exempt from the budget.
 */
#include <gtest/gtest.h>

#include "saver/screen/MonitorLayout.h"

namespace {

using Rects = std::vector<gfx::Rect>;

constexpr gfx::Rect kPrimary{0, 0, 1920, 1080};

// In the case with negative coordinates the window takes its left edge, -1280, from one monitor
// and its top, -900, from another. The slideshows then run primary, -1280, 0, whatever the listing
// order. The last two cases show that a monitor refused for overlapping still widens the window:
// to 1024x768, and to 4000x1500.
TEST(SaverLayout, TheWindowSpansEveryMonitorAndEachFreeMonitorGetsASlideshow) {
    struct Case {
        const char* layout;
        gfx::Rect primary;
        Rects monitors;
        gfx::Rect window;
        Rects slideshows;
    };
    const Case cases[] = {
        {"one monitor", kPrimary, {kPrimary}, kPrimary, {kPrimary}},
        {"none listed: the primary still", kPrimary, {}, kPrimary, {kPrimary}},
        {"a portrait one to the right",
         kPrimary,
         {kPrimary, {1920, 0, 3000, 1920}},
         {0, 0, 3000, 1920},
         {kPrimary, {1920, 0, 3000, 1920}}},
        {"primary listed last, one to the left and one above, at negative coordinates",
         kPrimary,
         {{0, -900, 1440, 0}, {-1280, 56, 0, 1080}, kPrimary},
         {-1280, -900, 1920, 1080},
         {kPrimary, {-1280, 56, 0, 1080}, {0, -900, 1440, 0}}},
        {"left to right, then top to bottom on a shared left edge",
         kPrimary,
         {kPrimary, {3840, 0, 5760, 1080}, {1920, 1080, 3840, 2160}, {1920, 0, 3840, 1080}},
         {0, 0, 5760, 2160},
         {kPrimary, {1920, 0, 3840, 1080}, {1920, 1080, 3840, 2160}, {3840, 0, 5760, 1080}}},
        {"a mirror of the primary", kPrimary, {kPrimary, kPrimary}, kPrimary, {kPrimary}},
        {"the same monitor listed twice",
         kPrimary,
         {kPrimary, {1920, 0, 3840, 1080}, {1920, 0, 3840, 1080}},
         {0, 0, 3840, 1080},
         {kPrimary, {1920, 0, 3840, 1080}}},
        {"a monitor with no area",
         kPrimary,
         {kPrimary, {1920, 0, 1920, 1080}},
         kPrimary,
         {kPrimary}},
        {"a larger one stacked under the primary, as Xvfb lays them out",
         {0, 0, 800, 600},
         {{0, 0, 800, 600}, {0, 0, 1024, 768}},
         {0, 0, 1024, 768},
         {{0, 0, 800, 600}}},
        {"one overlapping another that came first",
         kPrimary,
         {kPrimary, {1920, 0, 3840, 1080}, {3000, 500, 4000, 1500}},
         {0, 0, 4000, 1500},
         {kPrimary, {1920, 0, 3840, 1080}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        const SaverLayout layout = saverLayout(c.primary, c.monitors, true);
        EXPECT_EQ(layout.window, c.window);
        EXPECT_EQ(layout.slideshows, c.slideshows);
    }
}

TEST(SaverLayout, WithoutEveryMonitorOnlyThePrimaryShowsAndTheWindowStillSpansThemAll) {
    const SaverLayout layout =
        saverLayout(kPrimary, {kPrimary, {-1280, 56, 0, 1080}, {1920, 0, 3000, 1920}}, false);
    // The left edge comes from the second monitor, the right and bottom from the third, though
    // neither shows pictures.
    EXPECT_EQ(layout.window, (gfx::Rect{-1280, 0, 3000, 1920}));
    EXPECT_EQ(layout.slideshows, Rects{kPrimary});
}

TEST(SaverLayout, CountsTwoScreenSizedPicturesThePhotographAndTheFlagStrip) {
    // Four bytes a pixel: 4 * (16588800 + 786432 + 185600) = 70243328. The photograph and the
    // strip don't depend on the monitor, so even a size of 0 by 0 costs 3888128.
    EXPECT_EQ(slideshowBytes(3840, 2160), 4ull * (2 * 3840 * 2160 + 1024 * 768 + 1600 * 116));
    EXPECT_EQ(slideshowBytes(0, 0), 4ull * (1024 * 768 + 1600 * 116));
}

// A 4K slideshow takes 70243328 bytes: seven make 491703296, which must fit, and eight make
// 561946624, which must not. Two 8K ones make 538617856 and are refused as well. A refused monitor
// adds nothing to the sum, so a smaller one after it can still get in.
TEST(SaverLayout, MonitorsBeyondTheMemoryBudgetStayBlack) {
    const gfx::Rect uhd{0, 0, 3840, 2160};
    const gfx::Rect eightK{0, 0, 7680, 4320};
    struct Case {
        const char* layout;
        gfx::Rect primary;
        Rects others;  // each placed to the right of the one before
        // Answers for others by index, so both need the same length. The primary isn't listed,
        // being expected in each case.
        std::vector<bool> shown;
    };
    const Case cases[] = {
        {"two 4K monitors", uhd, {uhd}, {true}},
        {"an 8K primary and a 4K", eightK, {uhd}, {true}},
        {"two 8K monitors: the second stays black, a small one after it still fits",
         eightK,
         {eightK, {0, 0, 1920, 1080}},
         {false, true}},
        {"eight 4K monitors: the eighth is one too many",
         uhd,
         {uhd, uhd, uhd, uhd, uhd, uhd, uhd},
         {true, true, true, true, true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        Rects monitors{c.primary};
        Rects expected{c.primary};
        int left = c.primary.right;
        for (std::size_t i = 0; i < c.others.size(); ++i) {
            // Moves each monitor to the right edge of the last, refused or not. Nothing overlaps,
            // so the budget alone can drop one, and the order by left edge is the order listed.
            monitors.push_back(c.others[i].offset(left, 0));
            if (c.shown[i]) expected.push_back(monitors.back());
            left = monitors.back().right;
        }
        const SaverLayout layout = saverLayout(c.primary, monitors, true);
        EXPECT_EQ(layout.slideshows, expected);
        std::uint64_t total = 0;
        for (const gfx::Rect& r : layout.slideshows) total += slideshowBytes(r.width(), r.height());
        // Adds up the result against the real constant, so a case table that no longer suits a
        // changed budget is noticed.
        EXPECT_LE(total, kSlideshowMemoryBudget);
    }
}

TEST(SaverLayout, APrimaryBeyondTheBudgetStillRunsAlone) {
    // Its two screen-sized pictures alone need 2 * 16384 * 16384 * 4 bytes, 2 GiB. The 16 by 16
    // neighbour is cheap but finds the budget already spent.
    const gfx::Rect huge{0, 0, 16384, 16384};
    const SaverLayout layout = saverLayout(huge, {huge, {16384, 0, 16400, 16}}, true);
    EXPECT_EQ(layout.slideshows, Rects{huge});
}

}  // namespace
