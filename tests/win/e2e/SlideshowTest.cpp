#include <gtest/gtest.h>

#include <chrono>

#include "tests/win/support/ExpectedPictures.h"
#include "tests/win/support/Input.h"
#include "tests/win/support/PolicyKeys.h"
#include "tests/win/support/SaverRun.h"
#include "tests/win/support/SaverUnderTest.h"
#include "tests/win/support/ScreenPixels.h"
#include "tests/win/support/TempFolder.h"

using namespace bench;

namespace {

const std::string kAllEffects(30, '1');

bool screenShows(const gfx::Bitmap& expected) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return screenComesToShow(expected, std::string(test->name()));
}

TEST(Slideshow, TheFirstTransitionEndsOnThePreparedPhotographWithTheFlag) {
    struct Case {
        const char* what;
        std::uint32_t random, stretch;
        Placement placement;
    };
    const Case cases[] = {
        {"stretched", 0, 1, Placement::Stretch},
        {"plain", 0, 0, Placement::Plain},
        {"random", 1, 0, Placement::Random},
    };
    const int w = screenWidth(), h = screenHeight();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaverRun run("placement", {{"RandomImagePosition", StoredValue::dword(c.random)},
                                   {"StretchImagesToFit", StoredValue::dword(c.stretch)},
                                   {"WaitBetweenFrames", StoredValue::dword(30)}});
        ASSERT_NE(run.window(), nullptr);
        if (c.placement == Placement::Random) {
            std::optional<gfx::Rect> place;
            ASSERT_TRUE(waitUntil([&] {
                place = findRandomPlacement(captureScreen(), 1);
                return place && captureScreen() == preparedScreen(1, Placement::Random, w, h, true,
                                                                   place->left, place->top);
            }));
            EXPECT_LT(place->left, std::max(1, w - 800));
            EXPECT_LT(place->top, std::max(1, h - 600));
        } else {
            EXPECT_TRUE(screenShows(preparedScreen(1, c.placement, w, h, true)));
        }
        pressKey(VK_SPACE);
        EXPECT_TRUE(run.ended());
        EXPECT_EQ(filesIn(run.temp().path()), std::vector<std::string>{});
    }
}

TEST(Slideshow, TheFlagWavesDuringThePauseAndTheNextPictureFollows) {
    const int w = screenWidth(), h = screenHeight();
    SaverRun run("flag", {{"WaitBetweenFrames", StoredValue::dword(3)},
                          {"ShowPictures", StoredValue::text("01100000000000000000")}});
    ASSERT_TRUE(screenShows(preparedScreen(2, Placement::Stretch, w, h, true)));
    const gfx::Rect flag = flagRectangle(w, h);
    const gfx::Bitmap frame1 = preparedScreen(2, Placement::Stretch, w, h, true);
    EXPECT_TRUE(waitUntil([&] { return !sameInside(captureScreen(), frame1, flag); }));
    // Everything but the flag stays as it was while the flag waves.
    gfx::Bitmap photographOnly = captureScreen();
    photographOnly.copyFrom(frame1, flag);
    EXPECT_EQ(photographOnly, frame1);
    EXPECT_TRUE(screenShows(preparedScreen(3, Placement::Stretch, w, h, true)));
    pressKey(VK_SPACE);
    EXPECT_TRUE(run.ended());
}

// Only the effects of one family enabled: "1" at positions first..last.
std::string familyAlone(int first, int last) {
    std::string effects(30, '0');
    for (int i = first; i <= last; ++i) effects[static_cast<std::size_t>(i - 1)] = '1';
    return effects;
}

