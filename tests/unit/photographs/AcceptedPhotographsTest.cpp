// What can be converted soundly is imported: progressive and greyscale
// JPEG, CMYK with its colour profile, PNG of 16 bits, a palette or an opaque
// alpha channel, a photograph turned by its EXIF orientation or in another
// colour space; and the crop chosen is the part that is kept.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/unit/photographs/PhotographFiles.h"
#include "tools/mediagen/imaging/Imaging.h"
#include "tools/mediagen/imaging/Reduce.h"
#include "tools/mediagen/photographs/PhotographImport.h"

namespace phototest {
namespace {

namespace fs = std::filesystem;

// The mean difference of two pictures of one size, per channel.
double meanDifference(const gfx::Bitmap& a, const gfx::Bitmap& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const gfx::Pixel p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(int(gfx::redOf(p)) - int(gfx::redOf(q))) +
                   std::abs(int(gfx::greenOf(p)) - int(gfx::greenOf(q))) +
                   std::abs(int(gfx::blueOf(p)) - int(gfx::blueOf(q)));
        }
    return sum / (3.0 * a.width() * a.height());
}

class AcceptedPhotographs : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = fs::path(::testing::TempDir()) / "import-accepted";
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        std::vector<Row> rows;
        auto add = [&](const std::string& file, const vips::VImage& picture, const std::string& options = "",
                       const std::string& crop = "centre") {
            writePicture(picture, folder_ / file, options);
            rows.push_back({file, crop});
        };
        const vips::VImage plain = testPicture(1024, 768, 1);
        add("progressive.jpg", plain, "Q=95,interlace=true");
        add("sixteen-bits.png", (plain.cast(VIPS_FORMAT_USHORT) * 257)
                                    .cast(VIPS_FORMAT_USHORT)
                                    .copy(vips::VImage::option()->set("interpretation", VIPS_INTERPRETATION_RGB16)));
        add("grey.jpg", plain.colourspace(VIPS_INTERPRETATION_B_W), "Q=95");
        add("palette.png", plain, "palette=true");
        add("opaque-alpha.png", plain.bandjoin(255));
        // Stored on its side, as a camera held upright stores it.
        vips::VImage turned = plain.rot270().copy();
        turned.set(VIPS_META_ORIENTATION, 6);
        add("turned.jpg", turned, "Q=95");
        add("cmyk.jpg", plain.icc_transform("cmyk"), "Q=95");
        add("display-p3.jpg", plain.icc_transform("p3"), "Q=95");
        add("rectangle.png", testPicture(2048, 1536, 9), "", "512 384 1024 768");
        add("focus.png", testPicture(2048, 1536, 10), "", "focus 2047 0");
        for (int n = 11; n <= 20; ++n) add(std::to_string(n) + ".jpg", testPicture(1280, 960, n));
        writeManifest(folder_, rows);
        photographs_ = new std::vector<mediagen::Photograph>(mediagen::importPhotographs(folder_));
    }
    static void TearDownTestSuite() {
        delete photographs_;
        fs::remove_all(folder_);
    }
    static gfx::Bitmap picture(std::size_t i) {
        return mediagen::toBitmap(photographs_->at(i).picture);
    }
    static gfx::Bitmap expected(int seed, int width = 1024, int height = 768) {
        return mediagen::toBitmap(testPicture(width, height, seed));
    }

    static fs::path folder_;
    static std::vector<mediagen::Photograph>* photographs_;
};

fs::path AcceptedPhotographs::folder_;
std::vector<mediagen::Photograph>* AcceptedPhotographs::photographs_ = nullptr;

TEST_F(AcceptedPhotographs, AllTwentyComeOutAt1024x768InTheManifestsOrder) {
    ASSERT_EQ(photographs_->size(), 20u);
    for (const mediagen::Photograph& p : *photographs_) {
        EXPECT_EQ(p.picture.width(), 1024) << p.entry.file;
        EXPECT_EQ(p.picture.height(), 768) << p.entry.file;
    }
    EXPECT_EQ(photographs_->at(0).entry.file, "progressive.jpg");
    EXPECT_EQ(photographs_->at(19).entry.file, "20.jpg");
}

TEST_F(AcceptedPhotographs, EachShowsThePictureItWasMadeFrom) {
    const gfx::Bitmap original = expected(1);
    const struct {
        std::size_t index;
        double tolerance;  // mean difference per channel, out of 255
    } cases[] = {{0, 2}, {1, 0.01}, {3, 3}, {4, 0.01}, {5, 2}, {6, 4}, {7, 3}};
    for (const auto& c : cases)
        EXPECT_LT(meanDifference(picture(c.index), original), c.tolerance) << photographs_->at(c.index).entry.file;
    // A grey picture comes out grey.
    const gfx::Pixel grey = picture(2).pixel(700, 500);
    EXPECT_EQ(gfx::redOf(grey), gfx::greenOf(grey));
    EXPECT_EQ(gfx::greenOf(grey), gfx::blueOf(grey));
}

TEST_F(AcceptedPhotographs, TheCropKeepsThePartItNames) {
    // The middle quarter of 2048 x 1536, at its own size: pixel for pixel.
    const gfx::Bitmap whole = expected(9, 2048, 1536);
    gfx::Bitmap middle(1024, 768);
    middle.copyFrom(whole, {512, 384, 1536, 1152}, middle.bounds());
    EXPECT_TRUE(picture(8) == middle);
    // A focus in the top-right corner keeps the largest 4:3 part, the whole.
    const gfx::Bitmap reduced =
        mediagen::toBitmap(mediagen::reduce(testPicture(2048, 1536, 10), 1024, 768));
    EXPECT_LT(meanDifference(picture(9), reduced), 0.01);
}

}  // namespace
}  // namespace phototest
