#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/importcheck/PeImage.h"

// Writes the bytes of a small PE file with the imports and versions asked
// for, as a linker lays them out: headers, then one section with the tables.
struct PeImageBuilder {
    struct Dll {
        std::string name;
        std::vector<std::string> symbols;  // names, or "@n" for ordinal n
    };

    bool is64Bit = false;
    pe::Version operatingSystem{4, 0};
    pe::Version subsystem{4, 0};
    std::vector<Dll> imports;
    std::vector<Dll> delayImports;
    // The oldest delay-load tables hold virtual addresses, not relative ones.
    bool delayByVirtualAddress = false;

    std::vector<std::uint8_t> build() const;
};

// Offsets into what build() writes, for tests that spoil a part of it.
namespace pe_layout {
inline constexpr std::size_t kPeHeader = 0x80;
inline constexpr std::size_t kOptionalHeader = kPeHeader + 24;
inline constexpr std::size_t kSectionHeader32 = kOptionalHeader + 224;
inline constexpr std::size_t kSectionData = 0x400;
inline constexpr std::uint32_t kSectionRva = 0x1000;
}  // namespace pe_layout
