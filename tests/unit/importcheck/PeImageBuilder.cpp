#include "tests/unit/importcheck/PeImageBuilder.h"

namespace {

using namespace pe_layout;

constexpr std::uint64_t kImageBase = 0x400000;
constexpr int kDirectoryCount = 16;

class Bytes {
public:
    std::size_t size() const { return data_.size(); }
    std::size_t reserve(std::size_t count) {
        const std::size_t at = data_.size();
        data_.resize(at + count);
        return at;
    }
    void put(std::size_t at, std::uint64_t value, std::size_t width) {
        for (std::size_t i = 0; i < width; ++i)
            data_[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    std::size_t addText(const std::string& text) {
        const std::size_t at = reserve(text.size() + 1);
        std::copy(text.begin(), text.end(), data_.begin() + static_cast<std::ptrdiff_t>(at));
        return at;
    }
    std::vector<std::uint8_t>& data() { return data_; }

private:
    std::vector<std::uint8_t> data_;
};

// The thunk table of one DLL in the section, with its names; returns its RVA.
std::uint32_t addThunks(Bytes& section, const PeImageBuilder::Dll& dll, bool is64Bit) {
    const std::size_t width = is64Bit ? 8 : 4;
    const std::uint64_t ordinalFlag = is64Bit ? 1ull << 63 : 1ull << 31;
    const std::size_t table = section.reserve((dll.symbols.size() + 1) * width);
    for (std::size_t i = 0; i < dll.symbols.size(); ++i) {
        const std::string& symbol = dll.symbols[i];
        std::uint64_t thunk = 0;
        if (symbol.starts_with("@")) {
            thunk = ordinalFlag | std::stoul(symbol.substr(1));
        } else {
            const std::size_t hint = section.addText(std::string(2, '\0') + symbol);
            thunk = kSectionRva + hint;
        }
        section.put(table + i * width, thunk, width);
    }
    return static_cast<std::uint32_t>(kSectionRva + table);
}

}  // namespace

std::vector<std::uint8_t> PeImageBuilder::build() const {
    Bytes section;
    const std::size_t importTable = section.reserve((imports.size() + 1) * 20);
    const std::size_t delayTable = section.reserve((delayImports.size() + 1) * 32);
    for (std::size_t i = 0; i < imports.size(); ++i) {
        const std::uint32_t thunks = addThunks(section, imports[i], is64Bit);
        const std::size_t name = section.addText(imports[i].name);
        section.put(importTable + i * 20, thunks, 4);
        section.put(importTable + i * 20 + 12, kSectionRva + name, 4);
        section.put(importTable + i * 20 + 16, thunks, 4);
    }
    const std::uint64_t delayBase = delayByVirtualAddress ? kImageBase : 0;
    for (std::size_t i = 0; i < delayImports.size(); ++i) {
        const std::uint32_t thunks = addThunks(section, delayImports[i], is64Bit);
        const std::size_t name = section.addText(delayImports[i].name);
        const std::size_t at = delayTable + i * 32;
        section.put(at, delayByVirtualAddress ? 0 : 1, 4);
        section.put(at + 4, delayBase + kSectionRva + name, 4);
        section.put(at + 16, delayBase + thunks, 4);
    }

    Bytes file;
    file.reserve(kSectionData);
    file.data().insert(file.data().end(), section.data().begin(), section.data().end());
    file.put(0, 0x5A4D, 2);
    file.put(0x3C, kPeHeader, 4);
    file.put(kPeHeader, 0x00004550, 4);
    const std::size_t optionalSize = (is64Bit ? 112 : 96) + kDirectoryCount * 8;
    file.put(kPeHeader + 4, is64Bit ? 0x8664 : 0x14C, 2);
    file.put(kPeHeader + 6, 1, 2);
    file.put(kPeHeader + 20, optionalSize, 2);
    const std::size_t o = kOptionalHeader;
    file.put(o, is64Bit ? 0x20B : 0x10B, 2);
    if (is64Bit)
        file.put(o + 24, kImageBase, 8);
    else
        file.put(o + 28, kImageBase, 4);
    file.put(o + 40, operatingSystem.major, 2);
    file.put(o + 42, operatingSystem.minor, 2);
    file.put(o + 48, subsystem.major, 2);
    file.put(o + 50, subsystem.minor, 2);
    const std::size_t directories = o + (is64Bit ? 108 : 92);
    file.put(directories, kDirectoryCount, 4);
    file.put(directories + 4 + 1 * 8, kSectionRva + importTable, 4);
    if (!delayImports.empty()) file.put(directories + 4 + 13 * 8, kSectionRva + delayTable, 4);
    const std::size_t header = o + optionalSize;
    file.put(header, 0x61746164692E, 8);  // ".idata"
    file.put(header + 8, section.size(), 4);
    file.put(header + 12, kSectionRva, 4);
    file.put(header + 16, section.size(), 4);
    file.put(header + 20, kSectionData, 4);
    return std::move(file.data());
}
