#pragma once

#include <string>
#include <vector>

namespace gfx {

// The whole content of a file; std::runtime_error when it cannot be read.
std::vector<unsigned char> readFileBytes(const std::string& path);

}  // namespace gfx
