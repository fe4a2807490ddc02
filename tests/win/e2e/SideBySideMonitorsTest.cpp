// Two monitors side by side, as a desk has them: the primary (1024 x 768) on
// the left and a portrait one (768 x 1024) on its right. Each runs a
// slideshow of its own at its own size; input on either ends the saver.
#include <gtest/gtest.h>

#include "tests/win/support/ExpectedPictures.h"
#include "tests/win/support/Input.h"
#include "tests/win/support/SaverRun.h"
#include "tests/win/support/ScreenPixels.h"
#include "tests/win/support/TempFolder.h"

using namespace bench;

namespace {

BOOL CALLBACK addOtherMonitor(HMONITOR handle, HDC, LPRECT, LPARAM list) {
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    if (GetMonitorInfoA(handle, &info) && !(info.dwFlags & MONITORINFOF_PRIMARY)) {
        const RECT& r = info.rcMonitor;
        reinterpret_cast<std::vector<gfx::Rect>*>(list)->push_back(
            {r.left, r.top, r.right, r.bottom});
    }
    return TRUE;
}

// What a monitor of the desktop shows, cut out of a capture of the desktop.
gfx::Bitmap partOf(const gfx::Bitmap& desktop, const gfx::Rect& area) {
    gfx::Bitmap part(area.width(), area.height());
    part.copyFrom(desktop, area, part.bounds());
    return part;
}

class SideBySide : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<gfx::Rect> others;
        EnumDisplayMonitors(nullptr, nullptr, addOtherMonitor, reinterpret_cast<LPARAM>(&others));
        ASSERT_EQ(others.size(), 1u);
        other_ = others[0];
        ASSERT_EQ(primary_, (gfx::Rect{0, 0, 1024, 768}));
        ASSERT_EQ(other_, (gfx::Rect{1024, 0, 1792, 1024}));
        ASSERT_EQ(GetSystemMetrics(SM_CXVIRTUALSCREEN), 1792);
    }

    // The first photographs as each monitor shows them once their
    // transitions have ended: photograph 1 on the primary, 2 on the other.
    std::vector<MonitorPicture> firstPictures(Placement onPrimary) const {
        return {
            {primary_, preparedScreen(1, onPrimary, primary_.width(), primary_.height(), true)},
            {other_, preparedScreen(2, Placement::Stretch, other_.width(), other_.height(), true)}};
    }

    POINT middleOfOther() const { return {(other_.left + other_.right) / 2, other_.bottom / 2}; }

    const gfx::Rect primary_{0, 0, screenWidth(), screenHeight()};
    gfx::Rect other_;
};

std::string testName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

TEST_F(SideBySide, EachMonitorEndsItsFirstTransitionOnADifferentPhotographAtItsOwnSize) {
    struct Case {
        const char* what;
        std::uint32_t stretch;
        Placement onPrimary;
    };
    // The portrait monitor is narrower than 800: it stretches whatever the setting.
    const Case cases[] = {{"stretched", 1, Placement::Stretch}, {"plain", 0, Placement::Plain}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaverRun run("sidebyside", {{"StretchImagesToFit", StoredValue::dword(c.stretch)},
                                    {"WaitBetweenFrames", StoredValue::dword(30)}});
        ASSERT_NE(run.window(), nullptr);
        EXPECT_TRUE(monitorsComeToShow(firstPictures(c.onPrimary), testName()));
        pressKey(VK_SPACE);
        EXPECT_TRUE(run.ended());
        EXPECT_EQ(filesIn(run.temp().path()), std::vector<std::string>{});
    }
}

