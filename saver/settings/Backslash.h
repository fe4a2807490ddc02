#pragma once

#include <string>

// Folder paths are joined to file names by plain concatenation, so each one
// must end in a backslash; an empty path yields "\".
std::string withTrailingBackslash(const std::string& path);
