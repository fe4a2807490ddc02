// Pictures of the three ways of scaling, laid out by the saver's own picture
// preparation, for the README:
//
//   scaling-sheet <output folder> [photograph.jpg]
//
// scaling-modes.png: the photograph on a 1920 x 1080 screen, stretched,
// filling the screen and whole, side by side; scaling-detail.png: a detail
// of it on a 3840 x 2160 screen, stretched and filling, each pixel drawn
// four times as large; scaling-portrait.png: a portrait 1080 x 1920 screen,
// filling and whole.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "saver/transitions/JpegPictureDecoder.h"
#include "saver/transitions/ProcessRandom.h"
#include "saver/transitions/TransitionEngine.h"
#include "tools/gallery/PngFile.h"
#include "tools/gallery/TinyFont.h"
#include "toolkit/graphics/Resampler.h"

namespace {

constexpr int kGap = 12;
constexpr int kTextScale = 3;
constexpr int kLabelHeight = tinyfont::kGlyphHeight * kTextScale + 2 * kGap;
constexpr gfx::Pixel kPaper = gfx::rgb(32, 32, 40);
constexpr gfx::Pixel kInk = gfx::rgb(235, 235, 235);

// The composed picture the saver makes of the photograph on a screen of this size.
gfx::Bitmap prepared(const std::string& photograph, int width, int height, ScaleMode mode) {
    SaverPictures pictures;
    pictures.screen.resize(width, height);
    Settings settings;
    settings.StretchImagesToFit = 1;
    settings.StretchMode = mode;
    ProcessRandom random;
    JpegPictureDecoder decoder;
    TransitionEngine engine(pictures, settings, random, decoder);
    engine.clearScreen();
    engine.preparePicture(photograph);
    return pictures.composed;
}

gfx::Bitmap reduced(const gfx::Bitmap& picture, int width, int height) {
    gfx::Bitmap small(width, height);
    gfx::Resampler(picture.width(), picture.height(), small.bounds(), width, height).draw(picture, small, 0, height);
    return small;
}

gfx::Bitmap enlarged(const gfx::Bitmap& picture, const gfx::Rect& part, int factor) {
    gfx::Bitmap cut(part.width(), part.height());
    cut.copyFrom(picture, part, cut.bounds());
    gfx::Bitmap big(part.width() * factor, part.height() * factor);
    big.stretchFrom(cut, big.bounds());
    return big;
}

struct Panel {
    std::string label;
    gfx::Bitmap picture;
};

// The panels side by side on a dark sheet, each with its label above.
gfx::Bitmap sheet(const std::vector<Panel>& panels) {
    int width = kGap, height = 0;
    for (const Panel& p : panels) {
        width += p.picture.width() + kGap;
        height = std::max(height, p.picture.height());
    }
    gfx::Bitmap out(width, kLabelHeight + height + kGap, kPaper);
    int x = kGap;
    for (const Panel& p : panels) {
        tinyfont::drawText(out, x, kGap, p.label, kInk, kTextScale);
        out.copyFrom(p.picture, p.picture.bounds(), p.picture.bounds().offset(x, kLabelHeight));
        x += p.picture.width() + kGap;
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <output folder> [photograph.jpg]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const std::string photograph = argc == 3 ? argv[2] : std::string(QV_RESOURCES_DIR) + "/IMAGE17.jpg";
    try {
        std::filesystem::create_directories(out);
        const ScaleMode modes[] = {ScaleMode::ToScreenShape, ScaleMode::FillScreen, ScaleMode::WholePhotograph};
        const char* names[] = {"0 STRETCHED TO THE SCREEN'S SHAPE", "1 IN PROPORTION, FILLING THE SCREEN",
                               "2 IN PROPORTION, THE WHOLE PHOTOGRAPH"};
        std::vector<Panel> wide;
        for (int i = 0; i < 3; ++i) wide.push_back({names[i], reduced(prepared(photograph, 1920, 1080, modes[i]), 640, 360)});
        writePng((out / "scaling-modes.png").string(), sheet(wide));

        // The same 64 x 48 pixels of the photograph, where each mode puts them
        // on the 4K screen: 3.75 times as wide, and 2.8125 or 3.75 times as high.
        const gfx::Rect stretched{2625, 1406, 2865, 1541};
        const gfx::Rect filling{2625, 1515, 2865, 1695};
        writePng((out / "scaling-detail.png").string(),
                 sheet({{"3840 X 2160, MODE 0", enlarged(prepared(photograph, 3840, 2160, modes[0]), stretched, 4)},
                        {"3840 X 2160, MODE 1", enlarged(prepared(photograph, 3840, 2160, modes[1]), filling, 4)}}));

        writePng((out / "scaling-portrait.png").string(),
                 sheet({{"PORTRAIT, MODE 1", reduced(prepared(photograph, 1080, 1920, modes[1]), 270, 480)},
                        {"PORTRAIT, MODE 2", reduced(prepared(photograph, 1080, 1920, modes[2]), 270, 480)}}));
        std::printf("scaling-modes.png, scaling-detail.png, scaling-portrait.png in %s\n", out.string().c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "scaling-sheet: %s\n", e.what());
        return 1;
    }
}
