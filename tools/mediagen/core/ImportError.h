#pragma once

#include <stdexcept>
#include <string>

namespace mediagen {

// Why a folder of photographs cannot be imported, beginning with the file at
// fault ("manifest.tsv line 4: ..." or "beach.jpg: ...").
class ImportError : public std::runtime_error {
public:
    ImportError(const std::string& file, const std::string& reason) : std::runtime_error(file + ": " + reason) {}
};

}  // namespace mediagen
