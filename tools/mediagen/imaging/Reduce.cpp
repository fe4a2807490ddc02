#include "tools/mediagen/imaging/Reduce.h"

#include <stdexcept>

namespace mediagen {

vips::VImage reduce(const vips::VImage& image, int width, int height) {
    if (width < 1 || height < 1 || width > image.width() || height > image.height())
        throw std::logic_error("reduce only makes pictures smaller");
    if (width == image.width() && height == image.height()) return image;
    vips::VImage reduced =
        image.reduce(static_cast<double>(image.width()) / width, static_cast<double>(image.height()) / height,
                     vips::VImage::option()->set("kernel", VIPS_KERNEL_MITCHELL));
    // reduce rounds its output size; an exact target is one pixel away at most.
    if (reduced.width() != width || reduced.height() != height)
        reduced = reduced.embed(0, 0, width, height, vips::VImage::option()->set("extend", VIPS_EXTEND_COPY));
    return reduced;
}

}  // namespace mediagen
