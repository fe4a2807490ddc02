#include "tests/win/e2e/InstallerFixture.h"

#include <psapi.h>
#include <shellapi.h>
#include <shobjidl.h>

#include "toolkit/win32/WideText.h"

using namespace bench;
using namespace bench::installing;

namespace {

// The program file of the process that owns a window.
std::string programOf(HWND window) {
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    win::UniqueHandle process(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, id));
    char path[MAX_PATH] = {};
    if (!process || !GetModuleFileNameExA(process.get(), nullptr, path, MAX_PATH)) return "";
    return path;
}

// The long path of the file a .lnk file starts, in all its letters.
std::wstring shortcutTarget(const std::wstring& path) {
    std::wstring target;
    IShellLinkW* link = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&link))))
        return target;
    IPersistFile* file = nullptr;
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
        wchar_t text[MAX_PATH] = {};
        wchar_t full[MAX_PATH] = {};
        if (SUCCEEDED(file->Load(path.c_str(), STGM_READ)) &&
            SUCCEEDED(link->GetPath(text, MAX_PATH, nullptr, 0)) &&
            GetLongPathNameW(text, full, MAX_PATH))
            target = full;
        file->Release();
    }
    link->Release();
    return target;
}

// The short form of a folder, which the ANSI functions can name.
std::string shortAnsiPath(const std::wstring& path) {
    wchar_t shortPath[MAX_PATH] = {};
    GetShortPathNameW(path.c_str(), shortPath, MAX_PATH);
    std::string ansi;
    for (const wchar_t* c = shortPath; *c; ++c) ansi += static_cast<char>(*c);
    return ansi;
}

BOOL CALLBACK stopAtUninstallWizard(HWND window, LPARAM found) {
    const WindowInfo info = describe(window);
    if (!info.visible || info.className != kDialogClass ||
        info.text.rfind("Ostrelle QV Uninstall", 0) != 0)
        return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// The uninstaller's wizard, whose caption is "Ostrelle QV Uninstall" and a
// blank; null while it is not shown.
HWND uninstallWizard() {
    HWND found = nullptr;
    EnumWindows(stopAtUninstallWizard, reinterpret_cast<LPARAM>(&found));
    return found;
}

class Installer : public InstallerTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
        InstallerTest::SetUp();
    }
    void TearDown() override {
        InstallerTest::TearDown();
        CoUninitialize();
    }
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
    for (const char* name : kPolicyFiles) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(fileExists(installFolder() + name));
        EXPECT_TRUE(readFile(installFolder() + name) == readFile(sourcePolicyFile(name)));
    }
    // The read-me carries the photographs' credits, which their licences ask to travel with
    // them, in Windows line ends throughout for Notepad.
    const std::vector<unsigned char> readMe = readFile(installFolder() + "ReadMe.txt");
    const std::string text(readMe.begin(), readMe.end());
    EXPECT_NE(text.find("The photographs\r\n---------------\r\n"), std::string::npos);
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
        ASSERT_TRUE(at > 0 && text[at - 1] == '\r') << "a bare line end at " << at;

    // Made active by the signed-in user's shell, which may still be at it.
    EXPECT_TRUE(waitUntil([] {
        const ScreensaverState screensaver = readScreensaverState();
        return lower(longPath(screensaver.entry)) == lower(installedSaver()) && screensaver.active;
    })) << readScreensaverState().entry;
}

