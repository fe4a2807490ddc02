// A folder of photographs that cannot be imported soundly is refused with a
// message naming the file at fault; nothing is imported from it.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/unit/photographs/PhotographFiles.h"
#include "tools/mediagen/core/ImportError.h"
#include "tools/mediagen/photographs/PhotographImport.h"

namespace phototest {
namespace {

namespace fs = std::filesystem;

// Numbers below ten get a leading zero, so name(3) is "03.jpg" and name(12) is "12.jpg". The
// expected messages below spell these names out.
std::string name(int n) { return (n < 10 ? "0" : "") + std::to_string(n) + ".jpg"; }

std::vector<Row> twentyRows() {
    std::vector<Row> rows;
    for (int n = 1; n <= 20; ++n) rows.push_back({name(n)});
    return rows;
}

// Twenty good photographs and their manifest; each case spoils one thing.
struct Folder {
    fs::path path;
    // Kept in memory only. The test writes them out after the case has had its turn, so a case can
    // edit them freely.
    std::vector<Row> rows = twentyRows();

    // Each case works in a directory of its own, emptied first in case an earlier run left files
    // there. The pictures are exactly 1024 x 768, the smallest size accepted, and the seed n makes
    // each one different.
    explicit Folder(const std::string& caseName) : path(fs::path(::testing::TempDir()) / ("import-" + caseName)) {
        fs::remove_all(path);
        fs::create_directories(path);
        for (int n = 1; n <= 20; ++n) writePicture(testPicture(1024, 768, n), path / name(n));
    }
    ~Folder() { fs::remove_all(path); }
    // Puts another picture in the place of photograph n, counted from 1. The old file goes first,
    // so that a new name such as 10.png does not leave twenty-one pictures in the folder, and the
    // row follows the new name.
    void replace(int n, const vips::VImage& picture, const std::string& file, const std::string& options = "") {
        fs::remove(path / name(n));
        writePicture(picture, path / file, options);
        rows[n - 1].file = file;
    }
    // Opening the stream empties an existing file, so a photograph's name can be kept while its
    // content becomes plain text.
    void writeText(const std::string& file, const std::string& text) const {
        std::ofstream(path / file, std::ios::binary) << text;
    }
};

// One way to spoil a good folder. The function runs before the manifest is written, so it may
// change the files, the rows or both.
struct BadInput {
    const char* what;
    std::function<void(Folder&)> spoil;
    // Only a part of the whole message needs to be given, since the test searches for it.
    const char* message;  // what the error says, the file named first
};

// GoogleTest prints the parameter of a failing case through this operator, which shows the case by
// its description.
std::ostream& operator<<(std::ostream& os, const BadInput& c) { return os << c.what; }

// A case about something other than the count keeps twenty pictures in the folder, or the count
// would be refused instead of the fault it is meant to show.
const BadInput kBadInputs[] = {
    {"nineteen photographs",
     [](Folder& f) {
         // The file and its row both go, so folder and manifest agree on nineteen and the number
         // is all that is wrong.
         fs::remove(f.path / name(20));
         f.rows.pop_back();
     },
     "manifest.tsv: lists 19 photographs; the slideshow needs 20"},
    {"twenty-one photographs", [](Folder& f) { writePicture(testPicture(1024, 768, 99), f.path / "extra.png"); },
     "holds 21 photographs (JPEG or PNG files)"},
    {"no manifest", [](Folder& f) { f.rows.clear(); }, "manifest.tsv: cannot be opened"},
    {"a photograph without an entry",
     [](Folder& f) { fs::rename(f.path / name(5), f.path / "renamed.jpg"); },
     "renamed.jpg: has no entry in manifest.tsv"},
    {"no author", [](Folder& f) { f.rows[3].author = " "; }, "manifest.tsv line 5: gives no author"},
    {"no licence", [](Folder& f) { f.rows[7].licence = ""; }, "manifest.tsv line 9: gives no licence"},
    {"a photograph listed twice", [](Folder& f) { f.rows[1].file = name(1); }, "manifest.tsv line 3: 01.jpg is listed twice"},
    {"a path instead of a file name", [](Folder& f) { f.rows[2].file = "../03.jpg"; },
     "manifest.tsv line 4: \"../03.jpg\" is not a plain file name"},
    {"a crop it cannot read", [](Folder& f) { f.rows[0].crop = "top left"; },
     "manifest.tsv line 2: crop \"top left\" is none of"},
    {"a crop that is not 4:3", [](Folder& f) { f.rows[6].crop = "0 0 1024 700"; },
     "07.jpg: crop 1024 x 700 is not 4:3"},
    {"a crop that leaves the picture", [](Folder& f) { f.rows[6].crop = "8 0 1024 768"; },
     "07.jpg: crop 1024 x 768 at 8, 0 leaves the picture of 1024 x 768"},
    {"a focus outside the picture", [](Folder& f) { f.rows[6].crop = "focus 1024 10"; },
     "07.jpg: focus 1024, 10 lies outside the picture"},
    {"a photograph smaller than 1024 x 768", [](Folder& f) { f.replace(8, testPicture(1000, 768, 8), "08.jpg"); },
     "08.jpg: is 1000 x 768, smaller than 1024 x 768"},
    {"a crop smaller than 1024 x 768",
     [](Folder& f) {
         // The photograph is large enough at 1600 x 1200 and the crop keeps the shape, 1000 / 750
         // being 4 / 3, so only the size of the crop is left to refuse.
         f.replace(8, testPicture(1600, 1200, 8), "08.jpg");
         f.rows[7].crop = "0 0 1000 750";
     },
     "08.jpg: the part shown, 1000 x 750, is smaller than 1024 x 768"},
    {"a truncated JPEG",
     [](Folder& f) { fs::resize_file(f.path / name(10), fs::file_size(f.path / name(10)) / 2); },
     "10.jpg: cannot be read (damaged or of an unsupported kind)"},
    {"a damaged PNG",
     [](Folder& f) {
         f.replace(10, testPicture(1024, 768, 10), "10.png");
         std::fstream png(f.path / "10.png", std::ios::in | std::ios::out | std::ios::binary);
         // Opening for both reading and writing keeps the existing bytes. Offset 200 lies beyond
         // the PNG signature and the header chunk, which end at byte 33, so the file is still
         // recognised as a PNG and the damage comes later.
         png.seekp(200);
         png << "spoilt spoilt spoilt";
     },
     "10.png: cannot be read"},
    {"CMYK without a colour profile",
     [](Folder& f) {
         // A constant fourth band makes four channels of the three. The copy relabels them as CMYK
         // without converting a value, and no profile is attached.
         const vips::VImage cmyk = testPicture(1024, 768, 11).bandjoin(128).copy(
             vips::VImage::option()->set("interpretation", VIPS_INTERPRETATION_CMYK));
         f.replace(11, cmyk, "11.jpg");
     },
     "11.jpg: is CMYK without a colour profile"},
    {"no picture at all", [](Folder& f) { f.writeText(name(12), "not a photograph"); },
     "12.jpg: is neither a JPEG nor a PNG file"},
    {"a partly transparent PNG",
     [](Folder& f) {
         const vips::VImage picture = testPicture(1024, 768, 13);
         // The added band is the alpha: 255 where the red is above 128 and 0 elsewhere, so some of
         // the picture is opaque and some of it is not.
         f.replace(13, picture.bandjoin((picture[0] > 128).ifthenelse(255, 0)), "13.png");
     },
     "13.png: is partly transparent"},
};

class Import : public ::testing::TestWithParam<BadInput> {};

// Builds a good folder, spoils it, writes the manifest and imports, in that order. An exception of
// another type than ImportError is not caught here, and GoogleTest reports it as a failure.
TEST_P(Import, RefusesNamingTheFile) {
    const BadInput& c = GetParam();
    std::string caseName = c.what;
    // The description becomes part of a directory name, so whatever is not a letter or digit turns
    // into a hyphen: "a crop that is not 4:3" gives "a-crop-that-is-not-4-3".
    for (char& ch : caseName)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '-';
    Folder folder(caseName);
    c.spoil(folder);
    // Written only now because the cases edit the rows. Empty rows mean no file at all, which is
    // what the case without a manifest relies on.
    if (!folder.rows.empty()) writeManifest(folder.path, folder.rows);
    try {
        mediagen::importPhotographs(folder.path);
        ADD_FAILURE() << "imported";
    } catch (const mediagen::ImportError& e) {
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(BadInputs, Import, ::testing::ValuesIn(kBadInputs));

}  // namespace
}  // namespace phototest