TEST_F(SideBySide, BothSlideshowsGoOnToFurtherPhotographsNeverTheSameAtOnce) {
    SaverRun run("goon", {{"WaitBetweenFrames", StoredValue::dword(1)},
                          {"ShowPictures", StoredValue::text("11110000000000000000")}});
    ASSERT_NE(run.window(), nullptr);
    // Each photograph as either monitor would show it once its transition
    // has ended; the flag's corner is left out, as it waves in the pauses.
    struct Shown {
        gfx::Rect area;
        std::vector<gfx::Bitmap> pictures;
        int first;
    };
    Shown monitors[] = {{primary_, {}, 1}, {other_, {}, 2}};
    for (Shown& m : monitors)
        for (int n = 1; n <= 4; ++n)
            m.pictures.push_back(
                preparedScreen(n, Placement::Stretch, m.area.width(), m.area.height(), true));
    auto showing = [](const Shown& m, const gfx::Bitmap& part) {
        const gfx::Rect flag = flagRectangle(m.area.width(), m.area.height());
        for (int n = 1; n <= 4; ++n) {
            gfx::Bitmap expected = m.pictures[static_cast<std::size_t>(n - 1)];
            expected.copyFrom(part, flag);
            if (part == expected) return n;
        }
        return 0;
    };
    bool movedOn[2] = {false, false};
    EXPECT_TRUE(waitUntil(
        [&] {
            const gfx::Bitmap shot = captureDesktop();
            int shown[2];
            for (std::size_t i = 0; i < 2; ++i) {
                shown[i] = showing(monitors[i], partOf(shot, monitors[i].area));
                if (shown[i] != 0 && shown[i] != monitors[i].first) movedOn[i] = true;
            }
            EXPECT_TRUE(shown[0] == 0 || shown[0] != shown[1])
                << "both show photograph " << shown[0];
            return movedOn[0] && movedOn[1];
        },
        std::chrono::seconds(60)));
    pressKey(VK_SPACE);
    EXPECT_TRUE(run.ended());
}

TEST_F(SideBySide, AMovementOrAClickOnTheOtherMonitorEndsTheSaver) {
    const POINT at = middleOfOther();
    moveMouseTo(at.x, at.y);
    {
        SaverRun run("othermove", {});
        ASSERT_TRUE(run.showing());
        moveMouseTo(at.x + 1, at.y + 1);  // the reference point at the latest
        moveMouseTo(at.x + 40, at.y + 40);
        EXPECT_TRUE(run.ended());
        EXPECT_EQ(filesIn(run.temp().path()), std::vector<std::string>{});
    }
    {
        SaverRun run("otherclick", {});
        ASSERT_TRUE(run.showing());
        clickMouse();
        EXPECT_TRUE(run.ended());
    }
}

TEST_F(SideBySide, AllMonitorsOffKeepsTheOtherMonitorBlackAndInputThereStillEndsIt) {
    const POINT at = middleOfOther();
    moveMouseTo(at.x, at.y);
    SaverRun run("primaryonly", {{"AllMonitors", StoredValue::dword(0)},
                                 {"WaitBetweenFrames", StoredValue::dword(30)}});
    ASSERT_NE(run.window(), nullptr);
    std::vector<MonitorPicture> expected = firstPictures(Placement::Stretch);
    expected[1] = {other_, gfx::Bitmap(other_.width(), other_.height()), false};
    EXPECT_TRUE(monitorsComeToShow(expected, testName()));
    moveMouseTo(at.x + 1, at.y + 1);
    moveMouseTo(at.x + 40, at.y + 40);
    EXPECT_TRUE(run.ended());
}

TEST_F(SideBySide, AnAllMonitorsOfTheWrongTypeIsRepairedToOn) {
    SaverRun run("repaired", {{"AllMonitors", StoredValue::text("0")},
                              {"WaitBetweenFrames", StoredValue::dword(30)}});
    ASSERT_NE(run.window(), nullptr);
    EXPECT_TRUE(monitorsComeToShow(firstPictures(Placement::Stretch), testName()));
    const auto stored = productKey().read("AllMonitors");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->type, DWORD{REG_DWORD});
    EXPECT_EQ(stored->asDword(), 1u);
    pressKey(VK_SPACE);
    EXPECT_TRUE(run.ended());
}

}  // namespace
