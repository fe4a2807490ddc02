#pragma once

// What the installer's tests share: where it puts things, how its wizard is
// driven, and a fixture that leaves the prefix as it found it.

#include <windows.h>

#include <gtest/gtest.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tests/win/support/ProcessTree.h"
#include "tests/win/support/SaverUnderTest.h"
#include "tests/win/support/ScreensaverState.h"
#include "tests/win/support/TempFolder.h"
#include "tests/win/support/WindowProbe.h"

namespace bench::installing {

inline constexpr char kUninstallKey[] =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Ostrelle QV";
inline constexpr char kCompanyKey[] = "Software\\Quorvane";
inline constexpr char kOtherProductKey[] = "Software\\Quorvane\\Another product";
inline constexpr char kInstallFolderName[] = "Ostrelle QV";
inline constexpr char kMakeActiveShortcut[] = "Make Ostrelle QV the screensaver.lnk";
inline constexpr char kSettingsShortcut[] = "Ostrelle QV Settings.lnk";
inline constexpr char kSignUpShortcut[] = "Join the mailing list.lnk";
// The sign-up program's window.
inline constexpr char kSignUpClass[] = "Tfrm";
// What the installer's wizard is made of.
inline constexpr char kDialogClass[] = "#32770";
inline const char* const kProgramFilesInstalled[] = {
    "ReadMe.txt", "joinlist.exe", "setsaver.exe", "uninstall.exe", kMakeActiveShortcut, "policy"};
// The administrative templates, in the program folder as PolicyDefinitions
// holds them; each is the source tree's file as it is.
inline const char* const kPolicyFiles[] = {"policy\\OstrelleQV.admx", "policy\\OstrelleQV.adm",
                                           "policy\\en-US\\OstrelleQV.adml"};
// Innermost first, for removing them.
inline const char* const kPolicyFolders[] = {"policy\\en-US", "policy"};
// The three programs, and where they are installed.
inline const char* const kPrograms[] = {"qv.scr", "joinlist.exe", "setsaver.exe"};
// Another folder for them, as a user may choose (without blanks: /D= takes
// the rest of the command line unquoted).
inline constexpr char kChosenFolder[] = "C:\\QvChosen\\";
// One named in letters a Western code page lacks, as a Russian user may
// choose: "C:\Программы\QV\".
inline const std::wstring kForeignFolderParent =
    L"C:\\\u041f\u0440\u043e\u0433\u0440\u0430\u043c\u043c\u044b";
inline const std::wstring kForeignChosenFolder = kForeignFolderParent + L"\\QV\\";
// The exit code of an install that changed nothing, as a file was in use.
inline constexpr DWORD kSharingViolation = 32;

inline std::string lower(std::string text) {
    CharLowerBuffA(text.data(), static_cast<DWORD>(text.size()));
    return text;
}

inline std::string withBackslash(const char* folder) { return std::string(folder) + "\\"; }

inline std::wstring wide(const std::string& ansi) {
    const int length = MultiByteToWideChar(CP_ACP, 0, ansi.c_str(), -1, nullptr, 0);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, ansi.c_str(), -1, text.data(), length);
    text.resize(text.size() - 1);
    return text;
}

// Where Windows looks for a screensaver of this test's bitness: SysWOW64 for
// a 32-bit one on 64-bit Windows, otherwise the Windows folder.
inline std::string saverFolder() {
    char folder[MAX_PATH] = {};
#ifndef _WIN64
    BOOL wow64 = FALSE;
    if (IsWow64Process(GetCurrentProcess(), &wow64) && wow64 &&
        GetSystemWow64DirectoryA(folder, MAX_PATH))
        return withBackslash(folder);
#endif
    GetWindowsDirectoryA(folder, MAX_PATH);
    return withBackslash(folder);
}

inline std::string shellFolder(int id) {
    char folder[MAX_PATH] = {};
    SHGetFolderPathA(nullptr, id, nullptr, 0, folder);
    return withBackslash(folder);
}

