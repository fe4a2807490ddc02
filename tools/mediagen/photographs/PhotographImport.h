#pragma once

#include <filesystem>
#include <vector>

#include <vips/vips8>

#include "tools/mediagen/photographs/Manifest.h"

namespace mediagen {

// One photograph of the slideshow as it is stored: its 4:3 part reduced to
// 1024 x 768 (8-bit sRGB, in memory), and the manifest's row that credits it.
struct Photograph {
    vips::VImage picture;
    ManifestEntry entry;
};

// The twenty photographs of a folder, in the order of its manifest.tsv. The
// folder must hold exactly the twenty JPEG or PNG files that the manifest
// lists. Throws ImportError, naming the file at fault, for anything amiss;
// every photograph is checked before any result is returned. Needs
// startImaging().
std::vector<Photograph> importPhotographs(const std::filesystem::path& folder);

}  // namespace mediagen
