// Effects 1-16 against their plain drawing, frame by frame, and the
// whole picture on the screen at the end on every screen shape.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "tests/unit/transitions/LiteralEffects.h"
#include "tests/unit/transitions/TransitionRig.h"

namespace {

struct ScreenSize {
    int width;
    int height;
};

std::string sizeName(const ScreenSize& s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height);
}

// Landscape screens of even size: every frame as the plain drawing gives it.
class EffectFrames : public ::testing::TestWithParam<std::tuple<int, ScreenSize, unsigned>> {};

TEST_P(EffectFrames, EveryFrameMatchesThePlainDrawing) {
    const auto [effect, size, seed] = GetParam();
    TransitionRig rig(size.width, size.height);
    rig.random.fallback.seed(seed);
    rig.start(effect);
    LiteralEffect literal(rig.engine.state(), rig.engine.currentEffect(), rig.pictures.composed,
                          rig.pictures.screen);
    int tick = 0;
    while (rig.engine.running()) {
        rig.engine.step();
        ++tick;
        const bool drew = literal.tick();
        ASSERT_EQ(drew, rig.engine.running()) << "tick " << tick;
        ASSERT_TRUE(rig.pictures.screen == literal.screen()) << "tick " << tick;
    }
    EXPECT_EQ(rig.stalePixels(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Landscape, EffectFrames,
    ::testing::Combine(::testing::Range(1, 17),
                       ::testing::Values(ScreenSize{640, 480}, ScreenSize{1024, 768},
                                         ScreenSize{1366, 768}),
                       ::testing::Values(1u, 2u, 3u)),
    [](const auto& info) {
        return "effect" + std::to_string(std::get<0>(info.param)) + "_" +
               sizeName(std::get<1>(info.param)) + "_seed" + std::to_string(std::get<2>(info.param));
    });

// Any screen shape: the transition ends with the whole new picture shown.
class EffectCompletion : public ::testing::TestWithParam<std::tuple<int, ScreenSize>> {};

TEST_P(EffectCompletion, EndsShowingTheWholeComposedPicture) {
    const auto [effect, size] = GetParam();
    for (unsigned seed = 1; seed <= 4; ++seed) {
        TransitionRig rig(size.width, size.height);
        rig.random.fallback.seed(seed);
        rig.start(effect);
        rig.finish();
        EXPECT_FALSE(rig.engine.running());
        EXPECT_EQ(rig.engine.currentEffect(), 0);
        EXPECT_EQ(rig.stalePixels(), 0) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(
    AllShapes, EffectCompletion,
    ::testing::Combine(::testing::Range(1, 17),
                       ::testing::Values(ScreenSize{640, 480}, ScreenSize{800, 600},
                                         ScreenSize{1024, 768}, ScreenSize{1366, 768},
                                         ScreenSize{1920, 1080}, ScreenSize{1080, 1920},
                                         ScreenSize{1023, 767}, ScreenSize{601, 1201})),
    [](const auto& info) {
        return "effect" + std::to_string(std::get<0>(info.param)) + "_" +
               sizeName(std::get<1>(info.param));
    });

// The largest pitches leave the widest gaps that a leftward (upward) strip
// alone must still close, on every screen shape.
TEST(Curtains, BackwardStripAloneReachesTheFarEdge) {
    for (const ScreenSize size :
         {ScreenSize{1024, 768}, ScreenSize{1023, 767}, ScreenSize{768, 1024}}) {
        for (const int effect : {1, 2}) {
            for (int pitchDraw = 30; pitchDraw < 60; ++pitchDraw) {
                TransitionRig rig(size.width, size.height);
                rig.random.script = {pitchDraw, 0, 1};  // pitch 33..62, leftward or upward
                rig.start(effect);
                rig.finish();
                ASSERT_EQ(rig.stalePixels(), 0)
                    << sizeName(size) << " effect " << effect << " pitch " << 3 + pitchDraw;
            }
        }
    }
}

}  // namespace
