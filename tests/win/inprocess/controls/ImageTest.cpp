#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/win/inprocess/controls/ControlBench.h"
#include "tests/win/support/ScratchFolder.h"
#include "tests/win/support/ScreenPixels.h"
#include "toolkit/graphics/BmpFile.h"
#include "toolkit/win32/controls/Image.h"

namespace {

constexpr gfx::Pixel kFormColour = gfx::rgb(10, 120, 30);

gfx::Bitmap pattern(int width, int height) {
    gfx::Bitmap picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.setPixel(x, y, gfx::rgb(x * 9, y * 7, (x ^ y) * 5));
    return picture;
}

class ImageOnForm : public testing::Test {
protected:
    bench::ControlHost host;
    win::Image image{host.handle(), {20, 20, 120, 100}};

    ImageOnForm() { host.setColor(RGB(10, 120, 30)); }

    // The picture from the top left corner, the form's colour beyond it.
    gfx::Bitmap expectedFor(const gfx::Bitmap& picture) const {
        const win::Bounds b = image.bounds();
        gfx::Bitmap expected(b.width, b.height, kFormColour);
        expected.copyFrom(picture, picture.bounds());
        return expected;
    }

    bool shows(const gfx::Bitmap& expected) const {
        return bench::pumpUntil([&] { return bench::captureWindow(image.handle()) == expected; });
    }
};

TEST_F(ImageOnForm, ShowsACopyOfThePictureUnscaledOverTheFormsColour) {
    gfx::Bitmap picture = pattern(70, 40);
    image.setPicture(picture);
    picture.fill(picture.bounds(), gfx::kBlack);  // a copy: the image keeps its own
    EXPECT_TRUE(shows(expectedFor(pattern(70, 40))));
}

TEST_F(ImageOnForm, ShowsWhatIsDrawnIntoItsPictureOnceInvalidated) {
    image.setPicture(pattern(120, 100));
    image.picture().fill({10, 10, 50, 30}, gfx::rgb(255, 0, 0));
    image.invalidate();
    gfx::Bitmap expected = pattern(120, 100);
    expected.fill({10, 10, 50, 30}, gfx::rgb(255, 0, 0));
    EXPECT_TRUE(shows(expected));
}

TEST_F(ImageOnForm, AutoSizeTakesThePicturesSizeAtEveryLoad) {
    image.setAutoSize(true);
    image.loadFromFile(bench::sourceFile("saver/resources/PREVL.bmp"));
    EXPECT_EQ(image.bounds().width, 78);
    EXPECT_EQ(image.bounds().height, 59);
    EXPECT_EQ(image.bounds().left, 20);
    EXPECT_EQ(image.picture(), gfx::loadBmpFile(bench::sourceFile("saver/resources/PREVL.bmp")));
    image.setPicture(pattern(33, 22));
    EXPECT_EQ(image.bounds().width, 33);
    EXPECT_EQ(image.bounds().height, 22);
}

TEST_F(ImageOnForm, WithoutAutoSizeKeepsItsBounds) {
    image.loadFromFile(bench::sourceFile("saver/resources/PREVL.bmp"));
    EXPECT_EQ(image.bounds().width, 120);
    EXPECT_EQ(image.bounds().height, 100);
}

TEST_F(ImageOnForm, ShowsAnIconResourceAtItsOwnSize) {
    image.setAutoSize(true);
    image.loadIconResource("ABOUTICON");
    EXPECT_EQ(image.bounds().width, 32);
    EXPECT_EQ(image.bounds().height, 32);
    EXPECT_TRUE(image.picture().empty());
    // Something of the icon shows over the form's colour.
    EXPECT_TRUE(bench::pumpUntil([&] {
        const gfx::Bitmap shown = bench::captureWindow(image.handle());
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != kFormColour) return true;
        return false;
    }));
}

TEST_F(ImageOnForm, ShowsAPictureStoredInTheProgram) {
    image.setAutoSize(true);
    image.loadBmpResource("SMALLFLAG");
    const gfx::Bitmap stored = gfx::loadBmpFile(bench::sourceFile("saver/resources/SMALLFLAG.bmp"));
    EXPECT_EQ(image.picture(), stored);
    EXPECT_EQ(image.bounds().width, 20);
    EXPECT_EQ(image.bounds().height, 12);
    EXPECT_TRUE(shows(expectedFor(stored)));
}

TEST_F(ImageOnForm, AFailedLoadThrowsAndKeepsThePicture) {
    image.setPicture(pattern(30, 30));
    EXPECT_THROW(image.loadFromFile(bench::sourceFile("saver/resources/missing.bmp")),
                 std::runtime_error);
    EXPECT_THROW(image.loadIconResource("NOSUCHICON"), std::runtime_error);
    EXPECT_THROW(image.loadBmpResource("NOSUCHPICTURE"), std::runtime_error);
    EXPECT_THROW(image.loadBmpResource("BROKEN"), std::runtime_error);
    EXPECT_EQ(image.picture(), pattern(30, 30));
}

TEST_F(ImageOnForm, AHiddenImageHoldsItsPicture) {
    image.setVisible(false);
    image.loadFromFile(bench::sourceFile("saver/resources/PREVS.bmp"));
    EXPECT_FALSE(image.visible());
    EXPECT_EQ(image.picture().width(), 39);
    EXPECT_EQ(image.picture().height(), 30);
}

}  // namespace
