#pragma once

#include <string>
#include <vector>

#include "tools/mediagen/core/Bytes.h"

namespace mediagen {

// One generated file, by its path from the top of the source tree.
struct MediaFile {
    std::string path;
    Bytes bytes;
};

// Every stored medium of the product, rendered afresh. The same build gives
// the same bytes every time.
std::vector<MediaFile> generateMedia();

}  // namespace mediagen
