#include <gtest/gtest.h>

#include <windows.h>
#include <psapi.h>
#include <shellapi.h>
#include <shlobj.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tests/win/support/ProcessTree.h"
#include "tests/win/support/SaverUnderTest.h"
#include "tests/win/support/ScreensaverState.h"
#include "tests/win/support/TempFolder.h"
#include "tests/win/support/WindowProbe.h"

using namespace bench;

namespace {

constexpr char kUninstallKey[] =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Ostrelle QV";
constexpr char kCompanyKey[] = "Software\\Quorvane";
constexpr char kOtherProductKey[] = "Software\\Quorvane\\Another product";
constexpr char kInstallFolderName[] = "Ostrelle QV";
// The sign-up program's window.
constexpr char kSignUpClass[] = "Tfrm";
// What the installer's wizard is made of.
constexpr char kDialogClass[] = "#32770";
const char* const kProgramFilesInstalled[] = {"ReadMe.txt", "joinlist.exe", "setsaver.exe", "uninstall.exe"};
// Another folder for them, as a user may choose (without blanks: /D= takes
// the rest of the command line unquoted).
constexpr char kChosenFolder[] = "C:\\QvChosen\\";

std::string lower(std::string text) {
    CharLowerBuffA(text.data(), static_cast<DWORD>(text.size()));
    return text;
}

std::string withBackslash(const char* folder) { return std::string(folder) + "\\"; }

// Where Windows looks for a screensaver of this test's bitness: SysWOW64 for
// a 32-bit one on 64-bit Windows, otherwise the Windows folder.
std::string saverFolder() {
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

std::string programFiles() {
    char folder[MAX_PATH] = {};
    SHGetFolderPathA(nullptr, CSIDL_PROGRAM_FILES, nullptr, 0, folder);
    return withBackslash(folder);
}

std::string installFolder() { return programFiles() + kInstallFolderName + "\\"; }
std::string installedSaver() { return saverFolder() + "qv.scr"; }
std::string installer() { return programFolder() + QV_INSTALLER_FILE; }

// Every file and folder name directly in a folder.
std::set<std::string> entriesOf(const std::string& folder) {
    std::set<std::string> names;
    WIN32_FIND_DATAA found;
    win::UniqueFind search(FindFirstFileA((folder + "*").c_str(), &found));
    if (!search) return names;
    do {
        const std::string name = found.cFileName;
        if (name != "." && name != "..") names.insert(name);
    } while (FindNextFileA(search.get(), &found));
    return names;
}

std::string longPath(const std::string& path) {
    char full[MAX_PATH] = {};
    const DWORD length = GetLongPathNameA(path.c_str(), full, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::string(full, length) : path;
}

// The program file of the process that owns a window.
std::string programOf(HWND window) {
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    win::UniqueHandle process(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, id));
    char path[MAX_PATH] = {};
    if (!process || !GetModuleFileNameExA(process.get(), nullptr, path, MAX_PATH)) return "";
    return path;
}

// The wizard's Next button, which says Install or Finish on those pages.
bool nextButtonSays(HWND wizard, const std::string& text) {
    const HWND next = GetDlgItem(wizard, IDOK);
    return next && IsWindowEnabled(next) && describe(next).text == text;
}

void pressNext(HWND wizard) {
    PostMessageA(wizard, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(wizard, IDOK)));
}

class Installer : public ::testing::Test {
protected:
    void SetUp() override {
        removeWhatAnInstallLeaves();
        ASSERT_FALSE(uninstallEntry().keyExists());
        ASSERT_FALSE(fileExists(installedSaver()));
        ASSERT_FALSE(fileExists(installFolder()));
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

    static void install(const std::vector<std::string>& arguments = {"/S"}) {
        Process setup = Process::start(installer(), arguments);
        ASSERT_EQ(setup.waitForExit(), 0u) << installer();
    }

    // The uninstaller runs a copy of itself from the temporary folder and
    // returns at once: its whole process tree is waited for.
    static void uninstall(const std::string& folder = installFolder()) {
        const ProcessTree tree = ProcessTree::start(folder + "uninstall.exe", {"/S"});
        ASSERT_EQ(tree.waitForAll(), 0u);
    }

    // An earlier run that failed halfway must not decide this one.
    static void removeWhatAnInstallLeaves() {
        DeleteFileA(installedSaver().c_str());
        for (const std::string& folder : {installFolder(), std::string(kChosenFolder)}) {
            for (const char* name : kProgramFilesInstalled) DeleteFileA((folder + name).c_str());
            RemoveDirectoryA(folder.c_str());
        }
        uninstallEntry().deleteKey();
        productKey().deleteKey();
        RegistryProbe(kOtherProductKey).deleteKey();
        RegDeleteKeyA(HKEY_CURRENT_USER, kCompanyKey);  // only when empty
    }

    ScreensaverStateKeeper screensaverAsFound_;
    std::set<std::string> programFilesBefore_;
};

TEST_F(Installer, SilentInstallPutsEachProgramInPlaceAndMakesTheSaverActive) {
    ASSERT_NO_FATAL_FAILURE(install());

    const struct {
        std::string installed;
        const char* built;
    } placed[] = {
        {installedSaver(), "qv.scr"},
        {installFolder() + "joinlist.exe", "joinlist.exe"},
        {installFolder() + "setsaver.exe", "setsaver.exe"},
    };
    for (const auto& file : placed) {
        SCOPED_TRACE(file.installed);
        ASSERT_TRUE(fileExists(file.installed));
        EXPECT_TRUE(readFile(file.installed) == readFile(programFolder() + file.built));
    }
    EXPECT_EQ(entriesOf(installFolder()), std::set<std::string>(std::begin(kProgramFilesInstalled),
                                                                std::end(kProgramFilesInstalled)));
    // The read-me carries the photographs' credits, which their licences ask to travel with
    // them, in Windows line ends throughout for Notepad.
    const std::vector<unsigned char> readMe = readFile(installFolder() + "ReadMe.txt");
    const std::string text(readMe.begin(), readMe.end());
    EXPECT_NE(text.find("The photographs\r\n---------------\r\n"), std::string::npos);
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
        ASSERT_TRUE(at > 0 && text[at - 1] == '\r') << "a bare line end at " << at;

    const ScreensaverState screensaver = readScreensaverState();
    EXPECT_EQ(lower(longPath(screensaver.entry)), lower(installedSaver()));
    EXPECT_TRUE(screensaver.active);
}

TEST_F(Installer, SilentInstallListsItsUninstallerInAppsAndFeatures) {
    ASSERT_NO_FATAL_FAILURE(install());
    const RegistryProbe entry = uninstallEntry();
    const std::string uninstaller = installFolder() + "uninstall.exe";

    const struct {
        const char* name;
        std::string text;
    } texts[] = {
        {"DisplayName", "Ostrelle QV"},
        {"DisplayVersion", QV_VERSION},
        {"Publisher", "Quorvane"},
        {"URLInfoAbout", "http://" QV_WEB_HOST "/"},
        {"DisplayIcon", uninstaller + ",0"},
        {"InstallLocation", installFolder().substr(0, installFolder().size() - 1)},
        {"UninstallString", "\"" + uninstaller + "\""},
        {"QuietUninstallString", "\"" + uninstaller + "\" /S"},
    };
    for (const auto& expected : texts) {
        SCOPED_TRACE(expected.name);
        const auto value = entry.read(expected.name);
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(value->type, static_cast<DWORD>(REG_SZ));
        EXPECT_EQ(lower(value->asText()), lower(expected.text));
    }
    EXPECT_GT(ExtractIconExA(uninstaller.c_str(), -1, nullptr, nullptr, 0), 0u)
        << "no icon to show in Apps and Features";

    // Apps and Features shows the size in KB.
    std::size_t bytes = readFile(installedSaver()).size();
    for (const char* name : kProgramFilesInstalled)
        bytes += readFile(installFolder() + name).size();
    const auto size = entry.read("EstimatedSize");
    ASSERT_TRUE(size.has_value());
    EXPECT_NEAR(size->asDword(), bytes / 1024.0, 2.0);
}

TEST_F(Installer, SilentUninstallRemovesEveryFileItsEntryAndTheSettings) {
    ASSERT_NO_FATAL_FAILURE(install());
    productKey().write("PlayMusic", StoredValue::dword(0));  // as the saver leaves it

    ASSERT_NO_FATAL_FAILURE(uninstall());

    EXPECT_FALSE(fileExists(installedSaver()));
    EXPECT_FALSE(fileExists(installFolder()));
    EXPECT_EQ(entriesOf(programFiles()), programFilesBefore_);
    EXPECT_FALSE(uninstallEntry().keyExists());
    EXPECT_FALSE(productKey().keyExists());
    EXPECT_FALSE(RegistryProbe(kCompanyKey).keyExists()) << "left empty";
    EXPECT_EQ(readScreensaverState().entry, "") << "still names the removed saver";
}

TEST_F(Installer, UninstallKeepsAnotherScreensaverAndTheMakersOtherSettings) {
    ASSERT_NO_FATAL_FAILURE(install());
    ScreensaverState other = readScreensaverState();
    other.entry = "C:\\OTHER.SCR";
    writeScreensaverState(other);
    const RegistryProbe otherProduct(kOtherProductKey);
    otherProduct.write("Kept", StoredValue::dword(1));

    ASSERT_NO_FATAL_FAILURE(uninstall());

    EXPECT_FALSE(productKey().keyExists());
    EXPECT_TRUE(otherProduct.read("Kept").has_value());
    EXPECT_EQ(readScreensaverState().entry, other.entry);
}

TEST_F(Installer, ChosenFolderTakesTheProgramsAndGoesWithThem) {
    ASSERT_NO_FATAL_FAILURE(install({"/S", std::string("/D=") + kChosenFolder}));
    EXPECT_EQ(entriesOf(kChosenFolder), std::set<std::string>(std::begin(kProgramFilesInstalled),
                                                              std::end(kProgramFilesInstalled)));
    EXPECT_FALSE(fileExists(installFolder()));
    EXPECT_TRUE(fileExists(installedSaver())) << "the saver's place is Windows's, not the user's";

    ASSERT_NO_FATAL_FAILURE(uninstall(kChosenFolder));

    EXPECT_FALSE(fileExists(kChosenFolder));
    EXPECT_FALSE(fileExists(installedSaver()));
    EXPECT_FALSE(uninstallEntry().keyExists());
}

TEST_F(Installer, LastPageOffersTheSignUpAndTheSettings) {
    const ProcessTree setup = ProcessTree::start(installer(), {});
    const HWND wizard = waitForWindowOf(setup.firstId(), kDialogClass);
    ASSERT_NE(wizard, nullptr);
    // The welcome page, then the folder page, whose button installs.
    ASSERT_TRUE(waitUntil([&] { return nextButtonSays(wizard, "&Next >"); }));
    pressNext(wizard);
    ASSERT_TRUE(waitUntil([&] { return nextButtonSays(wizard, "&Install"); }));
    pressNext(wizard);

    HWND signUp = nullptr;
    HWND settings = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        signUp = findDescendant(wizard, "Button", "Join the Ostrelle QV mailing list");
        settings = findDescendant(wizard, "Button", "Open the screensaver's settings");
        return signUp && settings && nextButtonSays(wizard, "&Finish");
    }));
    EXPECT_EQ(SendMessageA(signUp, BM_GETCHECK, 0, 0), BST_UNCHECKED) << "the user's to choose";
    EXPECT_EQ(SendMessageA(settings, BM_GETCHECK, 0, 0), BST_CHECKED);
    SendMessageA(signUp, BM_SETCHECK, BST_CHECKED, 0);
    pressNext(wizard);

    // Each offer opens the installed program's window.
    const struct {
        const char* windowClass;
        std::string program;
    } opened[] = {
        {kSignUpClass, installFolder() + "joinlist.exe"},
        {kSetupClass, installedSaver()},
    };
    for (const auto& offer : opened) {
        SCOPED_TRACE(offer.windowClass);
        HWND window = nullptr;
        ASSERT_TRUE(waitUntil(
            [&] { return (window = FindWindowA(offer.windowClass, nullptr)) != nullptr; }));
        EXPECT_EQ(lower(programOf(window)), lower(offer.program));
    }
}

}  // namespace
