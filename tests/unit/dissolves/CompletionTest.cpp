// Every dissolve, on every screen shape, ends with the whole composed picture
// on the screen, each pixel drawn as often as the effect promises.
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "tests/unit/dissolves/DissolveRig.h"
#include "tests/unit/dissolves/ScreenChecks.h"

namespace {

struct Screen {
    int width;
    int height;
    bool stretch;
};

void PrintTo(const Screen& s, std::ostream* out) {
    *out << s.width << "x" << s.height << (s.stretch ? " stretched" : " unscaled");
}

const Screen kScreens[] = {
    {640, 480, true},   {800, 600, true},   {1024, 768, true}, {1366, 768, true},
    {1920, 1080, true}, {1080, 1920, true}, {1023, 767, true}, {767, 1023, true},
    // Unscaled picture smaller than the screen: nothing beyond it is drawn.
    {1280, 1024, false},
};

constexpr int kCrossLines = 19;

// A cross draws each pixel twice, once with its column and once with its row.
int timesEachPixelDrawn(int effect) { return effect == kCrossLines ? 2 : 1; }

std::vector<int> dissolveEffects() {
    std::vector<int> effects;
    for (int effect = 17; effect <= 30; ++effect) effects.push_back(effect);
    return effects;
}

class DissolveCompletion : public testing::TestWithParam<std::tuple<int, Screen>> {};

TEST_P(DissolveCompletion, EndsShowingTheComposedPictureWithEachPixelDrawnAsPromised) {
    const auto [effect, screen] = GetParam();
    DissolveRig rig(screen.width, screen.height, 7, screen.stretch);
    rig.start(effect);
    CopyCounter copies(rig.pictures.screen);
    while (rig.engine.running()) copies.add(rig.tick());

    EXPECT_EQ(rig.engine.currentEffect(), 0);
    EXPECT_TRUE(showsComposed(rig.pictures));
    EXPECT_TRUE(copies.eachPixelDrawn(timesEachPixelDrawn(effect), composedArea(rig.pictures)));
}

INSTANTIATE_TEST_SUITE_P(AllScreens, DissolveCompletion,
                         testing::Combine(testing::ValuesIn(dissolveEffects()),
                                          testing::ValuesIn(kScreens)),
                         [](const auto& info) {
                             const Screen& s = std::get<1>(info.param);
                             return "effect" + std::to_string(std::get<0>(info.param)) + "_" +
                                    std::to_string(s.width) + "x" + std::to_string(s.height) +
                                    (s.stretch ? "" : "_unscaled");
                         });

// Screens past 4096 pixels need order tables longer than 4096 lines.
class OrderedDissolveOn8K : public testing::TestWithParam<int> {};

TEST_P(OrderedDissolveOn8K, RevealsEveryLineOnce) {
    const int effect = GetParam();
    DissolveRig rig(7680, 4320);
    rig.start(effect);
    CopyCounter copies(rig.pictures.screen);
    while (rig.engine.running()) copies.add(rig.tick());

    EXPECT_TRUE(showsComposed(rig.pictures));
    EXPECT_TRUE(copies.eachPixelDrawn(timesEachPixelDrawn(effect), composedArea(rig.pictures)));
}

INSTANTIATE_TEST_SUITE_P(Ordered, OrderedDissolveOn8K, testing::Values(17, 18, 19));

// The effects that choose their order at random.
class RandomDissolve : public testing::TestWithParam<int> {};

std::vector<gfx::Rect> everyChange(int effect, unsigned seed) {
    DissolveRig rig(800, 600, seed);
    rig.start(effect);
    std::vector<gfx::Rect> changes;
    while (rig.engine.running()) {
        const std::vector<gfx::Rect> tick = rig.tick();
        changes.insert(changes.end(), tick.begin(), tick.end());
    }
    return changes;
}

TEST_P(RandomDissolve, TwoRunsRevealInDifferentOrders) {
    EXPECT_NE(everyChange(GetParam(), 1), everyChange(GetParam(), 2));
}

INSTANTIATE_TEST_SUITE_P(Random, RandomDissolve,
                         testing::Values(17, 18, 19, 20, 21, 22, 27, 28, 29, 30));

}  // namespace
