#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tools/importcheck/ImportCheck.h"

namespace {

using Problems = std::vector<std::string>;

AllowedImports someOfXp() {
    AllowedImports allowed;
    allowed.allow("kernel32.dll", "GetTickCount");
    allowed.allow("kernel32.dll", "CloseHandle");
    allowed.allow("USER32.DLL", "MessageBoxA");
    return allowed;
}

pe::Image imageImporting(std::vector<pe::Import> imports) {
    pe::Image image;
    image.operatingSystem = {4, 0};
    image.subsystem = {4, 0};
    image.imports = std::move(imports);
    return image;
}

TEST(ImportCheck, NamesEveryImportAndDllOutsideTheReviewedLists) {
    struct Case {
        const char* what;
        std::vector<pe::Import> imports;
        Problems expected;
    };
    const Case cases[] = {
        {"clean, DLL names in any case",
         {{"KERNEL32.dll", "GetTickCount"},
          {"kernel32.DLL", "CloseHandle"},
          {"user32.dll", "MessageBoxA"}},
         {}},
        {"a function newer than XP",
         {{"KERNEL32.dll", "GetTickCount"}, {"KERNEL32.dll", "GetTickCount64"}},
         {"KERNEL32.dll!GetTickCount64: not among the reviewed imports"}},
        {"function names are matched exactly",
         {{"KERNEL32.dll", "gettickcount"}},
         {"KERNEL32.dll!gettickcount: not among the reviewed imports"}},
        {"a DLL that is not Windows', once however many functions",
         {{"libwinpthread-1.dll", "pthread_create"}, {"libwinpthread-1.dll", "pthread_join"}},
         {"libwinpthread-1.dll: not among the reviewed DLLs of Windows"}},
        {"an ordinal no one reviewed",
         {{"USER32.dll", "@17"}},
         {"USER32.dll!@17: not among the reviewed imports"}},
        {"a delay-loaded function newer than XP",
         {{"KERNEL32.dll", "GetTickCount64", true}},
         {"KERNEL32.dll!GetTickCount64 (delay-loaded): not among the reviewed imports"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(loaderProblems(imageImporting(c.imports), someOfXp()), c.expected) << c.what;
}

TEST(ImportCheck, RefusesHeaderVersionsAboveXp) {
    struct Case {
        pe::Version operatingSystem, subsystem;
        Problems expected;
    };
    const Case cases[] = {
        {{4, 0}, {4, 0}, {}},
        {{5, 1}, {5, 1}, {}},
        {{5, 2}, {5, 1}, {"operating system version 5.2 is above 5.1"}},
        {{5, 1}, {6, 0}, {"subsystem version 6.0 is above 5.1"}},
        {{10, 0},
         {6, 2},
         {"operating system version 10.0 is above 5.1", "subsystem version 6.2 is above 5.1"}},
    };
    for (const Case& c : cases) {
        pe::Image image = imageImporting({});
        image.operatingSystem = c.operatingSystem;
        image.subsystem = c.subsystem;
        EXPECT_EQ(loaderProblems(image, someOfXp()), c.expected)
            << c.operatingSystem.major << "." << c.operatingSystem.minor;
    }
}

class AllowedImportsFolder : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ =
            std::filesystem::temp_directory_path() /
            ("qv-allowed-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    void write(const std::string& name, const std::string& text) {
        std::ofstream(folder_ / name, std::ios::binary) << text;
    }
    std::filesystem::path folder_;
};

TEST_F(AllowedImportsFolder, ReadsOneListPerDllWithCommentsAndBlankLines) {
    write("kernel32.dll.txt",
          "# reviewed\r\nGetTickCount\r\n\r\n  Sleep  # since Windows 2000\r\n@17\n");
    write("winmm.dll.txt", "# no function reviewed yet\n");
    write("notes.md", "GetTickCount64\n");
    const AllowedImports allowed = AllowedImports::fromFolder(folder_);
    EXPECT_TRUE(allowed.allows("KERNEL32.DLL", "GetTickCount"));
    EXPECT_TRUE(allowed.allows("kernel32.dll", "Sleep"));
    EXPECT_TRUE(allowed.allows("kernel32.dll", "@17"));
    EXPECT_FALSE(allowed.allows("kernel32.dll", "# reviewed"));
    EXPECT_TRUE(allowed.knowsDll("WINMM.DLL"));
    EXPECT_FALSE(allowed.allows("winmm.dll", "mciSendCommandA"));
    EXPECT_FALSE(allowed.knowsDll("notes.md"));
    EXPECT_FALSE(allowed.allows("notes.md", "GetTickCount64"));
}

TEST_F(AllowedImportsFolder, AMissingFolderIsAnErrorNotAnEmptyList) {
    EXPECT_THROW(AllowedImports::fromFolder(folder_ / "missing"), std::runtime_error);
}

}  // namespace
