// The real saver on a 1920 x 1080 screen, in each way of scaling: stretched
// to the screen's shape as it always was, in proportion covering the screen,
// and whole between black bars of 240 pixels.

#include <gtest/gtest.h>

#include "tests/win/support/ExpectedPictures.h"
#include "tests/win/support/Input.h"
#include "tests/win/support/SaverRun.h"
#include "tests/win/support/SaverUnderTest.h"
#include "tests/win/support/ScreenPixels.h"
#include "tests/win/support/TempFolder.h"

using namespace bench;

namespace {

struct ModeCase {
    const char* what;
    std::map<std::string, StoredValue> stored;
    Placement placement;
};

TEST(ScaleModes, EachModeShowsTheFirstPhotographAsItSays) {
    const int w = screenWidth(), h = screenHeight();
    ASSERT_EQ(w, 1920);
    ASSERT_EQ(h, 1080);
    const ModeCase cases[] = {
        {"no mode stored: stretched, as before", {}, Placement::Stretch},
        {"mode 0: stretched", {{"StretchMode", StoredValue::dword(0)}}, Placement::Stretch},
        {"mode 1: filling the screen", {{"StretchMode", StoredValue::dword(1)}}, Placement::Filling},
        {"mode 2: the whole photograph", {{"StretchMode", StoredValue::dword(2)}}, Placement::Whole},
        {"a mode out of range: stretched", {{"StretchMode", StoredValue::dword(7)}}, Placement::Stretch},
        {"a mode as text: stretched", {{"StretchMode", StoredValue::text("1")}}, Placement::Stretch},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::map<std::string, StoredValue> stored = c.stored;
        stored.emplace("WaitBetweenFrames", StoredValue::dword(30));
        SaverRun run("scaling", stored);
        ASSERT_NE(run.window(), nullptr);
        const gfx::Bitmap expected = preparedScreen(1, c.placement, w, h, true);
        EXPECT_TRUE(screenComesToShow(expected, "scale-mode"));
        if (c.placement == Placement::Whole) {
            const gfx::Bitmap screen = captureScreen();
            const gfx::Rect flag = flagRectangle(w, h);
            for (int y = 0; y < h; ++y)
                for (const int x : {0, 239, 1680, 1919}) {
                    const bool underFlag = y >= flag.top && y < flag.bottom && x >= flag.left && x < flag.right;
                    if (!underFlag) {
                        ASSERT_EQ(screen.pixel(x, y), gfx::kBlack) << x << "," << y;
                    }
                }
        }
        pressKey(VK_SPACE);
        EXPECT_TRUE(run.ended());
        EXPECT_EQ(filesIn(run.temp().path()), std::vector<std::string>{});
    }
}

}  // namespace
