#include "tools/importcheck/PeImage.h"

#include <algorithm>
#include <stdexcept>

namespace pe {

namespace {

constexpr std::uint16_t kPe32Magic = 0x10B;
constexpr std::uint16_t kPe32PlusMagic = 0x20B;
constexpr int kImportDirectory = 1;
constexpr int kDelayImportDirectory = 13;
constexpr std::size_t kImportDescriptorSize = 20;
constexpr std::size_t kDelayDescriptorSize = 32;
constexpr std::size_t kSectionHeaderSize = 40;
constexpr std::size_t kLongestName = 1024;

[[noreturn]] void malformed(const std::string& what) {
    throw std::runtime_error("not a well-formed PE file: " + what);
}

struct Section {
    std::uint32_t virtualAddress, virtualSize, rawOffset, rawSize;
};

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint64_t unsignedAt(std::size_t offset, std::size_t size) const {
        if (offset > bytes_.size() || size > bytes_.size() - offset) malformed("it ends too soon");
        std::uint64_t value = 0;
        for (std::size_t i = size; i-- > 0;) value = value << 8 | bytes_[offset + i];
        return value;
    }
    std::uint16_t u16(std::size_t offset) const {
        return static_cast<std::uint16_t>(unsignedAt(offset, 2));
    }
    std::uint32_t u32(std::size_t offset) const {
        return static_cast<std::uint32_t>(unsignedAt(offset, 4));
    }

    void addSection(const Section& section) { sections_.push_back(section); }

    // The file offset of a relative virtual address, within one section's raw data.
    std::size_t offsetOf(std::uint64_t rva) const {
        for (const Section& s : sections_) {
            const std::uint64_t extent = std::max(s.virtualSize, s.rawSize);
            if (rva < s.virtualAddress || rva - s.virtualAddress >= extent) continue;
            const std::uint64_t into = rva - s.virtualAddress;
            if (into >= s.rawSize) malformed("an address lies in no stored data");
            return static_cast<std::size_t>(s.rawOffset + into);
        }
        malformed("an address lies in no section");
    }

    std::string nameAt(std::uint64_t rva) const {
        const std::size_t start = offsetOf(rva);
        std::string name;
        for (std::size_t at = start;; ++at) {
            if (at >= bytes_.size() || name.size() > kLongestName) malformed("a name never ends");
            if (bytes_[at] == 0) return name;
            name += static_cast<char>(bytes_[at]);
        }
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::vector<Section> sections_;
};

struct Layout {
    bool is64Bit;
    std::uint64_t imageBase;
    std::size_t thunkSize;
    std::uint64_t ordinalFlag;
};

// One table of thunks, from the DLL's name table, until the empty entry.
void readThunks(const Reader& file, const Layout& layout, std::uint64_t tableRva,
                const std::string& dll, bool delayLoaded, std::vector<Import>& imports) {
    for (std::uint64_t rva = tableRva;; rva += layout.thunkSize) {
        const std::uint64_t thunk = file.unsignedAt(file.offsetOf(rva), layout.thunkSize);
        if (thunk == 0) return;
        std::string symbol = (thunk & layout.ordinalFlag)
                                 ? "@" + std::to_string(thunk & 0xFFFF)
                                 : file.nameAt((thunk & 0x7FFFFFFF) + 2);  // past the hint
        imports.push_back({dll, std::move(symbol), delayLoaded});
    }
}

void readImports(const Reader& file, const Layout& layout, std::uint32_t directoryRva,
                 std::vector<Import>& imports) {
    for (std::uint64_t rva = directoryRva;; rva += kImportDescriptorSize) {
        const std::size_t at = file.offsetOf(rva);
        const std::uint32_t nameTable = file.u32(at);
        const std::uint32_t dllName = file.u32(at + 12);
        const std::uint32_t addressTable = file.u32(at + 16);
        if (dllName == 0 && addressTable == 0) return;
        // Some linkers leave the name table out; the address table then holds the names.
        readThunks(file, layout, nameTable ? nameTable : addressTable, file.nameAt(dllName), false,
                   imports);
    }
}

void readDelayImports(const Reader& file, const Layout& layout, std::uint32_t directoryRva,
                      std::vector<Import>& imports) {
    for (std::uint64_t rva = directoryRva;; rva += kDelayDescriptorSize) {
        const std::size_t at = file.offsetOf(rva);
        const std::uint32_t attributes = file.u32(at);
        std::uint64_t dllName = file.u32(at + 4);
        std::uint64_t nameTable = file.u32(at + 16);
        if (dllName == 0) return;
        // The oldest form holds virtual addresses where the newer one holds relative ones.
        if ((attributes & 1) == 0) {
            dllName -= layout.imageBase;
            nameTable -= layout.imageBase;
        }
        readThunks(file, layout, nameTable, file.nameAt(dllName), true, imports);
    }
}

}  // namespace

Image readImage(std::span<const std::uint8_t> bytes) {
    Reader file(bytes);
    if (file.u16(0) != 0x5A4D) malformed("no MZ header");
    const std::size_t peHeader = file.u32(0x3C);
    if (file.u32(peHeader) != 0x00004550) malformed("no PE signature");
    const std::size_t coff = peHeader + 4;
    const std::uint16_t sectionCount = file.u16(coff + 2);
    const std::uint16_t optionalSize = file.u16(coff + 16);
    const std::size_t optional = coff + 20;

    Image image;
    const std::uint16_t magic = file.u16(optional);
    if (magic != kPe32Magic && magic != kPe32PlusMagic) malformed("unknown optional header");
    image.is64Bit = magic == kPe32PlusMagic;
    const Layout layout = image.is64Bit
                              ? Layout{true, file.unsignedAt(optional + 24, 8), 8, 1ull << 63}
                              : Layout{false, file.u32(optional + 28), 4, 1ull << 31};
    image.operatingSystem = {file.u16(optional + 40), file.u16(optional + 42)};
    image.subsystem = {file.u16(optional + 48), file.u16(optional + 50)};
    const std::size_t directoryCountAt = optional + (image.is64Bit ? 108 : 92);
    const std::uint32_t directoryCount = file.u32(directoryCountAt);
    if (directoryCountAt + 4 + std::size_t{directoryCount} * 8 > optional + optionalSize)
        malformed("data directories beyond the optional header");

    const std::size_t sections = optional + optionalSize;
    for (std::size_t i = 0; i < sectionCount; ++i) {
        const std::size_t at = sections + i * kSectionHeaderSize;
        file.addSection(
            {file.u32(at + 12), file.u32(at + 8), file.u32(at + 20), file.u32(at + 16)});
    }
    auto directoryRva = [&](std::uint32_t index) -> std::uint32_t {
        return index < directoryCount ? file.u32(directoryCountAt + 4 + index * 8) : 0;
    };
    if (const std::uint32_t rva = directoryRva(kImportDirectory))
        readImports(file, layout, rva, image.imports);
    if (const std::uint32_t rva = directoryRva(kDelayImportDirectory))
        readDelayImports(file, layout, rva, image.imports);
    return image;
}

}  // namespace pe
