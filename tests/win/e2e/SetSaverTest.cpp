// setsaver run as a user runs it: the SYSTEM.INI entry, the session's
// time-out and active state, a file named in letters the ANSI code page
// lacks, and what it does without a usable path (none, no file, a folder).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "tests/win/support/ErrorBox.h"
#include "tests/win/support/Process.h"
#include "tests/win/support/ScratchFolder.h"
#include "tests/win/support/ScreensaverState.h"
#include "tests/win/support/TempFolder.h"
#include "toolkit/win32/Handles.h"
#include "toolkit/win32/WideText.h"

using namespace bench;

namespace {

constexpr char kSaverName[] = "Ostrelle QV Saver.scr";
// "Мои программы", as on a Russian Windows: letters a Western code page lacks.
const std::wstring kForeignFolder =
    L"C:\\\u041c\u043e\u0438 \u043f\u0440\u043e\u0433\u0440\u0430\u043c\u043c\u044b\\";

std::string longPathOf(const std::string& path) {
    char buffer[MAX_PATH] = {};
    const DWORD length = GetLongPathNameA(path.c_str(), buffer, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::string(buffer, length) : std::string();
}

bool samePath(const std::string& a, const std::string& b) {
    return lstrcmpiA(a.c_str(), b.c_str()) == 0;
}

std::wstring wide(const std::string& ansi) {
    const int length = MultiByteToWideChar(CP_ACP, 0, ansi.c_str(), -1, nullptr, 0);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, ansi.c_str(), -1, text.data(), length);
    text.resize(text.size() - 1);
    return text;
}

std::wstring longPathOf(const std::wstring& path) {
    wchar_t buffer[MAX_PATH] = {};
    const DWORD length = GetLongPathNameW(path.c_str(), buffer, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::wstring(buffer, length) : std::wstring();
}

// A screensaver file in kForeignFolder, removed with the folder at the end.
class ForeignSaver {
public:
    ForeignSaver() {
        CreateDirectoryW(kForeignFolder.c_str(), nullptr);
        const win::UniqueFile file(CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr,
                                               CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        DWORD written = 0;
        if (file) WriteFile(file.get(), "a screensaver", 13, &written, nullptr);
    }
    ~ForeignSaver() {
        DeleteFileW(path_.c_str());
        RemoveDirectoryW(kForeignFolder.c_str());
    }
    ForeignSaver(const ForeignSaver&) = delete;
    ForeignSaver& operator=(const ForeignSaver&) = delete;

    const std::wstring& path() const { return path_; }
    bool exists() const { return GetFileAttributesW(path_.c_str()) != INVALID_FILE_ATTRIBUTES; }

private:
    std::wstring path_ = kForeignFolder + L"qv test.scr";
};

class SetSaver : public ::testing::Test {
protected:
    void SetUp() override {
        std::ofstream(saverFile_) << "a screensaver";
        ASSERT_TRUE(fileExists(saverFile_));
    }

    // Runs setsaver to its end and returns its exit code.
    static DWORD run(const std::vector<std::string>& arguments,
                     const std::string& workingFolder = {}) {
        Process setsaver =
            Process::start(programFolder() + "setsaver.exe", arguments, {}, workingFolder);
        const auto code = setsaver.waitForExit();
        EXPECT_TRUE(code) << "setsaver still runs";
        return code.value_or(STILL_ACTIVE);
    }

    static DWORD run(const std::vector<std::wstring>& arguments) {
        Process setsaver = Process::start(wide(programFolder() + "setsaver.exe"), arguments);
        const auto code = setsaver.waitForExit();
        EXPECT_TRUE(code) << "setsaver still runs";
        return code.value_or(STILL_ACTIVE);
    }

    ScreensaverStateKeeper keeper_;
    ScratchFolder scratch_{"setsaver"};
    const std::string saverFile_ = scratch_.file(kSaverName);
};

TEST_F(SetSaver, WritesAPathWithBlanksInItsShortFormAndIgnoresFurtherArguments) {
    writeScreensaverState({"", 600, true});
    EXPECT_EQ(run({saverFile_, "/s"}), 0u);

    const std::string entry = readScreensaverState().entry;
    EXPECT_EQ(entry.find(' '), std::string::npos) << entry;
    EXPECT_TRUE(samePath(longPathOf(entry), longPathOf(saverFile_))) << entry;
}

TEST_F(SetSaver, WritesARelativePathInItsRelativeShortForm) {
    EXPECT_EQ(run({kSaverName}, scratch_.path()), 0u);

    const std::string entry = readScreensaverState().entry;
    EXPECT_EQ(entry.find_first_of(" \\:"), std::string::npos) << entry;
    EXPECT_TRUE(samePath(longPathOf(scratch_.file(entry)), longPathOf(saverFile_))) << entry;
}

TEST_F(SetSaver, SetsATimeOutOfFiveSecondsOnlyWhereThereWasNoneAndSwitchesTheSaverOn) {
    const struct { UINT before, after; } cases[] = {{600, 600}, {0, 5}, {1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE("time-out before: " + std::to_string(c.before));
        writeScreensaverState({"OTHER.SCR", c.before, false});
        EXPECT_EQ(run({saverFile_}), 0u);

        const ScreensaverState after = readScreensaverState();
        EXPECT_EQ(after.timeoutSeconds, c.after);
        EXPECT_TRUE(after.active);
        EXPECT_TRUE(samePath(longPathOf(after.entry), longPathOf(saverFile_))) << after.entry;
    }
}

TEST_F(SetSaver, FindsAFileNamedInLettersOutsideTheCodePageAndWritesItsShortForm) {
    const ForeignSaver saver;
    ASSERT_TRUE(saver.exists());
    ASSERT_FALSE(win::exactAnsiFromWide(saver.path())) << "the code page has these letters";
    writeScreensaverState({"OTHER.SCR", 600, false});
    EXPECT_EQ(run(std::vector<std::wstring>{saver.path()}), 0u);

    const ScreensaverState after = readScreensaverState();
    EXPECT_TRUE(after.active);
    EXPECT_EQ(after.timeoutSeconds, 600u);
    // Letters any ANSI program reads, which name that very file.
    EXPECT_EQ(after.entry.find_first_of("? "), std::string::npos) << after.entry;
    EXPECT_EQ(lstrcmpiW(longPathOf(wide(after.entry)).c_str(), saver.path().c_str()), 0)
        << after.entry;
}

TEST_F(SetSaver, WithoutAUsablePathSaysWhatItExpectsAndChangesNothing) {
    const std::wstring missing = wide(scratch_.file("missing.scr"));
    const std::wstring folder = wide(scratch_.path());
    const struct {
        const char* what;
        std::vector<std::wstring> arguments;
        std::wstring message;
        DWORD exitCode;
    } cases[] = {
        {"no argument", {}, L"Give the screensaver file to make active", 1},
        {"an empty argument", {L""}, L"Give the screensaver file to make active", 1},
        {"a missing file", {missing}, L"Cannot find the screensaver file\n\n    " + missing, 2},
        // Shown in its own letters.
        {"a missing file named in letters outside the code page",
         {kForeignFolder + L"missing.scr"},
         L"Cannot find the screensaver file\n\n    " + kForeignFolder + L"missing.scr",
         2},
        {"a folder", {folder}, L"Cannot find the screensaver file\n\n    " + folder, 2},
        {"the Windows folder",
         {L"C:\\windows"},
         L"Cannot find the screensaver file\n\n    C:\\windows\n\n",
         2},
    };
    const ScreensaverState before{"KEEP.SCR", 0, false};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeScreensaverState(before);
        Process setsaver = Process::start(wide(programFolder() + "setsaver.exe"), c.arguments);

        const SeenBox box = answerMessageBoxOf(setsaver.id());
        ASSERT_NE(box.window.handle, nullptr) << "no message box";
        EXPECT_EQ(box.window.text, "SetSaver");
        ASSERT_EQ(box.wideTexts.size(), 1u);
        const std::wstring& text = box.wideTexts[0];
        EXPECT_EQ(text.rfind(c.message, 0), 0u) << box.texts[0];
        EXPECT_NE(text.find(L"Nothing was changed."), std::wstring::npos) << box.texts[0];
        EXPECT_EQ(setsaver.waitForExit(), c.exitCode);
        EXPECT_EQ(readScreensaverState(), before);
    }
}

}  // namespace
