// The waving flag: which frame, when, and where it lands.

#include <gtest/gtest.h>

#include <vector>

#include "saver/screen/FlagAnimation.h"
#include "saver/transitions/ProcessRandom.h"

namespace {

// The engine cannot be built without a decoder. The tests look at the flag alone, so an empty
// bitmap will do for a photograph.
class NoDecoder : public PictureDecoder {
public:
    gfx::Bitmap decode(const std::string&) override { return {}; }
};

// Its blue part, 0x33, lies below the 0x80 that each strip pixel has at least, so the background
// can't pass for a piece of flag.
constexpr gfx::Pixel kPicture = gfx::rgb(0x11, 0x22, 0x33);

// Every pixel of the strip differs, so a wrong frame or offset shows.
gfx::Pixel stripPixel(int x, int y) {
    // The strip is wider than 256 pixels, so blue takes the column's higher bits: columns 5 and
    // 261 share a low byte but get 0x80 and 0x81.
    return gfx::rgb(static_cast<unsigned>(x), static_cast<unsigned>(y),
                    0x80u | static_cast<unsigned>(x >> 8));
}

// Members are built in the order declared: the engine takes the four above it and the flag takes
// the engine, so keep that order.
struct FlagRig {
    SaverPictures pictures;
    Settings settings;
    ProcessRandom random;
    NoDecoder decoder;
    TransitionEngine engine{pictures, settings, random, decoder};
    FlagAnimation flag{engine, settings};

    FlagRig() {
        settings.ShowFlag = 1;
        pictures.flags.resize(kFlagFrameCount * kFlagFrameWidth, kFlagFrameHeight);
        for (int y = 0; y < pictures.flags.height(); ++y)
            for (int x = 0; x < pictures.flags.width(); ++x)
                pictures.flags.setPixel(x, y, stripPixel(x, y));
        pictures.screen.resize(800, 600, kPicture);
        pictures.composed.resize(800, 600);
        engine.preparePicture("");  // sets the flag position
        // Drops the damage left by the setup, so that whatever a test finds there comes from the
        // flag.
        pictures.screen.clearDamage();
    }

    // The frame the screen shows at the flag position, or 0 for none.
    int frameShown() const {
        const Point at = engine.flagPosition();
        for (int k = 1; k <= kFlagFrameCount; ++k) {
            bool matches = true;
            // Both loops end at the first pixel that differs. Frame k starts at strip column (k -
            // 1) * kFlagFrameWidth, so frame 3 of 200 pixels each starts at 400.
            for (int y = 0; y < kFlagFrameHeight && matches; ++y)
                for (int x = 0; x < kFlagFrameWidth && matches; ++x)
                    matches = pictures.screen.pixel(at.x + x, at.y + y) ==
                              stripPixel((k - 1) * kFlagFrameWidth + x, y);
            if (matches) return k;
        }
        return 0;
    }
};

TEST(FlagAnimation, DrawsOnlyDuringThePause) {
    FlagRig rig;
    // A tick outside the pause neither draws nor counts, which is why the first tick inside it
    // still shows frame 1.
    rig.flag.flagTimerTimer(false);
    EXPECT_EQ(rig.flag.frame(), 0);
    EXPECT_TRUE(rig.pictures.screen.damage().empty());
    rig.flag.flagTimerTimer(true);
    EXPECT_EQ(rig.frameShown(), 1);
}

TEST(FlagAnimation, FrameLandsUnscaledAtTheFlagPositionAndNowhereElse) {
    FlagRig rig;
    ASSERT_EQ(rig.engine.flagPosition(), (Point{580, 450}));
    for (int k = 1; k <= 3; ++k) rig.flag.flagTimerTimer(true);
    EXPECT_EQ(rig.frameShown(), 3);
    // Right and bottom are exclusive: 580 + 200 = 780 and 450 + 116 = 566. The points below
    // therefore include 780 and 566, the first column and row past the flag, as well as 579 and
    // 449 just before it.
    EXPECT_EQ(rig.pictures.screen.damage().back(), (gfx::Rect{580, 450, 780, 566}));
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{
             {579, 450}, {780, 450}, {580, 449}, {580, 566}, {779, 566}, {0, 0}, {799, 599}})
        EXPECT_EQ(rig.pictures.screen.pixel(x, y), kPicture) << x << "," << y;
}

TEST(FlagAnimation, CounterCyclesAndCarriesAcrossPauses) {
    FlagRig rig;
    std::vector<int> frames;
    auto pause = [&](int ticks) {
        for (int i = 0; i < ticks; ++i) {
            rig.flag.flagTimerTimer(true);
            frames.push_back(rig.frameShown());
        }
    };
    pause(10);
    for (int i = 0; i < 4; ++i) rig.flag.flagTimerTimer(false);  // a transition
    pause(3);
    // Ten ticks end on frame 2 of the second round, and the three after the transition go on with
    // 3, 4, 5. Counting the four idle ticks would give 7 next, and starting over would give 1.
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5}));
}

TEST(FlagAnimation, ResetStartsTheWaveAtFrameOne) {
    FlagRig rig;
    for (int i = 0; i < 5; ++i) rig.flag.flagTimerTimer(true);
    // Without the reset the sixth tick would show frame 6.
    rig.flag.reset();
    rig.flag.flagTimerTimer(true);
    EXPECT_EQ(rig.frameShown(), 1);
}

TEST(FlagAnimation, NothingWhenTheFlagIsOff) {
    FlagRig rig;
    // Switched off after the flag was built, so the setting has to be read at the tick and not
    // kept from construction.
    rig.settings.ShowFlag = 0;
    const gfx::Bitmap before = rig.pictures.screen;
    for (int i = 0; i < 3; ++i) rig.flag.flagTimerTimer(true);
    EXPECT_EQ(rig.flag.frame(), 0);
    EXPECT_TRUE(rig.pictures.screen == before);
}

}  // namespace
