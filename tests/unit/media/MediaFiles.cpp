#include "tests/unit/media/MediaFiles.h"

#include <fstream>
#include <iterator>

namespace mediatest {

namespace {
std::filesystem::path committed(const std::string& path) { return std::filesystem::path(QV_SOURCE_DIR) / path; }
}  // namespace

bool committedExists(const std::string& path) { return std::filesystem::exists(committed(path)); }

Bytes readCommitted(const std::string& path) {
    std::ifstream in(committed(path), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace mediatest
