/*
 * Installs, updates, repairs and removes the Windows Installer package with the real msiexec, then
 * checks files, shortcuts, registry and product list. The fixture takes the package off the
 * machine before and after each test, so the tests do not depend on their order. Most runs are
 * silent and judged by msiexec's exit code first, then by what is on the machine. Installed
 * products are found through the upgrade code the versions share, which is how a test sees an
 * older version replaced rather than joined by a newer one.
 */
#include "tests/win/e2e/InstallerFixture.h"

#include <msi.h>
#include <shellapi.h>
#include <shobjidl.h>

#include <memory>

#include "tests/win/support/ScratchFolder.h"

using namespace bench;
using namespace bench::installing;

namespace {

// msiexec's exit codes: Windows Installer's own.
constexpr DWORD kInstallFailure = ERROR_INSTALL_FAILURE;       // 1603: a launch condition refused
constexpr DWORD kSetupRefusesPackage = ERROR_PRODUCT_VERSION;  // 1638: the setup program's refusal
constexpr char kNewerVersionMessage[] = "A newer version of Ostrelle QV is already installed.";

// The package's one registry value of its own: where the programs went.
constexpr char kInstalledFolderKey[] = "Software\\Quorvane\\Ostrelle QV";

std::string package() { return programFolder() + QV_MSI_FILE; }
std::string previousPackage() { return programFolder() + "previous\\package.msi"; }

// The full path in the system folder keeps the search path from deciding which msiexec runs.
std::string msiexec() {
    char folder[MAX_PATH] = {};
    GetSystemDirectoryA(folder, MAX_PATH);
    return withBackslash(folder) + "msiexec.exe";
}

// Wine's ntdll.dll exports this function and Windows' own does not. The library is loaded in every
// process, so its handle can be asked for without loading it.
bool runningUnderWine() {
    return GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr;
}

// A per-machine package's Start menu folder is every user's; Wine 8's
// Windows Installer takes the installing user's, whatever ALLUSERS says.
std::string packageStartMenuFolder() {
    return shellFolder(runningUnderWine() ? CSIDL_PROGRAMS : CSIDL_COMMON_PROGRAMS) +
           kInstallFolderName + "\\";
}

// The product codes installed under the package's upgrade code.
std::vector<std::string> installedProducts() {
    std::vector<std::string> products;
    // A product code has 38 characters with its braces and hyphens; the last place is for the
    // closing null.
    char product[39] = {};
    // The index must start at 0 and rise by one for each call. Any result but success ends the
    // list, so an error looks the same as no more products.
    for (DWORD index = 0;
         MsiEnumRelatedProductsA(QV_MSI_UPGRADE_CODE, 0, index, product) == ERROR_SUCCESS; ++index)
        products.push_back(product);
    return products;
}

RegistryProbe entryOf(const std::string& product) {
    return RegistryProbe("Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + product,
                         HKEY_LOCAL_MACHINE);
}

// The size goes in as the buffer's room and comes back as the text's length. A property that
// cannot be read gives an empty string.
std::string productInfo(const std::string& product, const char* property) {
    char value[MAX_PATH] = {};
    DWORD size = MAX_PATH;
    return MsiGetProductInfoA(product.c_str(), property, value, &size) == ERROR_SUCCESS ? value
                                                                                        : "";
}

// The Apps and Features entries of the package: their versions.
std::vector<std::string> entryVersions() {
    std::vector<std::string> versions;
    for (const std::string& product : installedProducts()) {
        const auto version = entryOf(product).read("DisplayVersion");
        // A product without a version in its entry still counts, as "none", so it cannot be
        // mistaken for a product that is not installed.
        versions.push_back(version ? version->asText() : "none");
    }
    return versions;
}

// The message box a process shows, or null.
HWND messageBoxOf(DWORD processId) {
    for (const WindowInfo& window : topLevelWindowsOf(processId))
        if (window.visible && window.className == kMessageBoxClass) return window.handle;
    return nullptr;
}

class MsiPackage : public InstallerTest {
protected:
    // COM is started first and ended last, around all the fixture does. The package is removed
    // before the base fixture's own set-up, which thus starts on a machine without it.
    void SetUp() override {
        ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
        removeEveryProduct();
        removeStartMenuFolder();
        InstallerTest::SetUp();
        // A fatal failure in the base set-up returns only from that function, so it has to be
        // looked for here.
        if (HasFatalFailure()) return;
        ASSERT_EQ(installedProducts(), std::vector<std::string>{});
        logFolder_ = std::make_unique<ScratchFolder>("msi-logs");
    }

