#include <gtest/gtest.h>

#include <chrono>

#include "tests/win/support/FolderFaults.h"
#include "tests/win/support/Input.h"
#include "tests/win/support/SaverRun.h"
#include "tests/win/support/SaverUnderTest.h"
#include "tests/win/support/TempFolder.h"
#include "tests/win/support/Wait.h"
#include "tests/win/support/WideFolder.h"
#include "toolkit/win32/WideText.h"

using namespace bench;
using std::chrono::steady_clock;

namespace {

// Long enough that the saver is still waiting on its first look into the
// folder when the test has seen the first photograph and pressed the key.
constexpr int kSlowFolderSeconds = 5;
// The bounds a user would notice: no more than this between the saver's
// window and its first photograph, or between a key and its end.
constexpr long long kUnnoticedMilliseconds = 1000;

long long millisecondsSince(steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(steady_clock::now() - start)
        .count();
}

// MCI's sequencer keeps the song it plays open and denies writing to it:
// that is how the test sees which song plays. The look itself opens the file
// for writing for a moment, and a song opened in that moment cannot play; so
// the test looks only once the saver has opened what it was going to.
bool heldOpen(const std::wstring& path) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        return false;
    }
    return GetLastError() == ERROR_SHARING_VIOLATION;
}

// Names in any letters.
std::vector<std::wstring> songsHeldOpen(const std::wstring& folder) {
    std::vector<std::wstring> held;
    for (const std::wstring& name : filesIn(folder))
        if (heldOpen(folder + name)) held.push_back(name);
    return held;
}
std::vector<std::wstring> songsHeldOpen(const std::string& ansiFolder) {
    return songsHeldOpen(win::wideFromAnsi(ansiFolder));
}

class Music : public ::testing::Test {
protected:
    void TearDown() override { productKey().deleteKey(); }
};

TEST_F(Music, PlaysTheFirstFileOfTheMusicFolderInListingOrder) {
    ScratchFolder music("music");
    for (const char* name : {"dawn.mid", "anthem.mid", "coda.mid"})
        CopyFileA(sourceFile("saver/resources/SONG2.mid").c_str(), music.file(name).c_str(), FALSE);
    const std::wstring first = filesIn(win::wideFromAnsi(music.path())).front();
    SaverRun run("musicdir", {{"MusicDir", StoredValue::text(music.path())}});
    ASSERT_TRUE(run.showing());  // the first song is opened before the first picture
    EXPECT_EQ(songsHeldOpen(music.path()), std::vector<std::wstring>{first});
    EXPECT_EQ(songsHeldOpen(run.temp().path()), std::vector<std::wstring>{});
    pressKey(VK_SPACE);
    EXPECT_TRUE(run.ended());
}

TEST_F(Music, WithoutMidiFilesInTheFolderTheStoredSongsPlayAndTheRightArrowSkips) {
    ScratchFolder empty("nomusic");
    SaverRun run("storedsongs", {{"MusicDir", StoredValue::text(empty.path())}});
    ASSERT_TRUE(run.showing());
    const std::string folder = run.temp().path();
    EXPECT_EQ(songsHeldOpen(folder), std::vector<std::wstring>{L"b39fjxdaa1.mid"});
    // The key closes the song, which posts the notification that opens the
    // next one: handled before the saver draws again.
    pressKey(VK_RIGHT);
    ASSERT_TRUE(run.runsAfterEarlierInput());
    EXPECT_EQ(songsHeldOpen(folder), std::vector<std::wstring>{L"b39fjxdaa2.mid"});
    pressKey(VK_SPACE);
    EXPECT_TRUE(run.ended());
}

TEST_F(Music, IsNeverOpenedWhenSwitchedOff) {
    SaverRun run("silence", {{"PlayMusic", StoredValue::dword(0)}});
    ASSERT_TRUE(run.showing());
    ASSERT_TRUE(fileExists(run.temp().file("b39fjxdaa4.mid")));
    pressKey(VK_RIGHT);
    ASSERT_TRUE(run.runsAfterEarlierInput());
    EXPECT_EQ(songsHeldOpen(run.temp().path()), std::vector<std::wstring>{});
    pressKey(VK_SPACE);
    EXPECT_TRUE(run.ended());
}

