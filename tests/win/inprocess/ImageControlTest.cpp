#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <utility>

#include "tests/win/inprocess/GdiObjects.h"
#include "tests/win/support/ScreenPixels.h"
#include "tests/win/support/Wait.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/win32/Application.h"
#include "toolkit/win32/Form.h"
#include "toolkit/win32/ImageControl.h"

namespace {

constexpr int kControlWidth = 240;
constexpr int kControlHeight = 180;

// Every pixel differs from its neighbours, so any shift or seam shows.
// Written without recording damage, as drawing through row() would be.
void drawPattern(gfx::Bitmap& picture, unsigned seed) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, gfx::rgb(x * 7 + seed, y * 5 + seed, (x ^ y) + 3 * seed));
}

gfx::Bitmap pattern(int width, int height, unsigned seed) {
    gfx::Bitmap picture(width, height);
    drawPattern(picture, seed);
    return picture;
}

// What the control should show: the picture from its top-left corner, black beyond.
gfx::Bitmap onControl(const gfx::Bitmap& picture) {
    gfx::Bitmap expected(kControlWidth, kControlHeight, gfx::kBlack);
    expected.copyFrom(picture, picture.bounds());
    return expected;
}

int differingPixels(const gfx::Bitmap& a, const gfx::Bitmap& b) {
    if (a.width() != b.width() || a.height() != b.height()) return -1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

// A topmost form for the control, at a place of the screen of its own.
class HostForm : public win::Form {
public:
    HostForm() {
        create();
        show();
    }

protected:
    CreateParams createParams() const override {
        CreateParams params;
        params.className = "TImageHost";
        params.style = WS_POPUP | WS_CLIPCHILDREN;
        params.exStyle = WS_EX_TOPMOST;
        params.left = params.top = 40;
        params.width = kControlWidth;
        params.height = kControlHeight;
        return params;
    }
};

class ImageControlTest : public testing::Test {
protected:
    HostForm host;
    gfx::Bitmap picture = pattern(200, 150, 0);
    win::ImageControl control{host.handle(), picture};

    ImageControlTest() {
        control.setBounds({0, 0, kControlWidth, kControlHeight});
        control.present();
    }

    // Waits for the screen to show the expected control area.
    void expectShown(const gfx::Bitmap& expected) const {
        gfx::Bitmap last;
        bench::waitUntil([&] { return (last = bench::captureWindow(control.handle())) == expected; });
        EXPECT_EQ(differingPixels(last, expected), 0);
    }
};

TEST_F(ImageControlTest, ShowsExactlyThePicturesPixelsAndBlackBeyond) {
    expectShown(onControl(pattern(200, 150, 0)));
}

TEST_F(ImageControlTest, PresentPutsOnTheScreenOnlyTheDamagedRectangles) {
    gfx::Bitmap expected = onControl(picture);
    expectShown(expected);
    picture.setPixel(5, 5, gfx::rgb(255, 0, 0));  // not recorded as damage
    for (const gfx::Rect& r : {gfx::Rect{20, 30, 60, 50}, gfx::Rect{150, 140, 120, 100}}) {
        picture.fill(r, gfx::rgb(0, 255, 0));
        expected.fill(r, gfx::rgb(0, 255, 0));
    }
    control.present();
    EXPECT_TRUE(picture.damage().empty());
    expectShown(expected);

    // A repaint shows all the picture holds.
    InvalidateRect(control.handle(), nullptr, FALSE);
    expected.setPixel(5, 5, gfx::rgb(255, 0, 0));
    expectShown(expected);
}

struct SizeCase {
    const char* name;
    int width;
    int height;
};

class ImageControlSizes : public ImageControlTest, public testing::WithParamInterface<SizeCase> {};

TEST_P(ImageControlSizes, ShowsTheResizedPicture) {
    expectShown(onControl(picture));
    picture.resize(GetParam().width, GetParam().height);
    drawPattern(picture, 40);
    control.present();
    expectShown(onControl(pattern(GetParam().width, GetParam().height, 40)));
}

INSTANTIATE_TEST_SUITE_P(ImageControl, ImageControlSizes,
                         testing::Values(SizeCase{"OnePixel", 1, 1}, SizeCase{"Empty", 0, 0},
                                         SizeCase{"NoColumns", 0, 50},
                                         SizeCase{"TallAndNarrow", 37, 211},
                                         SizeCase{"TheControlsSize", kControlWidth, kControlHeight},
                                         SizeCase{"EightK", 7680, 4320}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImageControlTest, ShowsAPictureAssignedToIt) {
    picture = pattern(90, 60, 80);
    control.present();
    expectShown(onControl(pattern(90, 60, 80)));
}

TEST_F(ImageControlTest, CopiesAndMovesLeaveTheShownPictureAlone) {
    const gfx::Bitmap original = picture;
    gfx::Bitmap copy = picture;
    copy.fill(copy.bounds(), gfx::kBlack);
    const gfx::Bitmap moved = std::move(picture);
    EXPECT_EQ(moved, original);
    EXPECT_EQ(picture, original);
    picture.fill({0, 0, 10, 10}, gfx::rgb(9, 9, 9));
    control.present();
    expectShown(onControl(picture));
}

TEST(ImageControl, GivesThePictureItsOwnMemoryBackAndLeavesNoGdiObjects) {
    HostForm host;
    gfx::Bitmap picture = pattern(64, 48, 7);
    const auto showOnce = [&] {
        win::ImageControl control(host.handle(), picture);
        control.present();
        win::Application::instance().processMessages();
    };
    showOnce();  // the first use may set up what lasts
    const std::size_t before = bench::gdiObjectsInUse();
    showOnce();
    EXPECT_EQ(bench::gdiObjectsInUse(), before);
    EXPECT_EQ(picture, pattern(64, 48, 7));
    picture.fill(picture.bounds(), gfx::kBlack);  // writes to memory of its own
}

TEST_F(ImageControlTest, HoldsNoMoreGdiObjectsAfterManyResizesAndPresents) {
    const auto cycle = [&](int i) {
        picture.resize(1 + i % 97, 1 + i % 89, gfx::rgb(i, 2 * i, 3 * i));
        control.setBounds({0, 0, 100 + i % 50, 80 + i % 40});
        control.present();
        win::Application::instance().processMessages();
    };
    cycle(0);
    const std::size_t before = bench::gdiObjectsInUse();
    for (int i = 1; i <= 500; ++i) cycle(i);
    EXPECT_EQ(bench::gdiObjectsInUse(), before);
}

TEST(GdiObjects, CountsObjectsComingAndGoing) {
    const std::size_t before = bench::gdiObjectsInUse();
    win::UniqueGdiObject brush(CreateSolidBrush(RGB(1, 2, 3)));
    EXPECT_EQ(bench::gdiObjectsInUse(), before + 1);
    brush.reset();
    EXPECT_EQ(bench::gdiObjectsInUse(), before);
}

}  // namespace
