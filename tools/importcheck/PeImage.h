#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace pe {

struct Version {
    int major = 0;
    int minor = 0;
    auto operator<=>(const Version&) const = default;
};

struct Import {
    std::string dll;
    // The function's name, or "@n" for an import by ordinal n.
    std::string symbol;
    bool delayLoaded = false;
    bool operator==(const Import&) const = default;
};

// What the Windows loader reads of a program before it runs it.
struct Image {
    bool is64Bit = false;
    Version operatingSystem;
    Version subsystem;
    std::vector<Import> imports;
};

// Reads a PE file's headers and import tables, delay-loaded ones included.
// Throws std::runtime_error on anything that is not a well-formed PE file.
Image readImage(std::span<const std::uint8_t> bytes);

}  // namespace pe