TEST_F(Music, PlaysTheSongsOfAFolderNamedInLettersTheCodePageLacks) {
    // "C:\Музыка" with "Рассвет.mid" and "Гимн.mid", stored by the wide
    // functions as a user's Windows stores it.
    const WideFolder music(L"C:\\qvbench-\u041c\u0443\u0437\u044b\u043a\u0430");
    ASSERT_TRUE(music.copyIn("saver/resources/SONG2.mid",
                             L"\u0420\u0430\u0441\u0441\u0432\u0435\u0442.mid"));
    ASSERT_TRUE(music.copyIn("saver/resources/SONG3.mid", L"\u0413\u0438\u043c\u043d.mid"));
    const std::vector<std::wstring> songs = filesIn(music.path());
    ASSERT_EQ(songs.size(), 2u);
    std::wstring folder = music.path();
    folder.pop_back();  // as the setup dialog stores it
    SaverRun run("cyrillic-music", {{"MusicDir", StoredValue::wideText(folder)}});
    ASSERT_TRUE(run.showing());
    EXPECT_EQ(songsHeldOpen(music.path()), std::vector<std::wstring>{songs[0]});
    EXPECT_EQ(songsHeldOpen(run.temp().path()), std::vector<std::wstring>{});
    pressKey(VK_RIGHT);
    ASSERT_TRUE(run.runsAfterEarlierInput());
    EXPECT_EQ(songsHeldOpen(music.path()), std::vector<std::wstring>{songs[1]});
    pressKey(VK_SPACE);
    EXPECT_TRUE(run.ended());
}

// A music folder on a share that sleeps: the saver shows its photographs,
// takes the right arrow and ends on a key as without music, while its music
// still waits on the folder.
TEST_F(Music, ASlowMusicFolderHoldsUpNeitherThePicturesNorTheEnd) {
    ScratchFolder share("slowshare");
    const std::string source = share.file("songs\\");
    const std::string mounted = share.file("mounted\\");
    CreateDirectoryA(source.c_str(), nullptr);
    CreateDirectoryA(mounted.c_str(), nullptr);
    for (const char* name : {"dawn.mid", "anthem.mid", "coda.mid"})
        CopyFileA(sourceFile("saver/resources/SONG2.mid").c_str(), (source + name).c_str(), FALSE);
    const SlowFolder slow(mounted, source, kSlowFolderSeconds);
    if (!slow.unavailable().empty()) GTEST_SKIP() << slow.unavailable();
    ASSERT_TRUE(slow.held()) << "the slow folder could not be mounted";

    SaverRun run("slowmusic", {{"MusicDir", StoredValue::text(mounted)}});
    const auto windowShown = steady_clock::now();
    ASSERT_NE(run.window(), nullptr);
    ASSERT_TRUE(run.showing());
    EXPECT_LE(millisecondsSince(windowShown), kUnnoticedMilliseconds);
    // The right arrow is handed to the music, which is still listing.
    pressKey(VK_RIGHT);
    ASSERT_TRUE(run.runsAfterEarlierInput());
    pressKey(VK_SPACE);
    const auto keyPressed = steady_clock::now();
    // Gone from the screen with its files removed: ended, as the user sees
    // it. (The process itself ends some time later under Wine, which waits
    // for a window manager that the bench does not run.)
    EXPECT_TRUE(waitUntil(
        [&] { return !IsWindowVisible(run.window()) && filesIn(run.temp().path()).empty(); }));
    EXPECT_LE(millisecondsSince(keyPressed), kUnnoticedMilliseconds);
    ASSERT_TRUE(run.ended());
    EXPECT_EQ(filesIn(run.temp().path()), std::vector<std::string>{});
}

}  // namespace
