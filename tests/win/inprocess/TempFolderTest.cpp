#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "saver/settings/MediaFiles.h"
#include "saver/settings/ResourceFile.h"
#include "saver/settings/TempFolder.h"
#include "tests/win/support/TempFolder.h"
#include "tests/win/support/WideFolder.h"
#include "toolkit/win32/WideText.h"

namespace {

// The program's paths in its temporary folder stay within this.
constexpr std::size_t kRoom = kLongestResourcePath - kLongestTemporaryFileName;

// The test's own TMP and TEMP name another folder while it lives.
class TemporaryFolderSetting {
public:
    explicit TemporaryFolderSetting(const std::wstring& folder) {
        for (const wchar_t* name : {L"TMP", L"TEMP"}) {
            wchar_t value[MAX_PATH + 1] = {};
            GetEnvironmentVariableW(name, value, MAX_PATH + 1);
            saved_.push_back(value);
            SetEnvironmentVariableW(name, folder.c_str());
        }
    }
    ~TemporaryFolderSetting() {
        SetEnvironmentVariableW(L"TMP", saved_[0].c_str());
        SetEnvironmentVariableW(L"TEMP", saved_[1].c_str());
    }
    TemporaryFolderSetting(const TemporaryFolderSetting&) = delete;
    TemporaryFolderSetting& operator=(const TemporaryFolderSetting&) = delete;

private:
    std::vector<std::wstring> saved_;
};

std::wstring longPathOf(const std::string& ansiPath) {
    wchar_t buffer[MAX_PATH + 1] = {};
    GetLongPathNameW(win::wideFromAnsi(ansiPath).c_str(), buffer, MAX_PATH + 1);
    return buffer;
}

bool samePath(const std::wstring& a, const std::wstring& b) {
    return CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, a.c_str(), -1, b.c_str(), -1) ==
           CSTR_EQUAL;
}

// A folder in the test's temporary folder whose path, with its final
// backslash, is `length` characters long.
std::wstring folderOfLength(std::size_t length) {
    const std::wstring base = win::wideFromAnsi(bench::tempFolder()) + L"qvbench-";
    return base + std::wstring(length - base.size() - 1, L'x') + L"\\";
}

// The paths of every copy the program makes in the temporary folder.
std::vector<std::string> everyTemporaryFile() {
    std::vector<std::string> files = saverMediaFiles();
    for (const std::string& file : {previewThumbnailFile(), largePreviewFile(), smallPreviewFile(),
                                    leftThumbnailFile(), rightThumbnailFile()})
        files.push_back(file);
    return files;
}

TEST(TemporaryFolder, AFolderThatLeavesRoomForEveryFileIsUsedByItsOwnName) {
    const bench::WideFolder folder(folderOfLength(kRoom));
    const TemporaryFolderSetting setting(folder.path());
    EXPECT_EQ(win::wideFromAnsi(temporaryFolder()), folder.path());
    for (const std::string& file : everyTemporaryFile())
        EXPECT_LE(file.size(), kLongestResourcePath) << file;
}

TEST(TemporaryFolder, AFolderTooLongOrInLettersTheCodePageLacksIsUsedByItsShortName) {
    const std::wstring temp = win::wideFromAnsi(bench::tempFolder());
    struct Case {
        const char* what;
        std::wstring folder;
    };
    const Case cases[] = {
        {"one letter too long", folderOfLength(kRoom + 1)},
        {"250 letters", folderOfLength(250)},
        {"the longest Windows gives", folderOfLength(258)},
        // "Пользователь"
        {"Cyrillic", temp + L"qvbench-\u041f\u043e\u043b\u044c\u0437\u043e\u0432\u0430\u0442\u0435"
                            L"\u043b\u044c\\"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bench::WideFolder folder(c.folder);
        const TemporaryFolderSetting setting(folder.path());
        const std::string used = temporaryFolder();
        EXPECT_LE(used.size(), kRoom) << used;
        EXPECT_EQ(used.back(), '\\');
        EXPECT_TRUE(samePath(longPathOf(used), folder.path())) << used;
        EXPECT_EQ(win::utf8FromWide(win::wideFromAnsi(used)), temporaryFolderUtf8());
    }
}

TEST(TemporaryFolder, AFolderWithoutAUsableNameIsGivenAsWindowsGivesIt) {
    // Every level a short name already: the short form is as long.
    std::wstring deep = win::wideFromAnsi(bench::tempFolder()) + L"QVDEEP\\";
    while (deep.size() <= kRoom) deep += L"ABCDEFGH\\";
    const bench::WideFolder folder(deep);
    const TemporaryFolderSetting setting(folder.path());
    EXPECT_EQ(win::wideFromAnsi(temporaryFolder()), folder.path());
    EXPECT_THROW(extractResourceToFile("PROBE", photographFile(20), "BMP"), ResourceFileError);
}

}  // namespace
