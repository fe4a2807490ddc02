#include "tests/win/e2e/InstallerFixture.h"

using namespace bench;
using namespace bench::installing;

namespace {

std::string installedVersionEntry() {
    const auto version = RegistryProbe(kUninstallKey, HKEY_LOCAL_MACHINE).read("DisplayVersion");
    return version ? version->asText() : "";
}

// The message box a process shows, or null.
HWND messageBoxOf(DWORD processId) {
    for (const WindowInfo& window : topLevelWindowsOf(processId))
        if (window.visible && window.className == kMessageBoxClass && window.owner)
            return window.handle;
    return nullptr;
}

std::string joined(const std::vector<std::string>& texts) {
    std::string all;
    for (const std::string& text : texts) all += text + "\n";
    return all;
}

enum class Run { silent, interactive };

std::string nameOf(const ::testing::TestParamInfo<Run>& run) {
    return run.param == Run::silent ? "Silent" : "Interactive";
}

// The current installer over the previous version, in use in some way.
class InstallerUpdate : public InstallerTest, public ::testing::WithParamInterface<Run> {
protected:
    void SetUp() override {
        InstallerTest::SetUp();
        if (HasFatalFailure()) return;
        saverFolderBefore_ = entriesOf(saverFolder());
        ASSERT_NO_FATAL_FAILURE(installPrevious());
        ASSERT_EQ(installedVersions(), allOf(QV_PREVIOUS_VERSION));
    }

    void TearDown() override {
        // An old copy moved aside goes at the next start of Windows, which
        // the bench's prefix never has: it goes here, once nothing runs it.
        for (const std::string& name : entriesOf(saverFolder())) {
            if (saverFolderBefore_.count(name) || lower(name) == "qv.scr") continue;
            const std::string path = saverFolder() + name;
            EXPECT_TRUE(waitUntil([&] { return DeleteFileA(path.c_str()) || !fileExists(path); }));
        }
        InstallerTest::TearDown();
    }

    // The settings dialog of the installed saver, open as when the Screen
    // Saver settings show it.
    static Process openInstalledSettings() {
        Process settings = Process::start(installedSaver(), {"/c"});
        EXPECT_NE(waitForWindowOf(settings.id(), kSetupClass), nullptr);
        return settings;
    }

    // The current installer, silent or through its wizard as the parameter
    // says, to its end; its exit code. In the wizard, a message box is
    // answered with Cancel, which ends it, after its text is kept in
    // messageShown_.
    DWORD update() {
        if (GetParam() == Run::silent) return run(installer(), {"/S"});
        const ProcessTree setup = ProcessTree::start(installer(), {});
        const HWND wizard = waitForWindowOf(setup.firstId(), kDialogClass);
        EXPECT_NE(wizard, nullptr);
        EXPECT_TRUE(wizard && startInstallFromWizard(wizard));
        HWND box = nullptr;
        EXPECT_TRUE(waitUntil([&] {
            box = messageBoxOf(setup.firstId());
            return box || nextButtonSays(wizard, "&Finish");
        }));
        if (box) {
            messageShown_ = joined(staticTextsOf(box));
            pressButton(box, IDCANCEL);
        } else {
            // The settings are open already.
            const HWND settings =
                findDescendant(wizard, "Button", "Open the screensaver's settings");
            SendMessageA(settings, BM_SETCHECK, BST_UNCHECKED, 0);
            pressNext(wizard);
        }
        const auto code = setup.waitForAll();
        EXPECT_TRUE(code.has_value());
        return code.value_or(STILL_ACTIVE);
    }

    std::set<std::string> saverFolderBefore_;
    std::string messageShown_;
};

TEST_P(InstallerUpdate, WhileTheSettingsAreOpenReplacesAllThreePrograms) {
    const Process settings = openInstalledSettings();
    ASSERT_TRUE(settings.running());

    EXPECT_EQ(update(), 0u);

    EXPECT_EQ(installedVersions(), allOf(QV_VERSION));
    EXPECT_EQ(installedVersionEntry(), QV_VERSION);
    EXPECT_TRUE(settings.running()) << "the user's open settings were closed";
    EXPECT_EQ(messageShown_, "");
}

TEST_P(InstallerUpdate, ThatCannotMoveAFileChangesNothingAndSaysWhy) {
    const std::string held = installFolder() + "joinlist.exe";
    const Process settings = openInstalledSettings();
    {
        // Held open without sharing, as a virus scanner may hold a file.
        const win::UniqueFile holder(
            CreateFileA(held.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(holder);
        EXPECT_EQ(update(), kSharingViolation);
    }

    EXPECT_EQ(installedVersions(), allOf(QV_PREVIOUS_VERSION));
    EXPECT_EQ(installedVersionEntry(), QV_PREVIOUS_VERSION);
    EXPECT_EQ(entriesOf(saverFolder()).count("qv.scr"), 1u);
    if (GetParam() == Run::interactive) {
        EXPECT_NE(lower(messageShown_).find(lower(held) + " is in use"), std::string::npos)
            << messageShown_;
        EXPECT_NE(messageShown_.find("has changed nothing"), std::string::npos) << messageShown_;
    }
}

INSTANTIATE_TEST_SUITE_P(, InstallerUpdate, ::testing::Values(Run::silent, Run::interactive),
                         nameOf);

}  // namespace
