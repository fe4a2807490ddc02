#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

#include "saver/setup/MonitorDrawing.h"

namespace {

using gfx::Bitmap;
using gfx::rgb;

// Every pixel names its picture and its own place, so any pixel of the
// drawing tells where it came from.
Bitmap coded(int width, int height, unsigned picture) {
    Bitmap b(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) b.setPixel(x, y, rgb(x, y, picture));
    return b;
}

constexpr unsigned kMonitor = 1, kLarge = 2, kSmall = 3, kFlag = 4;

class ScriptedRandom : public RandomSource {
public:
    std::deque<int> answers;
    std::vector<int> asked;
    int draw(int n) override {
        asked.push_back(n);
        const int r = answers.empty() ? 0 : answers.front();
        if (!answers.empty()) answers.pop_front();
        return r;
    }
};

class Monitor : public ::testing::Test {
protected:
    Bitmap draw(MonitorMode mode) {
        return redrawMonitor({monitor, large, small, flag}, mode, random);
    }

    Bitmap monitor = coded(100, 100, kMonitor);
    Bitmap large = coded(78, 59, kLarge);
    Bitmap small = coded(39, 30, kSmall);
    Bitmap flag = coded(20, 12, kFlag);
    ScriptedRandom random;
};

// The expected drawing: the monitor, with a picture's area laid over it.
struct Layer {
    gfx::Rect area;
    // Source pixel for a pixel of the area.
    std::function<gfx::Pixel(int x, int y)> source;
};

Bitmap expected(const Bitmap& monitor, const std::vector<Layer>& layers) {
    Bitmap b = monitor;
    for (const Layer& layer : layers)
        for (int y = layer.area.top; y < layer.area.bottom; ++y)
            for (int x = layer.area.left; x < layer.area.right; ++x)
                b.setPixel(x, y, layer.source(x, y));
    b.clearDamage();
    return b;
}

// The screen rectangle (12, 10, 90, 69) filled from the large picture's
// top-left 77 x 58 pixels, dropping none of them.
Layer stretchedLayer() {
    return {{12, 10, 90, 69},
            [](int x, int y) { return rgb((x - 12) * 77 / 78, (y - 10) * 58 / 59, kLarge); }};
}

Layer halfSizeLayer(int left, int top) {
    return {{left, top, left + 39, top + 29},
            [=](int x, int y) { return rgb(x - left, y - top, kSmall); }};
}

Layer flagLayer() {
    return {{63, 57, 82, 67}, [](int x, int y) { return rgb(x - 63, y - 57, kFlag); }};
}

bool samePixels(Bitmap a, Bitmap b) {
    a.clearDamage();
    b.clearDamage();
    return a == b;
}

TEST_F(Monitor, EachModeDrawsItsLayersPixelExact) {
    struct Case {
        const char* what;
        MonitorMode mode;
        std::vector<Layer> layers;
    };
    const Case cases[] = {
        {"stretch", {true, false, false, false}, {stretchedLayer()}},
        {"stretch with flag", {true, false, true, false}, {stretchedLayer(), flagLayer()}},
        {"plain", {false, false, false, false}, {halfSizeLayer(12, 10)}},
        {"plain with flag", {false, false, true, false}, {halfSizeLayer(12, 10), flagLayer()}},
        // The boxes say nothing on a small screen: always stretched.
        {"small screen", {false, true, true, true}, {stretchedLayer(), flagLayer()}},
        {"stretch and random", {true, true, false, false}, {stretchedLayer()}},
    };
    for (const Case& c : cases) {
        random.asked.clear();
        EXPECT_TRUE(samePixels(draw(c.mode), expected(monitor, c.layers))) << c.what;
        EXPECT_TRUE(random.asked.empty()) << c.what;
    }
}

TEST_F(Monitor, StretchedPhotographLeavesOutItsLastColumnAndRow) {
    const Bitmap drawn = draw({true, false, false, false});
    EXPECT_EQ(drawn.pixel(12, 10), rgb(0, 0, kLarge));
    EXPECT_EQ(drawn.pixel(89, 68), rgb(76, 57, kLarge));
    EXPECT_EQ(drawn.pixel(90, 69), rgb(90, 69, kMonitor));
    EXPECT_EQ(drawn.pixel(11, 9), rgb(11, 9, kMonitor));
}

TEST_F(Monitor, RandomPlacementDrawsLeftThenTopWithinItsRange) {
    struct Case {
        int leftDraw, topDraw;
    };
    for (const Case c : {Case{0, 0}, Case{34, 16}, Case{7, 11}}) {
        random.answers = {c.leftDraw, c.topDraw};
        random.asked.clear();
        const Bitmap drawn = draw({false, true, true, false});
        EXPECT_EQ(random.asked, (std::vector<int>{35, 17}));
        const Bitmap want =
            expected(monitor, {halfSizeLayer(12 + c.leftDraw, 12 + c.topDraw), flagLayer()});
        EXPECT_TRUE(samePixels(drawn, want)) << c.leftDraw << "," << c.topDraw;
    }
}

TEST_F(Monitor, ShowsAtMostTheTopLeft104PixelsOfTheDrawing) {
    monitor = coded(120, 110, kMonitor);
    const Bitmap drawn = draw({false, false, false, false});
    EXPECT_EQ(drawn.width(), 104);
    EXPECT_EQ(drawn.height(), 104);
    EXPECT_EQ(drawn.pixel(103, 103), rgb(103, 103, kMonitor));

    monitor = coded(100, 100, kMonitor);
    EXPECT_EQ(draw({}).width(), 100);
}

TEST_F(Monitor, MissingPicturesDrawNothingOverTheMonitor) {
    large = Bitmap();
    small = Bitmap();
    flag = Bitmap();
    for (const MonitorMode mode :
         {MonitorMode{true, false, true, false}, MonitorMode{false, true, true, false}})
        EXPECT_TRUE(samePixels(draw(mode), expected(monitor, {})));
}

}  // namespace
