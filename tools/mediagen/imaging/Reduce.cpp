#include "tools/mediagen/imaging/Reduce.h"

#include <stdexcept>

#include "tools/mediagen/imaging/Imaging.h"

namespace mediagen {

gfx::Bitmap reduce(const vips::VImage& image, int width, int height) {
    startImaging();
    if (width < 1 || height < 1 || width > image.width() || height > image.height())
        throw std::logic_error("reduce only makes pictures smaller");
    if (width == image.width() && height == image.height()) return toBitmap(image);
    vips::VImage reduced =
        image.reduce(static_cast<double>(image.width()) / width, static_cast<double>(image.height()) / height,
                     vips::VImage::option()->set("kernel", VIPS_KERNEL_MITCHELL));
    // reduce rounds its output size; an exact target is one pixel away at most.
    if (reduced.width() != width || reduced.height() != height)
        reduced = reduced.embed(0, 0, width, height, vips::VImage::option()->set("extend", VIPS_EXTEND_COPY));
    return toBitmap(reduced);
}

gfx::Bitmap reduce(const gfx::Bitmap& picture, int width, int height) {
    startImaging();
    return reduce(toImage(picture), width, height);
}

}  // namespace mediagen
