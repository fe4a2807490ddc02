#pragma once

#include <cstddef>

namespace mediagen {

// Bytes in one stored row of a device-independent bitmap: rows are padded
// to whole 32-bit words.
constexpr std::size_t dibStride(int width, int bitsPerPixel) {
    return ((static_cast<std::size_t>(width) * bitsPerPixel + 31) / 32) * 4;
}

}  // namespace mediagen