inline std::string programFiles() { return shellFolder(CSIDL_PROGRAM_FILES); }
inline std::string installFolder() { return programFiles() + kInstallFolderName + "\\"; }
inline std::string installedSaver() { return saverFolder() + "qv.scr"; }
// Every user's Start menu: the install is per machine.
inline std::string startMenuFolder() {
    return shellFolder(CSIDL_COMMON_PROGRAMS) + kInstallFolderName + "\\";
}
inline std::string installer() { return programFolder() + QV_INSTALLER_FILE; }
// The earlier version the tests update, and its programs.
inline std::string previousInstaller() { return programFolder() + "previous\\setup.exe"; }
inline std::string previousProgram(const char* name) {
    return programFolder() + "previous\\" + name;
}

inline std::string installedPath(const std::string& program,
                                 const std::string& folder = installFolder()) {
    return program == "qv.scr" ? installedSaver() : folder + program;
}

// The version of each installed program, in the order of kPrograms:
// QV_VERSION, QV_PREVIOUS_VERSION, "neither" or "missing".
inline std::vector<std::string> installedVersions(const std::string& folder = installFolder()) {
    std::vector<std::string> versions;
    for (const char* program : kPrograms) {
        const std::string path = installedPath(program, folder);
        if (!fileExists(path)) {
            versions.push_back("missing");
            continue;
        }
        const std::vector<unsigned char> installed = readFile(path);
        if (installed == readFile(programFolder() + program))
            versions.push_back(QV_VERSION);
        else if (installed == readFile(previousProgram(program)))
            versions.push_back(QV_PREVIOUS_VERSION);
        else
            versions.push_back("neither");
    }
    return versions;
}

inline std::vector<std::string> allOf(const char* version) { return {version, version, version}; }

// The committed administrative template, as the Wine side names it.
inline std::string sourcePolicyFile(const std::string& installedName) {
    std::string relative = installedName;
    for (char& c : relative)
        if (c == '\\') c = '/';
    return std::string("Z:") + QV_SOURCE_DIR + "/release/" + relative;
}

// Every file and folder name directly in a folder.
inline std::set<std::string> entriesOf(const std::string& folder) {
    const std::vector<std::string> files = filesIn(folder);
    const std::vector<std::string> folders = foldersIn(folder);
    std::set<std::string> names(files.begin(), files.end());
    names.insert(folders.begin(), folders.end());
    return names;
}

inline std::string longPath(const std::string& path) {
    char full[MAX_PATH] = {};
    const DWORD length = GetLongPathNameA(path.c_str(), full, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::string(full, length) : path;
}

struct Shortcut {
    std::string target;
    std::string arguments;
};

// What a .lnk file starts, read through the shell's own interface.
inline Shortcut readShortcut(const std::string& path) {
    Shortcut shortcut;
    IShellLinkA* link = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                reinterpret_cast<void**>(&link))))
        return shortcut;
    IPersistFile* file = nullptr;
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
        if (SUCCEEDED(file->Load(wide(path).c_str(), STGM_READ))) {
            char text[MAX_PATH] = {};
            if (SUCCEEDED(link->GetPath(text, MAX_PATH, nullptr, 0))) shortcut.target = text;
            char arguments[MAX_PATH] = {};
            if (SUCCEEDED(link->GetArguments(arguments, MAX_PATH))) shortcut.arguments = arguments;
        }
        file->Release();
    }
    link->Release();
    return shortcut;
}

// A shortcut an installer makes: its file, what it starts, and with what.
struct ExpectedShortcut {
    std::string path;
    std::string target;
    std::string arguments;
};

// Each starts what it should (the target compared in its long form, and
// neither compared by case).
inline void expectShortcuts(const std::vector<ExpectedShortcut>& shortcuts) {
    for (const ExpectedShortcut& expected : shortcuts) {
        SCOPED_TRACE(expected.path);
        const Shortcut shortcut = readShortcut(expected.path);
        EXPECT_EQ(lower(longPath(shortcut.target)), lower(expected.target));
        EXPECT_EQ(lower(shortcut.arguments), lower(expected.arguments));
    }
}

// The wizard's Next button, which says Install or Finish on those pages.
inline bool nextButtonSays(HWND wizard, const std::string& text) {
    const HWND next = GetDlgItem(wizard, IDOK);
    return next && IsWindowEnabled(next) && describe(next).text == text;
}

inline void pressButton(HWND window, int id) {
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(window, id)));
}

inline void pressNext(HWND wizard) { pressButton(wizard, IDOK); }

