#include "tools/mediagen/art/ContactSheet.h"

#include <string>

#include "tools/mediagen/art/Digits.h"
#include "tools/mediagen/imaging/Imaging.h"
#include "tools/mediagen/imaging/Reduce.h"

namespace mediagen {

namespace {

constexpr int kColumns = 5;
constexpr int kPrintWidth = 240;
constexpr int kPrintHeight = 180;
constexpr int kGap = 16;
constexpr int kLabelHeight = 26;
constexpr int kDigitScale = 2;
constexpr gfx::Pixel kBackground = gfx::rgb(24, 24, 26);
constexpr gfx::Pixel kLabel = gfx::rgb(235, 200, 120);

}  // namespace

gfx::Bitmap contactSheet(const std::vector<vips::VImage>& photographs,
                         const gfx::Bitmap& flagStrip) {
    const int rows = (static_cast<int>(photographs.size()) + kColumns - 1) / kColumns;
    const int width = kColumns * kPrintWidth + (kColumns + 1) * kGap;
    const int flagTop = kGap + rows * (kPrintHeight + kLabelHeight + kGap);
    // The strip's frames wrap onto two rows of four so they keep their size.
    const int frameWidth = flagStrip.width() / 8;
    const int height = flagTop + 2 * (flagStrip.height() + kGap);
    gfx::Bitmap sheet(width, height, kBackground);
    for (std::size_t i = 0; i < photographs.size(); ++i) {
        const int col = static_cast<int>(i) % kColumns;
        const int row = static_cast<int>(i) / kColumns;
        const int x = kGap + col * (kPrintWidth + kGap);
        const int y = kGap + row * (kPrintHeight + kLabelHeight + kGap);
        const gfx::Bitmap print = toBitmap(reduce(photographs[i], kPrintWidth, kPrintHeight));
        sheet.copyFrom(print, print.bounds(), print.bounds().offset(x, y));
        const std::string number = std::to_string(i + 1);
        drawNumber(sheet, x + (kPrintWidth - numberWidth(number, kDigitScale)) / 2,
                   y + kPrintHeight + 6, number, kDigitScale, kLabel);
    }
    const int flagLeft = (width - 4 * frameWidth - 3 * kGap) / 2;
    for (int k = 0; k < 8; ++k) {
        const gfx::Rect source{k * frameWidth, 0, (k + 1) * frameWidth, flagStrip.height()};
        const int x = flagLeft + (k % 4) * (frameWidth + kGap);
        const int y = flagTop + (k / 4) * (flagStrip.height() + kGap);
        sheet.copyFrom(flagStrip, source, source.offset(x - source.left, y));
    }
    return sheet;
}

}  // namespace mediagen