TEST_F(Installer, SilentInstallMakesAStartMenuFolderOfTheSettingsAndTheSignUp) {
    ASSERT_NO_FATAL_FAILURE(install());

    EXPECT_EQ(entriesOf(startMenuFolder()),
              (std::set<std::string>{kSettingsShortcut, kSignUpShortcut}));
    // And the one the user's shell starts to make the saver active.
    expectShortcuts({
        {startMenuFolder() + kSettingsShortcut, installedSaver(), "/c"},
        {startMenuFolder() + kSignUpShortcut, installFolder() + "joinlist.exe", ""},
        {installFolder() + kMakeActiveShortcut, installFolder() + "setsaver.exe",
         "\"" + installedSaver() + "\""},
    });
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
    for (const std::string& name : filesIn(installFolder()))
        bytes += readFile(installFolder() + name).size();
    for (const char* name : kPolicyFiles) bytes += readFile(installFolder() + name).size();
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
    EXPECT_FALSE(fileExists(startMenuFolder())) << "the Start menu folder is left";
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

TEST_F(Installer, FolderNamedInLettersOutsideTheCodePageTakesTheProgramsAndTheSaverIsMadeActive) {
    ASSERT_FALSE(win::exactAnsiFromWide(kForeignChosenFolder)) << "the code page has these letters";
    // Without its final backslash, as a user types it.
    const std::wstring folder = kForeignChosenFolder.substr(0, kForeignChosenFolder.size() - 1);
    ASSERT_EQ(run(wide(installer()), {L"/S", L"/D=" + folder}), 0u);

    const std::string shortFolder = shortAnsiPath(kForeignChosenFolder);
    ASSERT_EQ(shortFolder.find('?'), std::string::npos) << shortFolder;
    EXPECT_EQ(entriesOf(shortFolder), std::set<std::string>(std::begin(kProgramFilesInstalled),
                                                            std::end(kProgramFilesInstalled)));
    EXPECT_TRUE(waitUntil([] {
        const ScreensaverState screensaver = readScreensaverState();
        return lower(longPath(screensaver.entry)) == lower(installedSaver()) && screensaver.active;
    })) << readScreensaverState().entry;
    // The shortcuts to the programs there start them.
    const struct {
        std::wstring link;
        std::wstring target;
    } shortcuts[] = {
        {kForeignChosenFolder + wide(kMakeActiveShortcut), kForeignChosenFolder + L"setsaver.exe"},
        {wide(startMenuFolder() + kSignUpShortcut), kForeignChosenFolder + L"joinlist.exe"},
    };
    for (const auto& expected : shortcuts) {
        SCOPED_TRACE(testing::PrintToString(expected.target));
        EXPECT_EQ(lstrcmpiW(shortcutTarget(expected.link).c_str(), expected.target.c_str()), 0);
    }

    ASSERT_EQ(run(kForeignChosenFolder + L"uninstall.exe", {L"/S"}), 0u);
    EXPECT_EQ(GetFileAttributesW(kForeignChosenFolder.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_FALSE(fileExists(installedSaver()));
    EXPECT_EQ(readScreensaverState().entry, "");
}

TEST_F(Installer, LastPageOffersTheSignUpAndTheSettings) {
    const ProcessTree setup = ProcessTree::start(installer(), {});
    const HWND wizard = waitForWindowOf(setup.firstId(), kDialogClass);
    ASSERT_NE(wizard, nullptr);
    ASSERT_TRUE(startInstallFromWizard(wizard));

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
        // Started by the shell, outside the installer's processes: closed here.
        PostMessageA(window, WM_CLOSE, 0, 0);
        EXPECT_TRUE(waitUntil([&] { return !IsWindow(window); }));
    }
}

TEST_F(Installer, UninstallerSaysWhoseSettingsItRemoves) {
    ASSERT_NO_FATAL_FAILURE(install());
    char account[256] = {};
    DWORD size = sizeof account;
    ASSERT_TRUE(GetUserNameA(account, &size));

    const ProcessTree uninstaller = ProcessTree::start(installFolder() + "uninstall.exe", {});
    // It runs from a copy of itself: its window is found by its caption.
    HWND wizard = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (wizard = uninstallWizard()) != nullptr; }));
    const std::string says =
        "The screensaver's settings of the account " + std::string(account) + " are removed too";
    EXPECT_TRUE(waitUntil([&] {
        for (const std::string& text : staticTextsOf(wizard))
            if (text.find(says) != std::string::npos) return true;
        return false;
    }));
    pressButton(wizard, IDCANCEL);
    EXPECT_TRUE(uninstaller.waitForAll().has_value());
    EXPECT_TRUE(fileExists(installedSaver())) << "removed, though the user cancelled";
}

}  // namespace
