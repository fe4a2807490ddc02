#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tools/importcheck/ImportCheck.h"

namespace {

std::vector<std::uint8_t> fileBytes(const char* path) {
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file) << path;
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A program the MinGW compiler made, as the real ones are: what the check
// reads there is what the linker wrote.
TEST(ImportCheckOfARealBuild, RefusesAProgramThatImportsGetTickCount64) {
    const pe::Image image = pe::readImage(fileBytes(QV_TICK64_PROGRAM));
    EXPECT_FALSE(image.is64Bit);
    EXPECT_EQ(image.imports, (std::vector<pe::Import>{{"KERNEL32.dll", "GetTickCount64"}}));
    EXPECT_EQ(
        loaderProblems(image, AllowedImports::fromFolder(QV_XP_IMPORT_LISTS)),
        std::vector<std::string>{"KERNEL32.dll!GetTickCount64: not among the reviewed imports"});
}

}  // namespace