    void TearDown() override {
        removeEveryProduct();
        removeStartMenuFolder();
        InstallerTest::TearDown();
        logFolder_.reset();
        CoUninitialize();
    }

    // msiexec's exit code, once it and all it started have ended.
    static DWORD msiexecRun(const std::vector<std::string>& arguments) {
        return run(msiexec(), arguments);
    }

    std::string logFile(const char* name) const { return logFolder_->path() + name; }

    // An earlier run that failed halfway must not decide this one.
    static void removeEveryProduct() {
        // Without this a removal could show a dialog and wait for an answer nobody gives.
        MsiSetInternalUI(INSTALLUILEVEL_NONE, nullptr);
        // The list is complete before the first removal, so products that disappear do not shift
        // the index of the enumeration.
        for (const std::string& product : installedProducts())
            MsiConfigureProductA(product.c_str(), INSTALLLEVEL_DEFAULT, INSTALLSTATE_ABSENT);
    }

    // Files or a folder that are not there simply make the calls fail, which is ignored.
    // RemoveDirectoryA takes only an empty folder, so anything beyond the two shortcuts keeps the
    // folder in place.
    static void removeStartMenuFolder() {
        for (const char* name : {kSettingsShortcut, kSignUpShortcut})
            DeleteFileA((packageStartMenuFolder() + name).c_str());
        RemoveDirectoryA(packageStartMenuFolder().c_str());
    }

    std::unique_ptr<ScratchFolder> logFolder_;
};

TEST_F(MsiPackage, SilentInstallPutsEveryFileInPlaceAndTheSaverRunsFromThere) {
    ASSERT_EQ(msiexecRun({"/i", package(), "/qn", "/l*v", logFile("install.log")}), 0u);

    EXPECT_EQ(installedVersions(), allOf(QV_VERSION));
    EXPECT_EQ(entriesOf(installFolder()),
              (std::set<std::string>{"ReadMe.txt", "joinlist.exe", "setsaver.exe", "policy"}));
    for (const char* name : kPolicyFiles) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(readFile(installFolder() + name) == readFile(sourcePolicyFile(name)));
    }
    EXPECT_EQ(
        RegistryProbe(kInstalledFolderKey, HKEY_LOCAL_MACHINE).read("InstallLocation")->asText(),
        installFolder());
    // Nothing of any user's own: no settings, no active screensaver.
    EXPECT_FALSE(productKey().keyExists());
    EXPECT_FALSE(readScreensaverState().active);
    EXPECT_EQ(readScreensaverState().entry, "");
    // Windows Installer's own log, of this package.
    const std::vector<unsigned char> log = readFile(logFile("install.log"));
    EXPECT_NE(std::string(log.begin(), log.end()).find("ProductName = Ostrelle QV"),
              std::string::npos);

    const Process saver = Process::start(installedSaver(), {"/s"});
    EXPECT_NE(waitForWindowOf(saver.id(), kSaverClass), nullptr)
        << "the installed saver shows nothing";
}

