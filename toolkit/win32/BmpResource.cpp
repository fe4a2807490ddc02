#include "toolkit/win32/BmpResource.h"

#include <windows.h>

#include <stdexcept>
#include <vector>

#include "toolkit/graphics/BmpFile.h"

namespace win {

gfx::Bitmap loadBmpResource(const std::string& name) {
    HRSRC found = FindResourceA(nullptr, name.c_str(), "BMP");
    HGLOBAL loaded = found ? LoadResource(nullptr, found) : nullptr;
    const auto* bytes = static_cast<const unsigned char*>(loaded ? LockResource(loaded) : nullptr);
    if (!bytes) throw std::runtime_error("Resource " + name + " not found");
    return gfx::decodeBmp(std::vector<unsigned char>(bytes, bytes + SizeofResource(nullptr, found)));
}

}  // namespace win
