#include <gtest/gtest.h>

#include "saver/screen/MonitorLayout.h"

namespace {

using Rects = std::vector<gfx::Rect>;

TEST(MonitorLayout, EveryMonitorButThePrimaryIsCoveredOnceAndNeverOverIt) {
    const gfx::Rect primary{0, 0, 1920, 1080};
    struct Case {
        const char* layout;
        std::vector<Monitor> monitors;
        Rects expected;
    };
    const Case cases[] = {
        {"one monitor", {{primary, true}}, {}},
        {"one to the right",
         {{primary, true}, {{1920, 0, 3200, 1024}, false}},
         {{1920, 0, 3200, 1024}}},
        {"primary listed last, one to the left and one above",
         {{{-1280, 56, 0, 1080}, false}, {{0, -900, 1440, 0}, false}, {primary, true}},
         {{-1280, 56, 0, 1080}, {0, -900, 1440, 0}}},
        {"a mirror of the primary", {{primary, true}, {primary, false}}, {}},
        {"the same monitor listed twice",
         {{primary, true}, {{1920, 0, 3840, 1080}, false}, {{1920, 0, 3840, 1080}, false}},
         {{1920, 0, 3840, 1080}}},
        {"a monitor with no area", {{primary, true}, {{1920, 0, 1920, 1080}, false}}, {}},
        {"a larger one stacked under the primary, as Xvfb lays them out",
         {{{0, 0, 800, 600}, true}, {{0, 0, 1024, 768}, false}},
         {{0, 600, 1024, 768}, {800, 0, 1024, 600}}},
        {"one overlapping the primary's middle",
         {{{0, 0, 100, 100}, true}, {{-50, -50, 150, 150}, false}},
         {{-50, -50, 150, 0}, {-50, 100, 150, 150}, {-50, 0, 0, 100}, {100, 0, 150, 100}}},
    };
    for (const Case& c : cases) EXPECT_EQ(areasToCover(c.monitors), c.expected) << c.layout;
}

}  // namespace
