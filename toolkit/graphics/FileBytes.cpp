#include "toolkit/graphics/FileBytes.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace gfx {

std::vector<unsigned char> readFileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open " + path);
    std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file),
                                     std::istreambuf_iterator<char>()};
    if (file.bad()) throw std::runtime_error("cannot read " + path);
    return bytes;
}

}  // namespace gfx
