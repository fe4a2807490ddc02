// The engine shared by all effects: chooser, table, picture preparation,
// cell copies, screen clear and the process generator.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "saver/transitions/EffectTable.h"
#include "saver/transitions/ProcessRandom.h"
#include "tests/unit/transitions/TransitionRig.h"

namespace {

// A generator stuck on one value, as a broken one might be.
class StuckRandom : public RandomSource {
public:
    int draw(int) override { return 0; }
};

// No draw may happen at all here, since redrawing until an enabled position came up would never
// end.
TEST(Chooser, AllDisabledStartsNothingAndDrawsNothing) {
    TransitionRig rig(640, 480);
    rig.settings.TransEffects = std::string(30, '0');
    rig.engine.chooseEffect("photo.jpg");
    EXPECT_FALSE(rig.engine.running());
    EXPECT_EQ(rig.engine.currentEffect(), 0);
    EXPECT_TRUE(rig.random.asked.empty());
    EXPECT_EQ(rig.decoder.calls, 0);
}

// Draws are positions counted from 0, so effect 9 sits at position 8. The script gives two
// disabled positions first, 9 and 16 in that case, and then the enabled one.
TEST(Chooser, RedrawsUntilItHitsTheOneEnabledEffect) {
    for (int enabled : {1, 9, 12, 30}) {
        TransitionRig rig(640, 480);
        rig.settings.TransEffects = std::string(30, '0');
        rig.settings.TransEffects[static_cast<std::size_t>(enabled - 1)] = '1';
        rig.random.script = {enabled % 30, (enabled + 7) % 30, enabled - 1};
        rig.engine.chooseEffect("photo.jpg");
        EXPECT_EQ(rig.engine.currentEffect(), kEffectTable[enabled - 1].storedIndex);
        EXPECT_TRUE(rig.engine.running());
        // At least three, because the start operation's own draws follow the chooser's in the same
        // record.
        ASSERT_GE(rig.random.asked.size(), 3u);
        EXPECT_EQ(rig.random.asked[0], 30);
        EXPECT_EQ(rig.random.asked[2], 30);
    }
}

// Position 12 is effect 13, whose stored index is also 13.
TEST(Chooser, AnyCharacterButZeroCountsAsEnabled) {
    TransitionRig rig(640, 480);
    rig.settings.TransEffects = std::string(30, '0');
    rig.settings.TransEffects[12] = 'x';
    rig.random.script = {12};
    rig.engine.chooseEffect("photo.jpg");
    EXPECT_EQ(rig.engine.currentEffect(), 13);
}

// The generator keeps returning position 0, which is off, while only position 29 is on. The
// chooser must give up redrawing at some point and still arrive at the enabled effect.
TEST(Chooser, AStuckGeneratorCannotHangIt) {
    SaverPictures pictures;
    pictures.screen.resize(640, 480);
    Settings settings;
    settings.StretchImagesToFit = 1;
    settings.TransEffects = std::string(29, '0') + "1";
    StuckRandom random;
    PatternDecoder decoder;
    TransitionEngine engine(pictures, settings, random, decoder);
    engine.clearScreen();
    engine.chooseEffect("photo.jpg");
    EXPECT_EQ(engine.currentEffect(), kEffectTable[29].storedIndex);
}

// The range drawn from is the length of the string, here 31, but the table ends at effect 30.
// Position 30 can thus be chosen although it has no effect to start.
TEST(Chooser, PositionsBeyondThirtyStartNothing) {
    TransitionRig rig(640, 480);
    rig.settings.TransEffects = std::string(30, '0') + "1";
    rig.random.script = {30};
    rig.engine.chooseEffect("photo.jpg");
    EXPECT_EQ(rig.random.asked.front(), 31);
    EXPECT_FALSE(rig.engine.running());
    EXPECT_EQ(rig.engine.currentEffect(), 0);

    rig.settings.TransEffects = std::string(31, '1');
    rig.random.script = {4};
    rig.engine.chooseEffect("photo.jpg");
    EXPECT_EQ(rig.engine.currentEffect(), 1);  // effect 5 runs under the curtain step
}

// Redrawing keeps the odds equal. Moving on from a disabled position to the next enabled one would
// instead give effect 30 most of the picks, as 26 disabled positions lie just before it.
TEST(Chooser, EveryEnabledEffectIsEquallyLikely) {
    SaverPictures pictures;
    pictures.screen.resize(64, 48);
    Settings settings;
    settings.StretchImagesToFit = 1;
    settings.TransEffects = "0110000000000000000000000000010";  // 2, 3, 30 and position 31 is off
    ProcessRandom random(7);
    PatternDecoder decoder;
    TransitionEngine engine(pictures, settings, random, decoder);
    engine.clearScreen();
    std::map<int, int> chosen;
    constexpr int kRuns = 3000;
    for (int i = 0; i < kRuns; ++i) {
        // Without the reset, a round that stored nothing would be counted under the index of the
        // round before.
        engine.resetCurrentEffect();
        // An empty path skips decoding, which keeps thousands of rounds cheap.
        engine.chooseEffect("");
        ++chosen[engine.currentEffect()];
    }
    // Effects 2 and 3 both run under stored index 1, effect 30 under 30.
    ASSERT_EQ(chosen.size(), 2u);
    // The expected counts are 2000 and 1000, each with a margin of 150. The standard deviation is
    // about 26, so an even choice stays well inside, and the fixed seed makes the result
    // repeatable.
    EXPECT_NEAR(chosen[1], kRuns * 2 / 3, kRuns / 20);
    EXPECT_NEAR(chosen[30], kRuns / 3, kRuns / 20);
}

// The exception reaches the caller, and the engine must not be left running with a picture that
// could not be decoded.
TEST(Chooser, DecodingErrorsPassThrough) {
    TransitionRig rig(640, 480);
    EXPECT_THROW(rig.engine.chooseEffect("missing"), std::runtime_error);
    EXPECT_FALSE(rig.engine.running());
}

// Row i holds effect i + 1; the lookups by effect - 1 in these tests depend on that order.
// Collecting the names in a set shows that no two rows share one.
TEST(EffectTable, RowsInOrderWithTheirNames) {
    std::set<std::string> names;
    for (int i = 0; i < kEffectCount; ++i) {
        EXPECT_EQ(kEffectTable[i].index, i + 1);
        names.insert(kEffectTable[i].name);
    }
    EXPECT_EQ(names.size(), 30u);
    EXPECT_STREQ(kEffectTable[0].name, "Curtain - Horizontal");
    // The space at the end belongs to the name and is compared as well.
    EXPECT_STREQ(kEffectTable[2].name, "Multiple Curtains - Horizontal ");
    EXPECT_STREQ(kEffectTable[15].name, "Block Triangular Wipe");
    EXPECT_STREQ(kEffectTable[29].name, "Block Dissolve - Upward");
}

// A generator at the top of every range.
class HighestRandom : public RandomSource {
public:
    // The highest legal result is n - 1; a range without values gives 0.
    int draw(int n) override { return n > 0 ? n - 1 : 0; }
};

// The lowest and highest draws must land exactly on the row's two interval bounds, which ties the
// table to the start operations. Effect 14, for example, draws its interval from 20 values, and
// the top draw 19 gives 27 ms.
TEST(EffectTable, StartOperationsUseTheRowsIntervalRangeAndStoredIndex) {
    for (int effect = 1; effect <= 16; ++effect) {
        const EffectRow& row = kEffectTable[static_cast<std::size_t>(effect - 1)];
        StuckRandom lowest;
        HighestRandom highest;
        // The casts give both list elements the same type; pointers to two different classes would
        // leave the list's type undeducible.
        for (RandomSource* random : {static_cast<RandomSource*>(&lowest),
                                     static_cast<RandomSource*>(&highest)}) {
            SaverPictures pictures;
            pictures.screen.resize(1024, 768);
            Settings settings;
            PatternDecoder decoder;
            TransitionEngine engine(pictures, settings, *random, decoder);
            int interval = 0;
            engine.onFrameInterval = [&](int ms) { interval = ms; };
            engine.clearScreen();
            engine.startEffect(effect, "photo.jpg");
            EXPECT_EQ(interval, random == &lowest ? row.minFrameInterval : row.maxFrameInterval)
                << effect;
            EXPECT_EQ(engine.currentEffect(), row.storedIndex) << effect;
        }
    }
}

// Recorded damage serves as the trace of drawing, so it is cleared first and must stay empty for
// indices outside 1 to 30. Starting effect 0 or 31 must return before anything is decoded.
TEST(StepDispatch, NoRunningEffectDrawsNothing) {
    TransitionRig rig(640, 480);
    rig.pictures.screen.clearDamage();
    for (int index : {0, 31, 200}) {
        dispatchStep(rig.engine, index);
        EXPECT_TRUE(rig.pictures.screen.damage().empty()) << index;
    }
    rig.engine.startEffect(0, "photo.jpg");
    rig.engine.startEffect(31, "photo.jpg");
    EXPECT_FALSE(rig.engine.running());
    EXPECT_EQ(rig.decoder.calls, 0);
}

// Prepares pictures without starting an effect, so that the composed picture can be checked by
// itself. The decoder's pixels depend on their position, which lets a test tell where in the
// photograph a composed pixel came from.
class Preparation : public ::testing::Test {
protected:
    TransitionRig rig{1024, 768};
    const gfx::Bitmap& composed() const { return rig.pictures.composed; }
    void prepare(const std::string& path = "photo.jpg") { rig.engine.preparePicture(path); }
};

// The largest draw below 224 is 223, so the cut ends at column 223 + 799 = 1022 and the last
// column stays black; likewise row 767.
TEST_F(Preparation, RandomPlacementCutsTheTopLeft800x600ToARandomPlace) {
    rig.settings.StretchImagesToFit = 0;
    rig.settings.RandomImagePosition = 1;
    rig.random.script = {223, 167};
    prepare();
    EXPECT_EQ(rig.random.asked, (std::vector<int>{224, 168}));
    EXPECT_EQ(composed().pixel(223, 167), PatternDecoder::at(0, 0));
    EXPECT_EQ(composed().pixel(1022, 766), PatternDecoder::at(799, 599));
    EXPECT_EQ(composed().pixel(1023, 767), gfx::kBlack);
    EXPECT_EQ(composed().pixel(222, 167), gfx::kBlack);
    EXPECT_EQ(composed().pixel(223, 166), gfx::kBlack);
}

// The room left over is 800 - 800 = 0, so both ranges are 0 and the offset has to come out as 0.
TEST(PreparationSizes, RandomPlacementOnAn800x600ScreenLandsAtTheOrigin) {
    TransitionRig rig(800, 600);
    rig.settings.StretchImagesToFit = 0;
    rig.settings.RandomImagePosition = 1;
    rig.engine.preparePicture("photo.jpg");
    EXPECT_EQ(rig.random.asked, (std::vector<int>{0, 0}));
    EXPECT_EQ(rig.pictures.composed.pixel(0, 0), PatternDecoder::at(0, 0));
    EXPECT_EQ(rig.pictures.composed.pixel(799, 599), PatternDecoder::at(799, 599));
}

TEST(PreparationSizes, StretchFillsEveryScreenToTheLastRowAndColumn) {
    for (const auto& [w, h] : {std::pair{640, 480}, std::pair{1366, 768}, std::pair{1920, 1080},
                              std::pair{1080, 1920}, std::pair{1023, 767}}) {
        TransitionRig rig(w, h);
        rig.engine.preparePicture("photo.jpg");
        const gfx::Bitmap& c = rig.pictures.composed;
        ASSERT_EQ(c.width(), w);
        EXPECT_EQ(c.pixel(0, 0), PatternDecoder::at(0, 0));
        // Only when the photograph is not reduced must its last pixel show up in the corner; a
        // smaller screen may skip it, and there the edges are just checked for not being black.
        if (w >= 1024 && h >= 768) {  // enlarged: the last source pixel reaches the corner
            EXPECT_EQ(c.pixel(w - 1, h - 1), PatternDecoder::at(1023, 767)) << w << "x" << h;
        }
        // A scaling that rounds short would leave a black last row or column.
        for (int x = 0; x < w; ++x) ASSERT_NE(c.pixel(x, h - 1), gfx::kBlack);
        for (int y = 0; y < h; ++y) ASSERT_NE(c.pixel(w - 1, y), gfx::kBlack);
    }
}

// Without stretching or random placement the composed picture takes the photograph's size, 1024 x
// 768, not the screen's. The area beyond is black only because the screen was cleared before the
// start.
TEST(PreparationSizes, PlainPlacementLeavesBlackBeyondThePhotograph) {
    TransitionRig rig(1280, 1024);
    rig.settings.StretchImagesToFit = 0;
    rig.engine.clearScreen();
    rig.engine.startEffect(13, "photo.jpg");
    ASSERT_EQ(rig.pictures.composed.width(), 1024);
    ASSERT_EQ(rig.pictures.composed.height(), 768);
    EXPECT_TRUE(rig.pictures.composed == rig.pictures.source);
    rig.finish();
    EXPECT_EQ(rig.stalePixels(), 0);
    EXPECT_EQ(rig.pictures.screen.pixel(1023, 767), PatternDecoder::at(1023, 767));
    EXPECT_EQ(rig.pictures.screen.pixel(1024, 100), gfx::kBlack);
    EXPECT_EQ(rig.pictures.screen.pixel(100, 768), gfx::kBlack);
    EXPECT_EQ(rig.pictures.screen.pixel(1279, 1023), gfx::kBlack);
}

TEST(PreparationSizes, FlagFrameOneLandsInTheLowerRightCorner) {
    struct Case {
        int w, h, x, y;
    };
    // A 200 x 116 flag ends 20 pixels from the right edge and 34 from the bottom: 800 - 200 - 20 =
    // 580 and 600 - 116 - 34 = 450.
    for (const Case c : {Case{800, 600, 580, 450}, Case{1024, 768, 804, 618}}) {
        TransitionRig rig(c.w, c.h);
        rig.settings.ShowFlag = 1;
        // The strip holds eight frames of 200 columns. Red carries the frame number from 1, green
        // the column within the frame and blue the row, so each pixel tells its origin.
        rig.pictures.flags.resize(1600, 116);
        for (int y = 0; y < 116; ++y)
            for (int x = 0; x < 1600; ++x)
                rig.pictures.flags.setPixel(x, y, gfx::rgb(x / 200 + 1, x % 200, y));
        rig.engine.preparePicture("photo.jpg");
        EXPECT_EQ(rig.engine.flagPosition(), (Point{c.x, c.y}));
        const gfx::Bitmap& composed = rig.pictures.composed;
        EXPECT_EQ(composed.pixel(c.x, c.y), gfx::rgb(1, 0, 0));
        EXPECT_EQ(composed.pixel(c.x + 199, c.y + 115), gfx::rgb(1, 199, 115));
        // The neighbours just outside the flag must not carry frame one's red value, which would
        // mean that too much of the strip was copied.
        EXPECT_NE(gfx::redOf(composed.pixel(c.x + 200, c.y)), 1u);
        EXPECT_NE(gfx::redOf(composed.pixel(c.x, c.y + 116)), 1u);
        EXPECT_NE(gfx::redOf(composed.pixel(c.x - 1, c.y)), 1u);
    }
}

TEST_F(Preparation, EmptyPathLeavesBlackWithTheFlag) {
    rig.settings.ShowFlag = 1;
    rig.pictures.flags.resize(1600, 116, gfx::rgb(9, 9, 9));
    // Leftover contents that preparation has to wipe, even though no photograph replaces them.
    rig.pictures.composed.fill(composed().bounds(), gfx::rgb(5, 5, 5));
    prepare("");
    EXPECT_EQ(rig.decoder.calls, 0);
    EXPECT_EQ(composed().pixel(0, 0), gfx::kBlack);
    EXPECT_EQ(composed().pixel(1023, 767), gfx::kBlack);
    EXPECT_EQ(composed().pixel(804, 618), gfx::rgb(9, 9, 9));
}

// Cells count from 1: column 2 covers x 129 to 257 and row 3 covers y 194 to 290. The extra 1 in
// the cell size makes eight cells span 1032 x 776, enough to cover the screen. No effect is
// started, so the sizes are set by hand.
TEST(CopyCell, CopiesOneCellOntoItsOwnOrAnotherPlace) {
    TransitionRig rig(1024, 768);
    rig.engine.preparePicture("photo.jpg");
    rig.pictures.screen.fill(rig.pictures.screen.bounds(), kOldPicture);
    TransitionState& st = rig.engine.state();
    st.cellWidth = 1024 / 8 + 1;  // 129
    st.cellHeight = 768 / 8 + 1;  // 97
    rig.engine.copyCell(2, 3);
    const gfx::Bitmap& screen = rig.pictures.screen;
    EXPECT_EQ(screen.pixel(129, 194), PatternDecoder::at(129, 194));
    EXPECT_EQ(screen.pixel(257, 290), PatternDecoder::at(257, 290));
    EXPECT_EQ(screen.pixel(258, 194), kOldPicture);
    EXPECT_EQ(screen.pixel(128, 194), kOldPicture);
    EXPECT_EQ(screen.pixel(129, 291), kOldPicture);

    // The first pair is the destination and the second the source: cell (3, 2) begins at x 258, y
    // 97 and lands at the origin.
    rig.engine.copyCell(1, 1, 3, 2);
    EXPECT_EQ(screen.pixel(0, 0), PatternDecoder::at(258, 97));
    EXPECT_EQ(screen.pixel(128, 96), PatternDecoder::at(386, 193));
}

// The composed picture is given a wrong size first, to show that clearing restores it to the
// screen's size. A new bitmap is black, so it serves as the expected screen.
TEST(ClearScreen, BlacksTheScreenAndSizesTheComposedPicture) {
    TransitionRig rig(800, 600);
    rig.pictures.screen.fill(rig.pictures.screen.bounds(), kOldPicture);
    rig.pictures.composed.resize(10, 10);
    rig.engine.clearScreen();
    EXPECT_TRUE(rig.pictures.screen == gfx::Bitmap(800, 600));
    EXPECT_EQ(rig.pictures.composed.width(), 800);
    EXPECT_EQ(rig.pictures.composed.height(), 600);
}

// Both generators are drawn from once per round, which keeps them in step. In 500 draws from five
// values each must appear, and ranges below 1 have to give 0.
TEST(ProcessRandom, DrawsStayInRangeAndRepeatWithTheSeed) {
    ProcessRandom a(99);
    ProcessRandom b(99);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        const int r = a.draw(5);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 5);
        ASSERT_EQ(r, b.draw(5));
        seen.insert(r);
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(a.draw(0), 0);
    EXPECT_EQ(a.draw(-4), 0);
    EXPECT_EQ(a.draw(1), 0);
}

}  // namespace

TEST(PreparationSizes, PicturesThatAreNeverShownKeepNoRecordOfChanges) {
    // Over hours of slideshow their damage lists would otherwise only grow.
    for (const int random : {0, 1}) {
        for (const int stretch : {0, 1}) {
            TransitionRig rig(1280, 1024);
            rig.settings.RandomImagePosition = random;
            rig.settings.StretchImagesToFit = stretch;
            rig.settings.ShowFlag = 1;
            rig.pictures.flags.resize(1600, 116);
            // No effect runs in between, so preparation itself must keep the lists empty. In a
            // failure message the two digits are the random and the stretch setting.
            for (int picture = 0; picture < 3; ++picture) rig.engine.preparePicture("photo.jpg");
            EXPECT_TRUE(rig.pictures.composed.damage().empty()) << random << stretch;
            EXPECT_TRUE(rig.pictures.source.damage().empty()) << random << stretch;
        }
    }
}
