#include "saver/settings/Backslash.h"

std::string withTrailingBackslash(const std::string& path) {
    if (!path.empty() && path.back() == '\\') return path;
    return path + '\\';
}
