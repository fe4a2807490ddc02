/*
 * Makes artificial pictures with libvips and writes them, with a manifest, as folders that the
 * import tests can use or spoil. The manifest's name and header come from the importer's own
 * constants, so a change there reaches the tests.
 */
#include "tests/unit/photographs/PhotographFiles.h"

#include <fstream>

#include "tools/mediagen/imaging/Imaging.h"
#include "tools/mediagen/photographs/Manifest.h"

namespace phototest {

vips::VImage testPicture(int width, int height, int seed) {
    mediagen::startImaging();
    // Each pixel holds its own coordinates, x in band 0 and y in band 1.
    const vips::VImage xy = vips::VImage::xyz(width, height);
    const vips::VImage x = xy[0], y = xy[1];
    // With seed 1 the red rises from 29 at the left to just under 139 at the right; the remainder
    // keeps larger seeds within 8 bits.
    const vips::VImage r = (x * (97 + seed * 13) / width + seed * 29) % 256;
    const vips::VImage g = (y * (89 + seed * 7) / height + seed * 53) % 256;
    const vips::VImage b = ((x + y) * (61 + seed * 3) / (width + height) + seed * 17) % 256;
    // For 1024 x 768 this is x from 129 to 255 and y from 97 to 191.
    const vips::VImage mark = (x < width / 4) & (y < height / 4) & (x > width / 8) & (y > height / 8);
    return mark.ifthenelse(255, r.bandjoin(g).bandjoin(b)).cast(VIPS_FORMAT_UCHAR).copy(
        vips::VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB));
}

void writePicture(const vips::VImage& picture, const std::filesystem::path& file, const std::string& options) {
    // libvips takes saver options in brackets after the name, as in "a.jpg[Q=90]".
    const std::string target = file.string() + (options.empty() ? "" : "[" + options + "]");
    picture.write_to_file(target.c_str());
}

void writeManifest(const std::filesystem::path& folder, const std::vector<Row>& rows) {
    std::ofstream out(folder / mediagen::kManifestName, std::ios::binary);
    out << mediagen::kManifestHeader << '\n';
    for (const Row& r : rows)
        out << r.file << '\t' << r.crop << '\t' << r.subject << '\t' << r.author << '\t' << r.source << '\t'
            << r.licence << '\n';
}

}  // namespace phototest
