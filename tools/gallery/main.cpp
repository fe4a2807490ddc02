// Effect gallery: plays all thirty transitions between two photographs and
// writes a strip of frames per effect and one overview sheet, as PNG files.
//
//   gallery <output folder> [first.jpg second.jpg]

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "saver/transitions/EffectTable.h"
#include "tools/gallery/EffectFilm.h"
#include "tools/gallery/PngFile.h"
#include "tools/gallery/TinyFont.h"
#include "toolkit/graphics/FileBytes.h"

namespace {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr int kThumbWidth = 304;  // room for the longest label
constexpr int kThumbHeight = 228;
constexpr int kGap = 8;
constexpr int kTextScale = 2;
constexpr int kLabelHeight = tinyfont::kGlyphHeight * kTextScale + 2 * kGap;
constexpr gfx::Pixel kPaper = gfx::rgb(32, 32, 40);
constexpr gfx::Pixel kInk = gfx::rgb(235, 235, 235);
constexpr int kSheetColumns = 5;
// Moments of each strip, as fractions of the transition; the overview shows
// the fourth.
const std::vector<double> kMoments{0.0, 0.15, 0.3, 0.45, 0.6, 0.75, 0.9, 1.0};
constexpr std::size_t kOverviewFrame = 3;

gfx::Bitmap thumbnail(const gfx::Bitmap& frame) {
    gfx::Bitmap small(kThumbWidth, kThumbHeight);
    small.stretchFrom(frame, small.bounds());
    return small;
}

std::string label(int effect) {
    return std::to_string(effect) + " " + kEffectTable[static_cast<std::size_t>(effect - 1)].name;
}

gfx::Bitmap strip(int effect, const EffectFilm& film) {
    const int count = static_cast<int>(film.frames.size());
    gfx::Bitmap sheet(kGap + count * (kThumbWidth + kGap), kLabelHeight + kThumbHeight + kGap, kPaper);
    tinyfont::drawText(sheet, kGap, kGap, label(effect) + " - " + std::to_string(film.ticks) + " ticks",
                       kInk, kTextScale);
    for (int i = 0; i < count; ++i) {
        const gfx::Rect place{0, 0, kThumbWidth, kThumbHeight};
        sheet.copyFrom(thumbnail(film.frames[static_cast<std::size_t>(i)]), place,
                       place.offset(kGap + i * (kThumbWidth + kGap), kLabelHeight));
    }
    return sheet;
}

std::string defaultPhoto(const char* name) { return std::string(QV_RESOURCES_DIR) + "/" + name; }

bool sameContent(const std::string& a, const std::string& b) {
    return gfx::readFileBytes(a) == gfx::readFileBytes(b);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: %s <output folder> [first.jpg second.jpg]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::string first = argc == 4 ? argv[2] : defaultPhoto("IMAGE1.jpg");
    const std::string second = argc == 4 ? argv[3] : defaultPhoto("IMAGE2.jpg");
    try {
        // A transition between equal pictures shows nothing; start from the
        // black screen that precedes the saver's first picture instead.
        if (sameContent(first, second)) {
            std::printf("the two photographs are equal: starting from a black screen\n");
            first.clear();
        }
        std::filesystem::create_directories(out);
        const int rows = (kEffectCount + kSheetColumns - 1) / kSheetColumns;
        const int cellHeight = kThumbHeight + kLabelHeight;
        gfx::Bitmap overview(kGap + kSheetColumns * (kThumbWidth + kGap), kGap + rows * cellHeight,
                             kPaper);
        int missing = 0;
        for (int effect = 1; effect <= kEffectCount; ++effect) {
            const EffectFilm film = filmEffect(effect, first, second, kScreenWidth, kScreenHeight,
                                               kMoments, static_cast<unsigned>(effect));
            if (!film.started) {
                std::printf("effect %d: not implemented\n", effect);
                ++missing;
                continue;
            }
            char name[32];
            std::snprintf(name, sizeof name, "effect%02d.png", effect);
            writePng((out / name).string(), strip(effect, film));
            const int column = (effect - 1) % kSheetColumns;
            const int row = (effect - 1) / kSheetColumns;
            const int x = kGap + column * (kThumbWidth + kGap);
            const int y = kGap + row * cellHeight;
            const gfx::Rect place{0, 0, kThumbWidth, kThumbHeight};
            overview.copyFrom(thumbnail(film.frames[kOverviewFrame]), place, place.offset(x, y));
            tinyfont::drawText(overview, x, y + kThumbHeight + kGap / 2, label(effect), kInk, kTextScale);
            std::printf("effect %d: %d ticks, %s\n", effect, film.ticks, name);
        }
        writePng((out / "effects.png").string(), overview);
        std::printf("overview: %s (%d of %d effects)\n", (out / "effects.png").string().c_str(),
                    kEffectCount - missing, kEffectCount);
        return missing == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gallery: %s\n", e.what());
        return 1;
    }
}
