#pragma once

#include <cstdint>
#include <vector>

namespace mediagen {

using Bytes = std::vector<unsigned char>;

// Little-endian fields, as every Windows file header stores them.
inline void putU8(Bytes& out, unsigned v) { out.push_back(static_cast<unsigned char>(v)); }
inline void putU16(Bytes& out, unsigned v) {
    putU8(out, v & 0xFF);
    putU8(out, (v >> 8) & 0xFF);
}
inline void putU32(Bytes& out, std::uint32_t v) {
    putU16(out, v & 0xFFFF);
    putU16(out, v >> 16);
}

}  // namespace mediagen