TEST_F(MsiPackage, SilentInstallMakesTheStartMenuFolderAndTheAppsAndFeaturesEntry) {
    ASSERT_EQ(msiexecRun({"/i", package(), "/qn"}), 0u);

    EXPECT_EQ(entriesOf(packageStartMenuFolder()),
              (std::set<std::string>{kSettingsShortcut, kSignUpShortcut}));
    expectShortcuts({
        {packageStartMenuFolder() + kSettingsShortcut, installedSaver(), "/c"},
        {packageStartMenuFolder() + kSignUpShortcut, installFolder() + "joinlist.exe", ""},
    });

    const std::vector<std::string> products = installedProducts();
    // Fatal unless there is exactly one, since the next line takes the first without looking.
    ASSERT_EQ(products.size(), 1u);
    const RegistryProbe entry = entryOf(products[0]);
    const struct {
        const char* name;
        std::string text;
    } texts[] = {
        {"DisplayName", "Ostrelle QV"},
        {"DisplayVersion", QV_VERSION},
        {"Publisher", "Quorvane"},
        {"URLInfoAbout", "http://" QV_WEB_HOST "/"},
        {"ReadMe", installFolder() + "ReadMe.txt"},
        {"InstallLocation", installFolder()},
    };
    for (const auto& expected : texts) {
        SCOPED_TRACE(expected.name);
        const auto value = entry.read(expected.name);
        ASSERT_TRUE(value.has_value());
        // Compared without regard to case, as Windows paths may come back in another case than the
        // one they were given in.
        EXPECT_EQ(lower(value->asText()), lower(expected.text));
    }
    const std::string icon = productInfo(products[0], INSTALLPROPERTY_PRODUCTICON);
    // With index -1 the function extracts nothing and returns how many icons the file holds.
    EXPECT_GT(ExtractIconExA(icon.c_str(), -1, nullptr, nullptr, 0), 0u)
        << "no icon to show in Apps and Features: " << icon;
    // The uninstall entry is the setup program's only.
    EXPECT_FALSE(uninstallEntry().keyExists());
}

TEST_F(MsiPackage, ReplacesTheEarlierVersionInPlace) {
    ASSERT_EQ(msiexecRun({"/i", previousPackage(), "/qn"}), 0u);
    ASSERT_EQ(installedVersions(), allOf(QV_PREVIOUS_VERSION));
    ASSERT_EQ(entryVersions(), std::vector<std::string>{QV_PREVIOUS_VERSION});

    EXPECT_EQ(msiexecRun({"/i", package(), "/qn"}), 0u);

    EXPECT_EQ(installedVersions(), allOf(QV_VERSION));
    // A single version in the list shows that the earlier product is gone, not merely that the
    // newer one was added.
    EXPECT_EQ(entryVersions(), std::vector<std::string>{QV_VERSION});
    EXPECT_EQ(entriesOf(packageStartMenuFolder()),
              (std::set<std::string>{kSettingsShortcut, kSignUpShortcut}));
}

TEST_F(MsiPackage, EarlierVersionOverTheNewerIsRefusedWithItsReasonAndChangesNothing) {
    ASSERT_EQ(msiexecRun({"/i", package(), "/qn"}), 0u);

    EXPECT_EQ(msiexecRun({"/i", previousPackage(), "/qn"}), kInstallFailure);
    EXPECT_EQ(installedVersions(), allOf(QV_VERSION));
    EXPECT_EQ(entryVersions(), std::vector<std::string>{QV_VERSION});

    // With its user interface, it says why.
    const ProcessTree downgrade = ProcessTree::start(msiexec(), {"/i", previousPackage()});
    HWND box = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (box = messageBoxOf(downgrade.firstId())) != nullptr; }));
    std::string says;
    // The texts are joined, so the message is found whichever static control of the box holds it.
    for (const std::string& text : staticTextsOf(box)) says += text;
    EXPECT_NE(says.find(kNewerVersionMessage), std::string::npos) << says;
    pressButton(box, IDOK);
    // If there is no exit code, STILL_ACTIVE is compared instead; that is 259, which cannot pass
    // for 1603.
    EXPECT_EQ(downgrade.waitForAll().value_or(STILL_ACTIVE), kInstallFailure);
    EXPECT_EQ(installedVersions(), allOf(QV_VERSION));
}

TEST_F(MsiPackage, SameVersionAgainRepairsWhatWasRemoved) {
    ASSERT_EQ(msiexecRun({"/i", package(), "/qn"}), 0u);
    // One of each kind goes: a program, a shortcut and a policy file. The second run uses the same
    // arguments as the first, with no repair option.
    ASSERT_TRUE(DeleteFileA(installedSaver().c_str()));
    ASSERT_TRUE(DeleteFileA((packageStartMenuFolder() + kSettingsShortcut).c_str()));
    ASSERT_TRUE(DeleteFileA((installFolder() + kPolicyFiles[2]).c_str()));

    EXPECT_EQ(msiexecRun({"/i", package(), "/qn"}), 0u);

    EXPECT_EQ(installedVersions(), allOf(QV_VERSION));
    EXPECT_TRUE(fileExists(packageStartMenuFolder() + kSettingsShortcut));
    EXPECT_TRUE(fileExists(installFolder() + kPolicyFiles[2]));
    EXPECT_EQ(entryVersions(), std::vector<std::string>{QV_VERSION});
}

