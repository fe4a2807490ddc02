// The slideshow: which picture comes next, the tick that alternates
// transition and pause, and what stops it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/unit/screen/SlideshowRig.h"

namespace {

std::vector<int> firstChoices(const std::string& showPictures, int count) {
    std::vector<int> chosen;
    int current = 0;
    for (int i = 0; i < count; ++i) chosen.push_back(current = nextPicture(showPictures, current));
    return chosen;
}

std::string selecting(std::initializer_list<int> pictures, int length = 20) {
    std::string flags(static_cast<std::size_t>(length), '0');
    for (int p : pictures) flags[static_cast<std::size_t>(p - 1)] = '1';
    return flags;
}

struct PictureOrderCase {
    const char* name;
    std::string showPictures;
    std::vector<int> expected;
};

TEST(NextPicture, FollowsTheSelectionAndWraps) {
    const std::vector<PictureOrderCase> cases = {
        {"all twenty", std::string(20, '1'),
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 1, 2, 3}},
        {"only the fifth", selecting({5}), {5, 5, 5, 5}},
        {"third and seventeenth", selecting({3, 17}), {3, 17, 3, 17, 3}},
        {"none", std::string(20, '0'), {1, 1, 1}},
        {"empty", "", {1, 1}},
        {"shorter than twenty", "0101", {2, 4, 2, 4}},
        {"longer: the extra characters ignored", selecting({20}, 20) + "1111", {20, 20, 20}},
        {"longer: only extras selected", std::string(20, '0') + "1", {1, 1}},
        {"only \"1\" selects", "2x1 1", {3, 5, 3}},
    };
    for (const PictureOrderCase& c : cases)
        EXPECT_EQ(firstChoices(c.showPictures, static_cast<int>(c.expected.size())), c.expected)
            << c.name;
}

