#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace mediatest {

using Bytes = std::vector<unsigned char>;

// The committed file at a path from the top of the source tree; empty when missing.
Bytes readCommitted(const std::string& path);
bool committedExists(const std::string& path);

inline unsigned u16(const Bytes& b, std::size_t at) { return b.at(at) | (b.at(at + 1) << 8); }
inline std::uint32_t u32(const Bytes& b, std::size_t at) { return u16(b, at) | (std::uint32_t{u16(b, at + 2)} << 16); }
inline std::int32_t s32(const Bytes& b, std::size_t at) { return static_cast<std::int32_t>(u32(b, at)); }
inline unsigned be16(const Bytes& b, std::size_t at) { return (b.at(at) << 8) | b.at(at + 1); }
inline std::uint32_t be32(const Bytes& b, std::size_t at) { return (std::uint32_t{be16(b, at)} << 16) | be16(b, at + 2); }

}  // namespace mediatest
