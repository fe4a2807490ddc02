#include <gtest/gtest.h>

#include "tests/win/support/ExpectedPictures.h"
#include "tests/win/support/Input.h"
#include "tests/win/support/SaverRun.h"
#include "tests/win/support/SaverUnderTest.h"
#include "tests/win/support/ScreenPixels.h"

using namespace bench;

namespace {

// Runs on a 640 x 480 display: the 800 x 600 base picture does not fit.
TEST(SmallScreen, StretchingIsForcedWhateverIsStored) {
    ASSERT_EQ(screenWidth(), 640);
    ASSERT_EQ(screenHeight(), 480);
    SaverRun run("small", {{"RandomImagePosition", StoredValue::dword(1)},
                           {"StretchImagesToFit", StoredValue::dword(0)},
                           {"WaitBetweenFrames", StoredValue::dword(30)}});
    ASSERT_NE(run.window(), nullptr);
    const gfx::Bitmap expected = preparedScreen(1, Placement::Stretch, 640, 480, true);
    EXPECT_TRUE(waitUntil([&] { return captureScreen() == expected; }));
    // In memory only: the stored values stay.
    EXPECT_EQ(productKey().read("RandomImagePosition")->asDword(), 1u);
    pressKey(VK_SPACE);
    EXPECT_TRUE(run.ended());
}

}  // namespace
