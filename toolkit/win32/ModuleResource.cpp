#include "toolkit/win32/ModuleResource.h"

#include <windows.h>

namespace win {

std::optional<std::span<const unsigned char>> moduleResource(const std::string& name,
                                                             const std::string& type) {
    HRSRC found = FindResourceA(nullptr, name.c_str(), type.c_str());
    if (!found) return std::nullopt;
    HGLOBAL loaded = LoadResource(nullptr, found);
    const auto* bytes = static_cast<const unsigned char*>(loaded ? LockResource(loaded) : nullptr);
    if (!bytes) return std::nullopt;
    return std::span<const unsigned char>(bytes, SizeofResource(nullptr, found));
}

}  // namespace win
