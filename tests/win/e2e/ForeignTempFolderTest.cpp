// A temporary folder the ANSI functions cannot name by its own path: a user
// whose name has letters outside the ANSI code page (a Cyrillic name on a
// Western Windows) has them in the folder's path too, which those functions
// give back with question marks; a folder deep enough leaves the copies'
// paths no room within 255 characters. The saver, the setup dialog and the
// preview work there as anywhere else, through its short name; where the
// short name is no better, the folder fails as any unusable one does.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

#include "tests/win/support/ExpectedPictures.h"
#include "tests/win/support/HostWindow.h"
#include "tests/win/support/Input.h"
#include "tests/win/support/SaverUnderTest.h"
#include "tests/win/support/ScratchFolder.h"
#include "tests/win/support/ScreenPixels.h"
#include "tests/win/support/TempFolder.h"
#include "tests/win/support/WideFolder.h"
#include "tests/win/support/WindowProbe.h"
#include "toolkit/graphics/BmpFile.h"
#include "toolkit/win32/WideText.h"

using namespace bench;

namespace {

// The longest folder whose copies' paths all stay within 255 characters.
constexpr std::size_t kRoom = 240;

std::wstring testTempFolder() { return win::wideFromAnsi(tempFolder()); }

// "Пользователь": the folder Windows makes for such a user.
std::wstring foreignFolder() {
    return testTempFolder() +
           L"qvbench-\u041f\u043e\u043b\u044c\u0437\u043e\u0432\u0430\u0442\u0435\u043b\u044c";
}

// A folder of 250 characters, its final backslash included.
std::wstring longFolder() {
    const std::wstring base = testTempFolder() + L"qvbench-long-";
    return base + std::wstring(250 - base.size() - 1, L'x');
}

struct FolderKind {
    const char* name;
    std::wstring (*path)();
    // Why the programs cannot use the folder's own name.
    bool (*ownNameUnusable)(const WideFolder& folder);
};

const FolderKind kFolderKinds[] = {
    {"Cyrillic", foreignFolder, [](const WideFolder& f) { return f.ansiNameLosesLetters(); }},
    {"Long", longFolder, [](const WideFolder& f) { return f.path().size() > kRoom; }},
};

bool noBoxOf(const Process& program) {
    return findWindowOf(program.id(), kMessageBoxClass, false) == nullptr;
}

class UnusualTempFolder : public ::testing::TestWithParam<FolderKind> {
protected:
    void SetUp() override {
        folder_ = std::make_unique<WideFolder>(GetParam().path());
        ASSERT_TRUE(GetParam().ownNameUnusable(*folder_));
        const std::string shortName = folder_->shortAnsiName();
        ASSERT_FALSE(shortName.empty()) << "the volume makes no short names";
        ASSERT_LE(shortName.size(), kRoom);
    }
    void TearDown() override {
        folder_.reset();
        productKey().deleteKey();
    }

    Process start(const std::vector<std::string>& arguments) const {
        return Process::start(saverProgram(), arguments,
                              {{"TMP", folder_->utf8()}, {"TEMP", folder_->utf8()}});
    }
    std::vector<std::wstring> files() const { return filesIn(folder_->path()); }

    std::unique_ptr<WideFolder> folder_;
};

TEST_P(UnusualTempFolder, TheSaverShowsItsPhotographsAndLeavesNothingBehind) {
    productKey().write("WaitBetweenFrames", StoredValue::dword(30));
    Process saver = start({"/s"});
    ASSERT_NE(waitForSaverInFront(saver), nullptr);
    const int w = screenWidth(), h = screenHeight();
    EXPECT_TRUE(screenComesToShow(preparedScreen(1, Placement::Stretch, w, h, true),
                                  std::string("temp-") + GetParam().name));
    EXPECT_EQ(files().size(), 25u);
    pressKey(VK_SPACE);
    EXPECT_TRUE(saver.waitForExit());
    EXPECT_EQ(files(), std::vector<std::wstring>{});
}

TEST_P(UnusualTempFolder, TheSetupDialogOpensWithoutAnErrorBoxAndLeavesNothingBehind) {
    Process setup = start({"/c"});
    const HWND dialog = waitForWindowOf(setup.id(), kSetupClass);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(waitUntil([&] { return files().size() == 4u; }));
    WaitForInputIdle(setup.handle(), static_cast<DWORD>(kPatience.count()));
    EXPECT_TRUE(noBoxOf(setup));
    PostMessageA(dialog, WM_CLOSE, 0, 0);
    EXPECT_TRUE(setup.waitForExit());
    EXPECT_EQ(files(), std::vector<std::wstring>{});
}

TEST_P(UnusualTempFolder, ThePreviewDrawsItsThumbnailsAndLeavesNothingBehind) {
    HostWindow host(200, 150, true);
    const auto handle = reinterpret_cast<std::uintptr_t>(host.handle());
    Process preview = start({"/p", std::to_string(handle)});
    const gfx::Bitmap thumbnail = gfx::decodeBmp(readFile(sourceFile("saver/resources/MINI1.bmp")));
    EXPECT_TRUE(waitUntil([&] {
        gfx::Bitmap corner(thumbnail.width(), thumbnail.height());
        corner.copyFrom(captureWindow(host.handle()), corner.bounds());
        return corner == thumbnail;
    }));
    EXPECT_TRUE(noBoxOf(preview));
    host.hide();
    EXPECT_TRUE(preview.waitForExit());
    EXPECT_EQ(files(), std::vector<std::wstring>{});
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnusualTempFolder, ::testing::ValuesIn(kFolderKinds),
                         [](const auto& info) { return std::string(info.param.name); });

// Every level a short name already: the short form is as long as the
// folder's own, and the copies' paths are too long either way (the dialog's
// too, whose names are shorter than the saver's).
TEST(TempFolderWithoutAUsableName, TheSetupDialogReportsTheOverlongPath) {
    std::wstring deep = testTempFolder() + L"QVDEEP\\";
    while (deep.size() < 250) deep += L"ABCDEFGH\\";
    const WideFolder folder(deep);
    ASSERT_EQ(win::wideFromAnsi(folder.shortAnsiName()), folder.path());
    Process setup =
        Process::start(saverProgram(), {"/c"}, {{"TMP", folder.utf8()}, {"TEMP", folder.utf8()}});
    HWND box = waitForWindowOf(setup.id(), kMessageBoxClass);
    ASSERT_NE(box, nullptr) << windowsReport(setup.handle(), setup.id());
    const std::vector<std::string> texts = staticTextsOf(box);
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& text) {
        return text.rfind("Resource path longer than 255 characters", 0) == 0;
    }));
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    HWND dialog = findWindowOf(setup.id(), kSetupClass);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitUntil([&] { return !IsWindow(box) && IsWindowEnabled(dialog); }));
    PostMessageA(dialog, WM_CLOSE, 0, 0);
    EXPECT_TRUE(setup.waitForExit());
    productKey().deleteKey();
}

}  // namespace
