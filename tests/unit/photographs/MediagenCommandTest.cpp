// The generator's command, given a folder it cannot import, says which file
// is at fault and writes nothing at all.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/unit/photographs/PhotographFiles.h"

namespace phototest {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so the search for the message then fails
// the test.
std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The damage is in the twentieth photograph, so a command that wrote its results one by one would
// already have left something behind when it met the fault.
TEST(MediagenCommand, WritesNothingFromAFolderWhoseLastPhotographIsDamaged) {
    const fs::path work = fs::path(::testing::TempDir()) / "mediagen-command";
    fs::remove_all(work);
    const fs::path folder = work / "photographs", output = work / "out";
    fs::create_directories(folder);
    std::vector<Row> rows;
    for (int n = 1; n <= 20; ++n) {
        const std::string file = "p" + std::to_string(n) + ".jpg";
        writePicture(testPicture(1024, 768, n), folder / file);
        rows.push_back({file});
    }
    writeManifest(folder, rows);
    // Keeps the first 2000 bytes: the file still begins as a JPEG but most of its picture is gone.
    fs::resize_file(folder / "p20.jpg", 2000);

    // The quotes let paths with spaces through the shell. The errors go to a file beside the
    // output folder, not in it, so catching them cannot create that folder.
    const std::string command = "\"" MEDIAGEN "\" --photographs \"" + folder.string() + "\" \"" + output.string() +
                                "\" 2>\"" + (work / "errors.txt").string() + "\"";
    const int status = std::system(command.c_str());
    EXPECT_NE(status, 0);
    EXPECT_NE(read(work / "errors.txt").find("mediagen: p20.jpg: cannot be read"), std::string::npos)
        << read(work / "errors.txt");
    // The test itself never creates this folder, so its existence would mean the command had made
    // it.
    EXPECT_FALSE(fs::exists(output)) << "something was written";
    fs::remove_all(work);
}

}  // namespace
}  // namespace phototest
