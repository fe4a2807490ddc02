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

// Scaled in proportion, the drawn screen takes the primary screen's shape,
// centred in the monitor's screen (12, 10, 90, 69), the empty monitor around
// it; the photograph covers it (cut) or lies whole inside it on black.
// The 78 x 59 photograph covers the area one to one, its top left corner at
// (left, top).
Layer croppedLayer(gfx::Rect area, int left = 12, int top = 10) {
    return {area, [=](int x, int y) { return rgb(x - left, y - top, kLarge); }};
}

Layer blackLayer(gfx::Rect area) {
    return {area, [](int, int) { return gfx::kBlack; }};
}

// The whole photograph in area, pixels dropped or repeated.
Layer wholeLayer(gfx::Rect area) {
    return {area, [=](int x, int y) {
                return rgb((x - area.left) * 78 / area.width(), (y - area.top) * 59 / area.height(),
                           kLarge);
            }};
}

Layer flagLayerAt(int left, int top) {
    return {{left, top, left + 19, top + 10},
            [=](int x, int y) { return rgb(x - left, y - top, kFlag); }};
}

MonitorMode scaled(ScaleMode stretchMode, int width, int height, bool flag = false) {
    return {true, false, flag, false, stretchMode, width, height};
}

TEST_F(Monitor, InProportionTheScreenTakesThePrimaryScreensShape) {
    struct Case {
        const char* what;
        MonitorMode mode;
        std::vector<Layer> layers;
    };
    const Case cases[] = {
        // 16:9: a screen 78 x 44 at (12, 17), eight rows cut above, seven below.
        {"wide, filled",
         scaled(ScaleMode::FillScreen, 1920, 1080),
         {croppedLayer({12, 17, 90, 61}, 12, 9)}},
        {"wide, whole: bars left and right",
         scaled(ScaleMode::WholePhotograph, 1920, 1080),
         {blackLayer({12, 17, 90, 61}), wholeLayer({22, 17, 80, 61})}},
        // Portrait: a screen 33 x 59 at (34, 10), 23 columns cut left, 22 right.
        {"portrait, filled",
         scaled(ScaleMode::FillScreen, 1080, 1920),
         {croppedLayer({34, 10, 67, 69}, 11, 10)}},
        {"portrait, whole: bars above and below",
         scaled(ScaleMode::WholePhotograph, 1080, 1920),
         {blackLayer({34, 10, 67, 69}), wholeLayer({34, 27, 67, 52})}},
        // 4:3 is the drawn screen's shape: the whole photograph, one to one.
        {"4:3, filled", scaled(ScaleMode::FillScreen, 1024, 768), {croppedLayer({12, 10, 90, 69})}},
        {"4:3, whole",
         scaled(ScaleMode::WholePhotograph, 1024, 768),
         {croppedLayer({12, 10, 90, 69})}},
        // The flag keeps its place from the lower right corner of the screen.
        {"wide, whole, flag",
         scaled(ScaleMode::WholePhotograph, 1920, 1080, true),
         {blackLayer({12, 17, 90, 61}), wholeLayer({22, 17, 80, 61}), flagLayerAt(63, 49)}},
        {"portrait, filled, flag",
         scaled(ScaleMode::FillScreen, 1080, 1920, true),
         {croppedLayer({34, 10, 67, 69}, 11, 10), flagLayerAt(40, 57)}},
        // A small screen is scaled whatever the boxes say, in the mode chosen:
        // 800 x 480 is 5:3, a screen 78 x 47 at (12, 16).
        {"small screen, whole",
         {false, true, false, true, ScaleMode::WholePhotograph, 800, 480},
         {blackLayer({12, 16, 90, 63}), wholeLayer({20, 16, 82, 63})}},
        // Stretched to the screen's shape the drawing is the one of old, on any screen.
        {"wide, stretched",
         scaled(ScaleMode::ToScreenShape, 1920, 1080, true),
         {stretchedLayer(), flagLayer()}},
        {"portrait, stretched", scaled(ScaleMode::ToScreenShape, 1080, 1920), {stretchedLayer()}},
        // Without a screen size the drawn screen keeps its own shape.
        {"no size, whole",
         scaled(ScaleMode::WholePhotograph, 0, 0),
         {croppedLayer({12, 10, 90, 69})}},
        // The placement modes do not scale: the mode changes nothing there.
        {"plain",
         {false, false, true, false, ScaleMode::WholePhotograph, 1920, 1080},
         {halfSizeLayer(12, 10), flagLayer()}},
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
         {MonitorMode{true, false, true, false}, MonitorMode{false, true, true, false},
          MonitorMode{true, false, true, false, ScaleMode::FillScreen, 1920, 1080},
          MonitorMode{true, false, true, false, ScaleMode::WholePhotograph, 1920, 1080}})
        EXPECT_TRUE(samePixels(draw(mode), expected(monitor, {})));
}

}  // namespace
