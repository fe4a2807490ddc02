// photograph_folder_maker PHOTOGRAPHS OUTPUT: makes in OUTPUT a folder of
// twenty photographs and its manifest, crops of the product's alternates
// (PHOTOGRAPHS/alternates, credited from PHOTOGRAPHS/ORIGINS.tsv), in the
// kinds of file a maker may bring: baseline and progressive JPEG, PNG of 8
// and 16 bits, one stored on its side with its EXIF orientation, one in
// another colour space with its profile. For the test build of the saver
// from a maker's own photographs.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/unit/photographs/PhotographFiles.h"
#include "tools/mediagen/imaging/Imaging.h"

namespace {

namespace fs = std::filesystem;
using phototest::Row;

struct Origin {
    std::string subject, author, licence, where;
};

std::map<std::string, Origin> alternatesCredits(const fs::path& origins) {
    std::ifstream in(origins);
    std::string line;
    std::map<std::string, Origin> out;
    while (std::getline(in, line)) {
        std::vector<std::string> f;
        std::stringstream fields(line);
        std::string field;
        while (std::getline(fields, field, '\t')) f.push_back(field);
        if (f.size() >= 8 && f[0].rfind("alternates/", 0) == 0) out[fs::path(f[0]).filename().string()] = {f[3], f[4], f[5], f[7]};
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: photograph_folder_maker PHOTOGRAPHS OUTPUT\n");
        return 2;
    }
    try {
        mediagen::startImaging();
        const fs::path photographs = argv[1], output = argv[2];
        const std::map<std::string, Origin> credits = alternatesCredits(photographs / "ORIGINS.tsv");
        if (credits.size() != 8) throw std::runtime_error("ORIGINS.tsv does not credit the eight alternates");
        // The forest stream is left out: its foliage is too fine for 94 KB even at JPEG quality 30.
        constexpr char kTooDetailed[] = "5-forest-stream.jpg";
        fs::remove_all(output);
        fs::create_directories(output);
        std::vector<Row> rows;
        int n = 0;
        for (const auto& [file, origin] : credits) {
            if (file == kTooDetailed) continue;
            const vips::VImage source = vips::VImage::new_from_file((photographs / "alternates" / file).c_str());
            // Up to three parts of each, 1200 x 900 from the left, the right and the middle.
            const int lefts[] = {0, 400, 200};
            for (int left : lefts) {
                if (++n > 20) break;
                const vips::VImage part = source.extract_area(left, left / 2, 1200, 900);
                const std::string stem = "own-" + std::to_string(n);
                Row row{stem, "centre", origin.subject, origin.author, origin.where, origin.licence};
                switch (n % 5) {
                    case 0: row.file += ".png"; phototest::writePicture(part, output / row.file); break;
                    case 1: row.file += ".jpg"; phototest::writePicture(part, output / row.file, "Q=90,interlace=true"); break;
                    case 2: {
                        row.file += ".png";
                        const vips::VImage deep = (part.cast(VIPS_FORMAT_USHORT) * 257).cast(VIPS_FORMAT_USHORT).copy(
                            vips::VImage::option()->set("interpretation", VIPS_INTERPRETATION_RGB16));
                        phototest::writePicture(deep, output / row.file);
                        break;
                    }
                    case 3: {
                        row.file += ".jpg";
                        vips::VImage turned = part.rot270().copy();
                        turned.set(VIPS_META_ORIENTATION, 6);
                        phototest::writePicture(turned, output / row.file, "Q=90");
                        break;
                    }
                    default:
                        row.file += ".jpg";
                        phototest::writePicture(part.icc_transform("p3"), output / row.file, "Q=90");
                        row.crop = "focus 600 450";
                }
                rows.push_back(row);
            }
        }
        phototest::writeManifest(output, rows);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "photograph_folder_maker: %s\n", e.what());
        return 1;
    }
}
