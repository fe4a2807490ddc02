#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <vips/vips8>

namespace phototest {

// A picture of the given size that no other one looks like: colour ramps
// set by the seed, and a white square in its top-left quarter, so a test
// can tell which way up it came out.
vips::VImage testPicture(int width, int height, int seed);

// The picture written as a file of the kind its name says (.jpg or .png),
// with libvips' saver options ("Q=90,interlace=true", "bitdepth=16", ...).
void writePicture(const vips::VImage& picture, const std::filesystem::path& file, const std::string& options = "");

// One row of a manifest.
struct Row {
    std::string file, crop = "centre", subject = "A test picture", author = "A. Tester", source = "the tests",
                licence = "CC0 1.0";
};
void writeManifest(const std::filesystem::path& folder, const std::vector<Row>& rows);

}  // namespace phototest
