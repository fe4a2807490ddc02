#include "tools/mediagen/art/InstallerPicture.h"

#include <algorithm>

#include "tools/mediagen/imaging/Imaging.h"
#include "tools/mediagen/imaging/Reduce.h"

namespace mediagen {

namespace {

constexpr int kWidth = 164;
constexpr int kHeight = 314;
// Where the slice is centred, in hundredths of the photograph's width.
constexpr int kCentrePercent = 50;

}  // namespace

gfx::Bitmap installerPicture(const vips::VImage& photo) {
    const int scaledWidth = std::max(kWidth, photo.width() * kHeight / photo.height());
    const int left =
        std::clamp(scaledWidth * kCentrePercent / 100 - kWidth / 2, 0, scaledWidth - kWidth);
    return toBitmap(reduce(photo, scaledWidth, kHeight).extract_area(left, 0, kWidth, kHeight));
}

}  // namespace mediagen
