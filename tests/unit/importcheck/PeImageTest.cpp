#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "tests/unit/importcheck/PeImageBuilder.h"
#include "tools/importcheck/PeImage.h"

namespace {

using pe::Import;

PeImageBuilder sample(bool is64Bit) {
    PeImageBuilder builder;
    builder.is64Bit = is64Bit;
    builder.imports = {{"KERNEL32.dll", {"GetTickCount", "@17", "Sleep"}},
                       {"USER32.dll", {"MessageBoxA"}}};
    builder.delayImports = {{"WINMM.DLL", {"mciSendCommandA"}}};
    return builder;
}

TEST(PeImage, ReadsEveryImportOfBothFormatsAndBothDelayLoadForms) {
    const std::vector<Import> expected = {
        {"KERNEL32.dll", "GetTickCount", false}, {"KERNEL32.dll", "@17", false},
        {"KERNEL32.dll", "Sleep", false},        {"USER32.dll", "MessageBoxA", false},
        {"WINMM.DLL", "mciSendCommandA", true},
    };
    for (const bool is64Bit : {false, true}) {
        for (const bool byVirtualAddress : {false, true}) {
            SCOPED_TRACE(std::string(is64Bit ? "PE32+" : "PE32") +
                         (byVirtualAddress ? ", old delay-load form" : ""));
            PeImageBuilder builder = sample(is64Bit);
            builder.delayByVirtualAddress = byVirtualAddress;
            const pe::Image image = pe::readImage(builder.build());
            EXPECT_EQ(image.is64Bit, is64Bit);
            EXPECT_EQ(image.imports, expected);
        }
    }
}

TEST(PeImage, ReadsTheVersionsTheLoaderChecks) {
    PeImageBuilder builder = sample(false);
    builder.operatingSystem = {6, 1};
    builder.subsystem = {5, 2};
    const pe::Image image = pe::readImage(builder.build());
    EXPECT_EQ(image.operatingSystem, (pe::Version{6, 1}));
    EXPECT_EQ(image.subsystem, (pe::Version{5, 2}));
}

TEST(PeImage, AProgramWithoutImportsHasNone) {
    EXPECT_TRUE(pe::readImage(PeImageBuilder{}.build()).imports.empty());
}

void put32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

TEST(PeImage, RefusesWhatIsNoWellFormedPeFileWithoutReadingPastItsEnd) {
    using namespace pe_layout;
    const std::vector<std::uint8_t> good = sample(false).build();
    const std::size_t importDirectory = kOptionalHeader + 92 + 4 + 8;
    struct Case {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> spoil;
    };
    const Case cases[] = {
        {"empty", [](auto& b) { b.clear(); }},
        {"only a DOS header", [](auto& b) { b.resize(0x40); }},
        {"no MZ", [](auto& b) { b[0] = 'X'; }},
        {"PE header beyond the end", [](auto& b) { put32(b, 0x3C, 0x7FFFFFF0); }},
        {"no PE signature", [](auto& b) { b[kPeHeader + 1] = 'X'; }},
        {"unknown optional header", [](auto& b) { b[kOptionalHeader] = 0x07; }},
        {"section table cut off", [](auto& b) { b.resize(kSectionHeader32 + 20); }},
        {"import table in no section", [&](auto& b) { put32(b, importDirectory, 0x90000); }},
        {"tables cut off", [](auto& b) { b.resize(kSectionData + 30); }},
        {"tables beyond the section's stored data",
         [](auto& b) { put32(b, kSectionHeader32 + 16, 30); }},
        {"last name cut off", [](auto& b) { b.pop_back(); }},
        {"thunk table without its end",
         [&](auto& b) { std::fill(b.begin() + kSectionData + 20 * 3 + 32 * 2, b.end(), 0x41); }},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes = good;
        c.spoil(bytes);
        EXPECT_THROW(pe::readImage(bytes), std::runtime_error) << c.what;
    }
}

}  // namespace
