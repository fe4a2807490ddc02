#include "tools/mediagen/imaging/SourcePicture.h"

#include <string>

#include "tools/mediagen/core/ImportError.h"

namespace mediagen {

namespace {

bool isLoader(const std::string& loader, const char* kind) { return loader.rfind(kind, 0) == 0; }

std::string lastVipsError() {
    std::string message = vips_error_buffer();
    vips_error_clear();
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
    return message;
}

// A second band of a grey picture or a fourth of a colour one is its alpha.
vips::VImage withoutOpaqueAlpha(const vips::VImage& image, const std::string& name) {
    const bool grey = image.interpretation() == VIPS_INTERPRETATION_B_W ||
                      image.interpretation() == VIPS_INTERPRETATION_GREY16;
    const int colourBands = grey ? 1 : 3;
    if (image.bands() == colourBands) return image;
    if (image.bands() != colourBands + 1) throw ImportError(name, "has " + std::to_string(image.bands()) + " channels");
    const double opaque = image.format() == VIPS_FORMAT_USHORT ? 65535 : 255;
    if (image[colourBands].min() < opaque)
        throw ImportError(name, "is partly transparent: a photograph must be opaque everywhere");
    return image.extract_band(0, vips::VImage::option()->set("n", colourBands));
}

}  // namespace

vips::VImage readPhotograph(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    const char* found = vips_foreign_find_load(file.c_str());
    vips_error_clear();
    const std::string loader = found ? found : "";
    const bool jpeg = isLoader(loader, "VipsForeignLoadJpeg");
    if (!jpeg && !isLoader(loader, "VipsForeignLoadPng"))
        throw ImportError(name, "is neither a JPEG nor a PNG file");
    try {
        // Every warning fails the load: a damaged file is refused, not shown half grey.
        vips::VImage image = vips::VImage::new_from_file(
            file.c_str(), vips::VImage::option()->set("fail_on", VIPS_FAIL_ON_WARNING)->set("access", VIPS_ACCESS_RANDOM));
        const bool hasProfile = image.get_typeof(VIPS_META_ICC_NAME) != 0;
        if (image.interpretation() == VIPS_INTERPRETATION_CMYK && !hasProfile)
            throw ImportError(name, "is CMYK without a colour profile: its colours cannot be known; save it as RGB");
        if (image.format() != VIPS_FORMAT_UCHAR && image.format() != VIPS_FORMAT_USHORT)
            throw ImportError(name, "has samples of an unsupported kind");
        if (image.interpretation() != VIPS_INTERPRETATION_CMYK) image = withoutOpaqueAlpha(image, name);
        image = image.autorot();
        if (hasProfile) {
            image = image.icc_transform("srgb", vips::VImage::option()
                                                    ->set("embedded", true)
                                                    ->set("intent", VIPS_INTENT_RELATIVE)
                                                    ->set("depth", 8));
        } else if (image.interpretation() != VIPS_INTERPRETATION_sRGB || image.format() != VIPS_FORMAT_UCHAR) {
            // Untagged grey, 16-bit and palette pictures are taken to be sRGB, as browsers take them.
            image = image.colourspace(VIPS_INTERPRETATION_sRGB);
        }
        if (image.format() != VIPS_FORMAT_UCHAR) image = image.cast(VIPS_FORMAT_UCHAR);
        if (image.bands() != 3) throw ImportError(name, "did not convert to three colour channels");
        // Decode now, while the file is known, so a fault further in is reported as this file's.
        return image.copy_memory();
    } catch (const vips::VError& e) {
        const std::string detail = lastVipsError();
        throw ImportError(name, "cannot be read (damaged or of an unsupported kind): " +
                                    (detail.empty() ? std::string(e.what()) : detail));
    }
}

}  // namespace mediagen
