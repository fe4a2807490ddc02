#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace win {

// The names (without folder) of the entries that match a search path such
// as "C:\Music\*.mid", of any attributes, folders included, in the order
// the file system gives them, at most maxNames. A search that fails part
// way gives what it found before. Path and names are UTF-8, in every letter.
std::vector<std::string> findFileNames(const std::string& searchPath, std::size_t maxNames);

}  // namespace win