TEST(NextPicture, PassesOverThePicturesOnOtherMonitorsWhileAnotherIsLeft) {
    struct Case {
        const char* name;
        std::string showPictures;
        int current;
        std::vector<int> avoided;
        int expected;
    };
    const Case cases[] = {
        {"nothing avoided", std::string(20, '1'), 4, {}, 5},
        {"the next one avoided", std::string(20, '1'), 4, {5}, 6},
        {"a run avoided, across the wrap", std::string(20, '1'), 19, {20, 1, 2}, 3},
        {"the first picture with one monitor before it", std::string(20, '1'), 0, {1}, 2},
        {"the third monitor to start", std::string(20, '1'), 0, {1, 2}, 3},
        {"unselected ones are no way out", selecting({3, 9, 17}), 3, {9}, 17},
        {"every other one avoided: the plain next", selecting({3, 9, 17}), 3, {9, 17}, 9},
        {"two pictures, two monitors: they swap rather than stand", selecting({1, 2}), 1, {2}, 2},
        {"none selected", std::string(20, '0'), 0, {1}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nextPicture(c.showPictures, c.current, c.avoided), c.expected) << c.name;
}

TEST(Slideshow, OnShowAreTheCurrentTheReplacedAndTheUpcomingPictureAndOthersArePassedOver) {
    SlideshowRig rig;
    EXPECT_TRUE(rig.slideshow.picturesOnShow().empty());
    std::vector<int> elsewhere = {1, 3};
    rig.slideshow.picturesElsewhere = [&] { return elsewhere; };
    rig.slideshow.advance();
    EXPECT_EQ(rig.slideshow.currentPicture(), 2);
    EXPECT_EQ(rig.slideshow.picturesOnShow(), std::vector<int>{2});
    // The pause chooses the next picture, and prepares it, with what is elsewhere then.
    rig.tickThroughTransition();
    EXPECT_EQ(rig.slideshow.picturesOnShow(), (std::vector<int>{2, 4}));
    elsewhere = {5};
    rig.slideshow.Timer1Timer();  // ends the pause
    EXPECT_EQ(rig.slideshow.currentPicture(), 4);
    EXPECT_EQ(rig.slideshow.picturesOnShow(), (std::vector<int>{4, 2}));
    rig.tickThroughTransition();
    EXPECT_TRUE(rig.screenShows(4));
    EXPECT_EQ(rig.slideshow.picturesOnShow(), (std::vector<int>{4, 6}));
    EXPECT_EQ(rig.decoder.decoded, (std::vector<std::string>{"picture2", "picture4"}));
}

TEST(Slideshow, PreparesTheSelectedPicturesInOrder) {
    SlideshowRig rig;
    rig.settings.ShowPictures = selecting({3, 17});
    rig.slideshow.advance();
    for (int transition = 0; transition < 3; ++transition) {
        rig.tickThroughTransition();
        rig.slideshow.Timer1Timer();  // ends the pause
    }
    EXPECT_EQ(rig.decoder.decoded,
              (std::vector<std::string>{"picture3", "picture17", "picture3", "picture17"}));
}

TEST(Slideshow, FirstAdvanceStartsTheTransitionWithoutDrawing) {
    SlideshowRig rig;
    const gfx::Bitmap before = rig.pictures.screen;
    rig.slideshow.advance();
    EXPECT_EQ(rig.slideshow.phase(), 1);
    EXPECT_EQ(rig.slideshow.currentPicture(), 1);
    EXPECT_FALSE(rig.slideshow.paused());
    EXPECT_TRUE(rig.engine.running());
    EXPECT_EQ(rig.timer.interval(), rig.engine.state().frameInterval);
    EXPECT_TRUE(rig.pictures.screen == before);
}

TEST(Slideshow, TransitionStepsThenPausesForTheWait) {
    SlideshowRig rig;
    rig.settings.WaitBetweenFrames = 7;
    rig.slideshow.advance();
    const int frameInterval = rig.timer.interval();
    while (rig.engine.running()) {
        rig.slideshow.Timer1Timer();
        ASSERT_TRUE(rig.timer.running);
        if (rig.engine.running()) {
            ASSERT_EQ(rig.timer.interval(), frameInterval);
            ASSERT_FALSE(rig.slideshow.paused());
        }
    }
    EXPECT_TRUE(rig.screenShows(1));
    EXPECT_TRUE(rig.slideshow.paused());
    EXPECT_EQ(rig.slideshow.phase(), 2);
    EXPECT_EQ(rig.engine.currentEffect(), 0);
    EXPECT_EQ(rig.timer.interval(), 7000);
}

TEST(Slideshow, TheTickEndingThePauseDrawsTheNextTransitionsFirstFrame) {
    SlideshowRig rig;
    rig.slideshow.advance();
    rig.tickThroughTransition();
    ASSERT_TRUE(rig.slideshow.paused());
    rig.pictures.screen.clearDamage();

    rig.slideshow.Timer1Timer();

    EXPECT_FALSE(rig.slideshow.paused());
    EXPECT_EQ(rig.slideshow.phase(), 1);
    EXPECT_EQ(rig.slideshow.currentPicture(), 2);
    EXPECT_TRUE(rig.engine.running());
    EXPECT_EQ(rig.timer.interval(), rig.engine.state().frameInterval);
    EXPECT_TRUE(rig.timer.running);
    const gfx::Bitmap& screen = rig.pictures.screen;
    ASSERT_FALSE(screen.damage().empty());
    const gfx::Rect drawn = screen.damage().front();
    EXPECT_EQ(screen.pixel(drawn.left, drawn.top), NumberedDecoder::colourOf(2));
}

TEST(Slideshow, PauseIntervalIsTheWaitInMillisecondsAndZeroStillEnds) {
    const std::vector<std::pair<int, int>> waits = {{2, 2000}, {60, 60000}, {0, 1}};
    for (const auto& [seconds, milliseconds] : waits) {
        SlideshowRig rig;
        rig.settings.WaitBetweenFrames = seconds;
        rig.slideshow.advance();
        rig.tickThroughTransition();
        EXPECT_EQ(rig.timer.interval(), milliseconds) << seconds << " s";
        EXPECT_TRUE(rig.timer.running);
        rig.slideshow.Timer1Timer();
        EXPECT_EQ(rig.slideshow.currentPicture(), 2) << seconds << " s";
        EXPECT_TRUE(rig.engine.running()) << seconds << " s";
    }
}

TEST(Slideshow, TicksBeforeTheFirstPictureDoNothing) {
    SlideshowRig rig;
    rig.slideshow.Timer1Timer();
    rig.slideshow.Timer1Timer();
    EXPECT_EQ(rig.slideshow.phase(), 0);
    EXPECT_TRUE(rig.decoder.decoded.empty());
    EXPECT_TRUE(rig.timer.running);
    EXPECT_EQ(rig.timer.interval(), 250);
}

TEST(Slideshow, AnUnpreparablePictureCallsTheFailureAndNothingElse) {
    SlideshowRig rig;
    rig.unpreparable = {2};
    rig.slideshow.advance();
    rig.tickThroughTransition();
    const gfx::Bitmap before = rig.pictures.screen;
    const std::size_t intervalsBefore = rig.timer.intervals.size();

    rig.slideshow.Timer1Timer();

    EXPECT_EQ(rig.failures, 1);
    EXPECT_FALSE(rig.timer.running) << "no further tick may come";
    EXPECT_EQ(rig.timer.intervals.size(), intervalsBefore);
    EXPECT_FALSE(rig.engine.running());
    EXPECT_TRUE(rig.pictures.screen == before);
}

TEST(Slideshow, ThePausePreparesTheNextPictureSoItsStartDecodesNothing) {
    SlideshowRig rig;
    rig.slideshow.advance();
    rig.tickThroughTransition();
    ASSERT_TRUE(rig.slideshow.paused());
    EXPECT_TRUE(rig.engine.preparingAhead());
    const gfx::Bitmap shown = rig.pictures.screen;
    while (rig.engine.prepareAheadSlice()) {
    }
    EXPECT_EQ(rig.decoder.decoded, (std::vector<std::string>{"picture1", "picture2"}));
    EXPECT_TRUE(rig.pictures.screen == shown) << "the standing picture must not change";

    rig.slideshow.Timer1Timer();  // ends the pause
    EXPECT_EQ(rig.decoder.decoded.size(), 2u);
    rig.tickThroughTransition();
    EXPECT_TRUE(rig.screenShows(2));
}

TEST(Slideshow, AnUnpreparablePicturePreparedAheadStillFailsWhenItsTurnComes) {
    SlideshowRig rig;
    rig.unpreparable = {2};
    rig.slideshow.advance();
    rig.tickThroughTransition();
    while (rig.engine.prepareAheadSlice()) {
    }
    EXPECT_EQ(rig.failures, 0) << "nothing fails before the picture is due";
    EXPECT_TRUE(rig.screenShows(1));

    rig.slideshow.Timer1Timer();

    EXPECT_EQ(rig.failures, 1);
    EXPECT_FALSE(rig.timer.running) << "no further tick may come";
    EXPECT_FALSE(rig.engine.running());
    EXPECT_TRUE(rig.screenShows(1));
}

TEST(Slideshow, AnUnpreparableFirstPictureCallsTheFailure) {
    SlideshowRig rig;
    rig.unpreparable = {1};
    rig.slideshow.advance();
    EXPECT_EQ(rig.failures, 1);
    EXPECT_FALSE(rig.engine.running());
    EXPECT_FALSE(rig.slideshow.paused());
}

TEST(Slideshow, NoEnabledEffectLeavesTheSlideshowStandingStill) {
    SlideshowRig rig;
    rig.settings.TransEffects = std::string(30, '0');
    const gfx::Bitmap before = rig.pictures.screen;
    rig.slideshow.advance();
    for (int tick = 0; tick < 5; ++tick) rig.slideshow.Timer1Timer();
    EXPECT_FALSE(rig.engine.running());
    EXPECT_FALSE(rig.slideshow.paused());
    EXPECT_EQ(rig.slideshow.phase(), 1);
    EXPECT_EQ(rig.slideshow.currentPicture(), 1);
    EXPECT_TRUE(rig.decoder.decoded.empty());
    EXPECT_TRUE(rig.pictures.screen == before);
    EXPECT_TRUE(rig.timer.running) << "the saver keeps answering";
    EXPECT_EQ(rig.failures, 0);
}

TEST(Slideshow, ResetDuringAPauseStartsAgainFromTheFirstPicture) {
    SlideshowRig rig;
    rig.slideshow.advance();
    rig.tickThroughTransition();
    ASSERT_TRUE(rig.slideshow.paused());
    rig.slideshow.reset();
    rig.slideshow.advance();
    EXPECT_EQ(rig.slideshow.phase(), 1);
    EXPECT_EQ(rig.slideshow.currentPicture(), 1);
    EXPECT_TRUE(rig.engine.running());
}

TEST(Slideshow, ResumedAfterAPictureGoesOnToTheNextSelectedOne) {
    struct Case {
        const char* selection;
        int resumedAfter, expected;
    };
    const Case cases[] = {
        {"11111111111111111111", 7, 8},   // the next one
        {"11111111111111111111", 20, 1},  // wrapping after the last
        {"10000000001000000000", 1, 11},  // passing over those not selected
        {"11111111111111111111", 0, 1},   // a monitor that had none yet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selection + std::string(" after ") + std::to_string(c.resumedAfter));
        SlideshowRig rig;
        rig.settings.ShowPictures = c.selection;
        rig.slideshow.advance();
        rig.tickThroughTransition();
        rig.slideshow.resumeAfter(c.resumedAfter);
        EXPECT_EQ(rig.slideshow.phase(), 0);
        EXPECT_FALSE(rig.slideshow.paused());
        rig.slideshow.advance();
        EXPECT_EQ(rig.slideshow.currentPicture(), c.expected);
        EXPECT_TRUE(rig.engine.running());
    }
}

TEST(Slideshow, DisconnectsTheFrameIntervalWhenDestroyed) {
    SaverPictures pictures;
    Settings settings;
    ProcessRandom random;
    NumberedDecoder decoder;
    TransitionEngine engine(pictures, settings, random, decoder);
    FakeSlideTimer timer;
    {
        Slideshow slideshow(engine, settings, timer, NumberedDecoder::pathOf, [] {});
        ASSERT_TRUE(engine.onFrameInterval);
        engine.onFrameInterval(33);
        EXPECT_EQ(timer.interval(), 33);
    }
    EXPECT_FALSE(engine.onFrameInterval);
}

}  // namespace