TEST_F(MsiPackage, SilentRemoveLeavesNothingOfThePackage) {
    ASSERT_EQ(msiexecRun({"/i", package(), "/qn"}), 0u);
    // The product code is noted while the package is installed; after the removal the enumeration
    // no longer gives it, yet its entry must be checked.
    const std::vector<std::string> products = installedProducts();
    ASSERT_EQ(products.size(), 1u);

    EXPECT_EQ(msiexecRun({"/x", package(), "/qn", "/l*v", logFile("remove.log")}), 0u);

    EXPECT_FALSE(fileExists(installedSaver()));
    EXPECT_FALSE(fileExists(installFolder()));
    EXPECT_FALSE(fileExists(packageStartMenuFolder())) << "the Start menu folder is left";
    EXPECT_EQ(entriesOf(programFiles()), programFilesBefore_);
    EXPECT_EQ(installedProducts(), std::vector<std::string>{});
    EXPECT_FALSE(entryOf(products[0]).keyExists());
    EXPECT_FALSE(RegistryProbe(kInstalledFolderKey, HKEY_LOCAL_MACHINE).keyExists());
    EXPECT_FALSE(productKey().keyExists());
    EXPECT_TRUE(fileExists(logFile("remove.log")));
}

TEST_F(MsiPackage, AChosenFolderKeepsTheProgramsThroughAnUpdateAndGoesWithThem) {
    ASSERT_EQ(
        msiexecRun({"/i", previousPackage(), "/qn", std::string("INSTALLDIR=") + kChosenFolder}),
        0u);
    ASSERT_EQ(installedVersions(kChosenFolder), allOf(QV_PREVIOUS_VERSION));

    // INSTALLDIR is given to the first install only. The update has to find the chosen folder by
    // itself, and the default folder must not appear.
    EXPECT_EQ(msiexecRun({"/i", package(), "/qn"}), 0u);
    EXPECT_EQ(installedVersions(kChosenFolder), allOf(QV_VERSION));
    EXPECT_FALSE(fileExists(installFolder()));
    // A shortcut may hold a path in short names or another case, so both sides are brought to one
    // form.
    EXPECT_EQ(lower(longPath(readShortcut(packageStartMenuFolder() + kSignUpShortcut).target)),
              lower(std::string(kChosenFolder) + "joinlist.exe"));

    EXPECT_EQ(msiexecRun({"/x", package(), "/qn"}), 0u);
    EXPECT_FALSE(fileExists(kChosenFolder));
    EXPECT_FALSE(fileExists(installedSaver()));
}

// The setup program and the package, either way round: the second refuses,
// and what the first installed stays as it was.
TEST_F(MsiPackage, AndTheSetupProgramRefuseEachOther) {
    ASSERT_EQ(msiexecRun({"/i", package(), "/qn"}), 0u);
    EXPECT_EQ(run(installer(), {"/S"}), kSetupRefusesPackage);
    EXPECT_FALSE(uninstallEntry().keyExists());
    EXPECT_FALSE(fileExists(installFolder() + "uninstall.exe"));
    EXPECT_EQ(installedVersions(), allOf(QV_VERSION));
    // The package must be gone before the other way round is tried, or the setup program would
    // meet it again.
    ASSERT_EQ(msiexecRun({"/x", package(), "/qn"}), 0u);

    ASSERT_NO_FATAL_FAILURE(installPrevious());
    // The version the setup program installed is the earlier one, so this is not the refusal of a
    // downgrade: its mere presence is the reason.
    EXPECT_EQ(msiexecRun({"/i", package(), "/qn"}), kInstallFailure);
    EXPECT_EQ(installedProducts(), std::vector<std::string>{});
    EXPECT_EQ(installedVersions(), allOf(QV_PREVIOUS_VERSION));
    EXPECT_TRUE(uninstallEntry().keyExists());
}

}  // namespace