// Clicks through the welcome and folder pages; whether the install began.
inline bool startInstallFromWizard(HWND wizard) {
    if (!waitUntil([&] { return nextButtonSays(wizard, "&Next >"); })) return false;
    pressNext(wizard);
    if (!waitUntil([&] { return nextButtonSays(wizard, "&Install"); })) return false;
    pressNext(wizard);
    return true;
}

class InstallerTest : public ::testing::Test {
protected:
    void SetUp() override {
        removeWhatAnInstallLeaves();
        ASSERT_FALSE(uninstallEntry().keyExists());
        ASSERT_FALSE(fileExists(installedSaver()));
        ASSERT_FALSE(fileExists(installFolder()));
        ASSERT_FALSE(fileExists(startMenuFolder()));
        programFilesBefore_ = entriesOf(programFiles());
        // Nothing that an install would set is set yet.
        ScreensaverState none = readScreensaverState();
        none.entry.clear();
        none.active = false;
        writeScreensaverState(none);
    }

    void TearDown() override { removeWhatAnInstallLeaves(); }

    static RegistryProbe uninstallEntry() {
        return RegistryProbe(kUninstallKey, HKEY_LOCAL_MACHINE);
    }

    // The installer's exit code.
    static DWORD run(const std::string& setup, const std::vector<std::string>& arguments) {
        const ProcessTree tree = ProcessTree::start(setup, arguments);
        const auto code = tree.waitForAll();
        EXPECT_TRUE(code.has_value()) << setup << " still runs";
        return code.value_or(STILL_ACTIVE);
    }
    static DWORD run(const std::wstring& setup, const std::vector<std::wstring>& arguments) {
        const ProcessTree tree = ProcessTree::start(setup, arguments);
        const auto code = tree.waitForAll();
        EXPECT_TRUE(code.has_value()) << "still runs";
        return code.value_or(STILL_ACTIVE);
    }

    static void install(const std::vector<std::string>& arguments = {"/S"}) {
        ASSERT_EQ(run(installer(), arguments), 0u) << installer();
    }

    static void installPrevious() {
        ASSERT_EQ(run(previousInstaller(), {"/S"}), 0u) << previousInstaller();
    }

    // The uninstaller runs a copy of itself from the temporary folder and
    // returns at once: its whole process tree is waited for.
    static void uninstall(const std::string& folder = installFolder()) {
        ASSERT_EQ(run(folder + "uninstall.exe", {"/S"}), 0u);
    }

    static void removeProgramFolder(const std::string& folder) {
        for (const char* name : kPolicyFiles) DeleteFileA((folder + name).c_str());
        for (const char* name : kPolicyFolders) RemoveDirectoryA((folder + name).c_str());
        for (const char* name : kProgramFilesInstalled) DeleteFileA((folder + name).c_str());
        RemoveDirectoryA(folder.c_str());
    }

    // An earlier run that failed halfway must not decide this one.
    static void removeWhatAnInstallLeaves() {
        DeleteFileA(installedSaver().c_str());
        for (const std::string& folder : {installFolder(), std::string(kChosenFolder)}) {
            removeProgramFolder(folder);
        }
        for (const char* name : kPolicyFiles)
            DeleteFileW((kForeignChosenFolder + wide(name)).c_str());
        for (const char* name : kPolicyFolders)
            RemoveDirectoryW((kForeignChosenFolder + wide(name)).c_str());
        for (const char* name : kProgramFilesInstalled)
            DeleteFileW((kForeignChosenFolder + wide(name)).c_str());
        RemoveDirectoryW(kForeignChosenFolder.c_str());
        RemoveDirectoryW(kForeignFolderParent.c_str());
        for (const char* name : {kSettingsShortcut, kSignUpShortcut})
            DeleteFileA((startMenuFolder() + name).c_str());
        RemoveDirectoryA(startMenuFolder().c_str());
        uninstallEntry().deleteKey();
        productKey().deleteKey();
        RegistryProbe(kOtherProductKey).deleteKey();
        RegDeleteKeyA(HKEY_CURRENT_USER, kCompanyKey);  // only when empty
    }

    ScreensaverStateKeeper screensaverAsFound_;
    std::set<std::string> programFilesBefore_;
};

}  // namespace bench::installing