TEST(Slideshow, EveryFamilyOfEffectsEndsOnThePreparedPhotograph) {
    struct Family {
        const char* name;
        int first, last;
    };
    const Family families[] = {
        {"curtains and blocks", 1, 7}, {"outward wipes", 8, 10},   {"move-in", 11, 12},
        {"wipes", 13, 16},             {"line dissolves", 17, 18}, {"cross lines", 19, 19},
        {"random blocks", 20, 22},     {"interlace", 23, 26},      {"directional blocks", 27, 30},
    };
    const int w = screenWidth(), h = screenHeight();
    const gfx::Bitmap expected = preparedScreen(1, Placement::Stretch, w, h, true);
    for (const Family& family : families) {
        SCOPED_TRACE(family.name);
        SaverRun run("family", {{"TransEffects", StoredValue::text(familyAlone(family.first, family.last))},
                                {"WaitBetweenFrames", StoredValue::dword(30)}});
        ASSERT_NE(run.window(), nullptr);
        EXPECT_TRUE(screenShows(expected));
        pressKey(VK_SPACE);
        EXPECT_TRUE(run.ended());
    }
}

TEST(Slideshow, WithoutTheFlagTheCornerShowsThePhotograph) {
    const int w = screenWidth(), h = screenHeight();
    SaverRun run("noflag", {{"ShowFlag", StoredValue::dword(0)}});
    EXPECT_TRUE(screenShows(preparedScreen(1, Placement::Stretch, w, h, false)));
    pressKey(VK_SPACE);
    EXPECT_TRUE(run.ended());
}

TEST(Slideshow, WithNoEffectEnabledTheScreenStaysBlackAndAKeyStillEndsIt) {
    SaverRun run("noeffect", {{"TransEffects", StoredValue::text(std::string(30, '0'))}});
    ASSERT_NE(run.window(), nullptr);
    Sleep(1500);  // long enough for a first transition to have begun
    EXPECT_EQ(captureScreen(), gfx::Bitmap(screenWidth(), screenHeight()));
    pressKey(VK_SPACE);
    EXPECT_TRUE(run.ended());
}

TEST(Slideshow, APhotographThatCannotBeDecodedEndsTheSaverSilently) {
    SaverRun run("corrupt", {{"ShowPictures", StoredValue::text("01100000000000000000")},
                             {"WaitBetweenFrames", StoredValue::dword(4)}});
    ASSERT_NE(run.window(), nullptr);
    const std::string third = run.temp().file("l3jvbfr9a3.jpg");
    ASSERT_TRUE(waitUntil([&] { return fileWritten(third); }));
    // Picture 3 is read only after the first pause; spoil it before that.
    std::vector<unsigned char> spoilt = readFile(third);
    spoilt.resize(spoilt.size() / 3);
    HANDLE file = CreateFileA(third.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(file, spoilt.data(), static_cast<DWORD>(spoilt.size()), &written, nullptr);
    CloseHandle(file);

    // A message box would hold the program open: ending is ending silently.
    EXPECT_TRUE(run.ended());
    EXPECT_EQ(filesIn(run.temp().path()), std::vector<std::string>{});
}

// The machine's policy hides the flag and pauses 2 s, over the user's policy
// that shows the flag and the user's own pause of a minute: the next picture
// follows long before the user's own pause could have ended.
TEST(Slideshow, SettingsFixedByPolicyRunTheSlideshow) {
    const PolicyKeys policy(
        {{"ShowFlag", StoredValue::dword(0)}, {"WaitBetweenFrames", StoredValue::dword(2)}},
        {{"ShowFlag", StoredValue::dword(1)}});
    const int w = screenWidth(), h = screenHeight();
    SaverRun run("policy", {{"ShowFlag", StoredValue::dword(1)},
                            {"WaitBetweenFrames", StoredValue::dword(60)},
                            {"ShowPictures", StoredValue::text("01100000000000000000")}});
    ASSERT_TRUE(screenShows(preparedScreen(2, Placement::Stretch, w, h, false)));
    const auto second = std::chrono::steady_clock::now();
    ASSERT_TRUE(screenShows(preparedScreen(3, Placement::Stretch, w, h, false)));
    EXPECT_LT(std::chrono::steady_clock::now() - second, std::chrono::seconds(45));
    pressKey(VK_SPACE);
    EXPECT_TRUE(run.ended());
    EXPECT_EQ(productKey().read("ShowFlag")->asDword(), 1u);
    EXPECT_EQ(productKey().read("WaitBetweenFrames")->asDword(), 60u);
}

}  // namespace
