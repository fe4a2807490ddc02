// A user whose name has letters outside the ANSI code page (a Cyrillic name
// on a Western Windows) has them in the temporary folder's path too, which
// the ANSI functions give back with question marks. The saver, the setup
// dialog and the preview work there as anywhere else.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "tests/win/support/ExpectedPictures.h"
#include "tests/win/support/HostWindow.h"
#include "tests/win/support/Input.h"
#include "tests/win/support/SaverUnderTest.h"
#include "tests/win/support/ScratchFolder.h"
#include "tests/win/support/ScreenPixels.h"
#include "tests/win/support/TempFolder.h"
#include "tests/win/support/WindowProbe.h"
#include "toolkit/graphics/BmpFile.h"

using namespace bench;

namespace {

// "Пользователь": the folder Windows makes for such a user.
const std::wstring kForeignName =
    L"qvbench-\u041f\u043e\u043b\u044c\u0437\u043e\u0432\u0430\u0442\u0435\u043b\u044c";

std::wstring wide(const std::string& ansi) {
    const int length = MultiByteToWideChar(CP_ACP, 0, ansi.c_str(), -1, nullptr, 0);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, ansi.c_str(), -1, text.data(), length);
    text.resize(text.size() - 1);
    return text;
}

std::string utf8(const std::wstring& text) {
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, bytes.data(), length, nullptr, nullptr);
    bytes.resize(bytes.size() - 1);
    return bytes;
}

// The folder, given to the programs by its long name; the test looks into
// it through its short one, which the ANSI functions can name.
class ForeignFolder {
public:
    ForeignFolder() : path_(wide(tempFolder()) + kForeignName + L"\\") {
        CreateDirectoryW(path_.c_str(), nullptr);
        wchar_t shortPath[MAX_PATH] = {};
        GetShortPathNameW(path_.c_str(), shortPath, MAX_PATH);
        for (const wchar_t* c = shortPath; *c; ++c) shortPath_ += static_cast<char>(*c);
    }
    ~ForeignFolder() {
        for (const std::string& name : filesIn(shortPath_))
            DeleteFileA((shortPath_ + name).c_str());
        RemoveDirectoryW(path_.c_str());
    }
    ForeignFolder(const ForeignFolder&) = delete;
    ForeignFolder& operator=(const ForeignFolder&) = delete;

    std::map<std::string, std::string> asTemporaryFolder() const {
        return {{"TMP", utf8(path_)}, {"TEMP", utf8(path_)}};
    }
    std::vector<std::string> files() const { return filesIn(shortPath_); }
    // Whether the ANSI name of the folder is unusable, as on such a system.
    bool ansiNameLosesLetters() const {
        char ansi[MAX_PATH] = {};
        BOOL lost = FALSE;
        WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, path_.c_str(), -1, ansi, MAX_PATH,
                            nullptr, &lost);
        return lost != FALSE;
    }
    bool hasShortName() const {
        return !shortPath_.empty() && shortPath_.find('?') == std::string::npos &&
               std::ranges::all_of(shortPath_,
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    }

private:
    std::wstring path_;
    std::string shortPath_;
};

bool noBoxOf(const Process& program) {
    return findWindowOf(program.id(), kMessageBoxClass, false) == nullptr;
}

class ForeignTempFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.ansiNameLosesLetters()) << "the code page has these letters";
        ASSERT_TRUE(folder_.hasShortName());
    }
    void TearDown() override { productKey().deleteKey(); }

    Process start(const std::vector<std::string>& arguments) const {
        return Process::start(saverProgram(), arguments, folder_.asTemporaryFolder());
    }

    ForeignFolder folder_;
};

TEST_F(ForeignTempFolder, TheSaverShowsItsPhotographsAndLeavesNothingBehind) {
    productKey().write("WaitBetweenFrames", StoredValue::dword(30));
    Process saver = start({"/s"});
    ASSERT_NE(waitForSaverInFront(saver), nullptr);
    const int w = screenWidth(), h = screenHeight();
    EXPECT_TRUE(
        screenComesToShow(preparedScreen(1, Placement::Stretch, w, h, true), "foreign-temp"));
    EXPECT_EQ(folder_.files().size(), 25u);
    pressKey(VK_SPACE);
    EXPECT_TRUE(saver.waitForExit());
    EXPECT_EQ(folder_.files(), std::vector<std::string>{});
}

TEST_F(ForeignTempFolder, TheSetupDialogOpensWithoutAnErrorBoxAndLeavesNothingBehind) {
    Process setup = start({"/c"});
    const HWND dialog = waitForWindowOf(setup.id(), kSetupClass);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(waitUntil([&] { return folder_.files().size() == 4u; }));
    WaitForInputIdle(setup.handle(), static_cast<DWORD>(kPatience.count()));
    EXPECT_TRUE(noBoxOf(setup));
    PostMessageA(dialog, WM_CLOSE, 0, 0);
    EXPECT_TRUE(setup.waitForExit());
    EXPECT_EQ(folder_.files(), std::vector<std::string>{});
}

TEST_F(ForeignTempFolder, ThePreviewDrawsItsThumbnailsAndLeavesNothingBehind) {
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
    EXPECT_EQ(folder_.files(), std::vector<std::string>{});
}

}  // namespace
