#include <gtest/gtest.h>

#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/win/support/Process.h"
#include "toolkit/win32/Handles.h"

using namespace bench;

namespace {

// What each built program must say about itself; the version is the build's.
struct Program {
    const char* file;
    const wchar_t* description;
    const char* assemblyName;
};

const Program kPrograms[] = {
    {"qv.scr", L"Ostrelle QV screensaver", "Quorvane.Ostrelle.QV"},
    {"joinlist.exe", L"Ostrelle QV mailing-list sign-up", "Quorvane.Ostrelle.JoinList"},
    {"setsaver.exe", L"Default-screensaver installer", "Quorvane.Ostrelle.SetSaver"},
};

void PrintTo(const Program& program, std::ostream* out) { *out << program.file; }

std::wstring widened(const std::string& text) { return std::wstring(text.begin(), text.end()); }

class VersionResource {
public:
    explicit VersionResource(const std::string& path) {
        const DWORD size = GetFileVersionInfoSizeW(widened(path).c_str(), nullptr);
        if (size == 0) return;
        data_.resize(size);
        if (!GetFileVersionInfoW(widened(path).c_str(), 0, size, data_.data())) data_.clear();
    }

    bool present() const { return !data_.empty(); }

    // "a.b.c.d" from the fixed part, or "" without one.
    std::string fixedVersion(bool product) const {
        VS_FIXEDFILEINFO* fixed = nullptr;
        UINT length = 0;
        if (!VerQueryValueW(data_.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) ||
            length < sizeof *fixed || fixed->dwSignature != VS_FFI_SIGNATURE)
            return "";
        const DWORD high = product ? fixed->dwProductVersionMS : fixed->dwFileVersionMS;
        const DWORD low = product ? fixed->dwProductVersionLS : fixed->dwFileVersionLS;
        return std::to_string(HIWORD(high)) + "." + std::to_string(LOWORD(high)) + "." +
               std::to_string(HIWORD(low)) + "." + std::to_string(LOWORD(low));
    }

    // One text of the US English, Unicode string table.
    std::wstring text(const wchar_t* name) const {
        const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
        wchar_t* value = nullptr;
        UINT length = 0;
        if (!VerQueryValueW(data_.data(), path.c_str(), reinterpret_cast<void**>(&value), &length))
            return L"<missing>";
        return std::wstring(value, wcsnlen(value, length));
    }

private:
    std::vector<unsigned char> data_;
};

// The manifest's own assembly identity: its first assemblyIdentity element.
std::string manifestIdentity(const std::string& path) {
    win::UniqueLibrary module(LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
    if (!module) return "<cannot load>";
    HRSRC found = FindResourceA(module.get(), MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));
    if (!found) return "<no manifest>";
    const char* bytes = static_cast<const char*>(LockResource(LoadResource(module.get(), found)));
    const std::string manifest(bytes, SizeofResource(module.get(), found));
    const auto start = manifest.find("<assemblyIdentity");
    if (start == std::string::npos) return "<no identity>";
    return manifest.substr(start, manifest.find("/>", start) - start);
}

class VersionInfo : public ::testing::TestWithParam<Program> {};

TEST_P(VersionInfo, SaysProductMakerAndTheBuildsVersion) {
    const Program& program = GetParam();
    const VersionResource resource(programFolder() + program.file);
    ASSERT_TRUE(resource.present()) << program.file << " has no version resource";

    EXPECT_EQ(resource.fixedVersion(false), QV_VERSION_QUAD);
    EXPECT_EQ(resource.fixedVersion(true), QV_VERSION_QUAD);
    EXPECT_EQ(resource.text(L"FileVersion"), widened(QV_VERSION));
    EXPECT_EQ(resource.text(L"ProductVersion"), widened(QV_VERSION));
    EXPECT_EQ(resource.text(L"ProductName"), L"Ostrelle QV");
    EXPECT_EQ(resource.text(L"CompanyName"), L"Quorvane");
    EXPECT_EQ(resource.text(L"LegalCopyright"), L"Copyright \u00a9 2026 Quorvane");
    EXPECT_EQ(resource.text(L"FileDescription"), program.description);
    EXPECT_EQ(resource.text(L"OriginalFilename"), widened(program.file));
}

TEST_P(VersionInfo, ManifestCarriesTheBuildsVersion) {
    const Program& program = GetParam();
    const std::string identity = manifestIdentity(programFolder() + program.file);
    EXPECT_NE(identity.find(std::string("name=\"") + program.assemblyName + "\""),
              std::string::npos)
        << identity;
    EXPECT_NE(identity.find(std::string("version=\"") + QV_VERSION_QUAD + "\""), std::string::npos)
        << identity;
}

TEST(ScreensaverName, IsTheProductsNameInStringOne) {
    // Screen Saver Settings lists a saver under its string 1.
    win::UniqueLibrary module(
        LoadLibraryExA((programFolder() + "qv.scr").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
    ASSERT_TRUE(module);
    char name[64] = {};
    ASSERT_GT(LoadStringA(module.get(), 1, name, sizeof name), 0);
    EXPECT_STREQ(name, "Ostrelle QV");
}

INSTANTIATE_TEST_SUITE_P(Shipped, VersionInfo, ::testing::ValuesIn(kPrograms),
                         [](const auto& info) {
                             std::string name = info.param.file;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
