#include <gtest/gtest.h>

#include <windows.h>
#include <mmsystem.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/win/support/ScratchFolder.h"
#include "tests/win/support/TempFolder.h"
#include "tests/win/support/Wait.h"
#include "tests/win/support/WideFolder.h"
#include "toolkit/win32/MediaPlayer.h"
#include "toolkit/win32/WideText.h"

namespace {

const std::string kSong = bench::sourceFile("saver/resources/SONG1.mid");
const std::string kOtherSong = bench::sourceFile("saver/resources/SONG2.mid");

// The MCI devices open in this process, as MCI itself counts them.
int openMciDevices() {
    char answer[32] = {};
    if (mciSendStringA("sysinfo all quantity open", answer, sizeof answer, nullptr) != 0) return -1;
    return std::stoi(answer);
}

std::string mciText(MCIERROR error) {
    char text[MAXERRORLENGTH] = {};
    mciGetErrorStringA(error, text, sizeof text);
    return text;
}

class MediaPlayerTest : public testing::Test {
protected:
    win::MediaPlayer player;
    std::vector<unsigned> notifications;

    MediaPlayerTest() {
        player.onNotify = [this](unsigned code) { notifications.push_back(code); };
    }
    ~MediaPlayerTest() override { player.close(); }

    bool waitForNotifications(std::size_t count) {
        return bench::waitUntil([&] { return notifications.size() >= count; });
    }
};

TEST_F(MediaPlayerTest, OpeningAMissingFileRaisesMcisOwnText) {
    try {
        player.open(bench::sourceFile("saver/resources/NOSUCHSONG.mid"));
        FAIL() << "opened a missing file";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), mciText(MCIERR_FILE_NOT_FOUND));
    }
    EXPECT_EQ(player.mode(), win::MediaMode::NotOpen);
    EXPECT_EQ(openMciDevices(), 0);
}

TEST_F(MediaPlayerTest, OpensASongReadyToPlay) {
    EXPECT_EQ(player.mode(), win::MediaMode::NotOpen);
    player.open(kSong);
    EXPECT_EQ(openMciDevices(), 1);
    const win::MediaMode mode = player.mode();
    EXPECT_TRUE(mode == win::MediaMode::Stopped || mode == win::MediaMode::Open)
        << static_cast<int>(mode);
}

TEST_F(MediaPlayerTest, OpensASongNamedInLettersTheCodePageLacks) {
    // "Песни\Рассвет.mid": a folder and a song in Cyrillic, which MCI's
    // sequencer, reading its files the ANSI way, finds by their short names.
    const bench::WideFolder folder(win::wideFromAnsi(bench::tempFolder()) +
                                   L"qvbench-\u041f\u0435\u0441\u043d\u0438");
    const std::wstring song = L"\u0420\u0430\u0441\u0441\u0432\u0435\u0442.mid";
    ASSERT_TRUE(folder.copyIn("saver/resources/SONG1.mid", song));
    player.open(win::utf8FromWide(folder.file(song)));
    EXPECT_EQ(openMciDevices(), 1);
    const win::MediaMode mode = player.mode();
    EXPECT_TRUE(mode == win::MediaMode::Stopped || mode == win::MediaMode::Open)
        << static_cast<int>(mode);
    player.close();
    EXPECT_EQ(openMciDevices(), 0);
}

TEST_F(MediaPlayerTest, ClosingWithNothingOpenDoesNothing) {
    player.close();
    EXPECT_EQ(player.mode(), win::MediaMode::NotOpen);
    player.open(kSong);
    player.close();
    player.close();
    EXPECT_EQ(openMciDevices(), 0);
    EXPECT_TRUE(notifications.empty());
}

TEST_F(MediaPlayerTest, ClosingAPlayingSongNotifiesThatItWasAborted) {
    player.open(kSong);
    player.play();
    player.close();
    EXPECT_EQ(player.mode(), win::MediaMode::NotOpen);
    ASSERT_TRUE(waitForNotifications(1));
    EXPECT_EQ(notifications, (std::vector<unsigned>{MCI_NOTIFY_ABORTED}));
}

TEST_F(MediaPlayerTest, OpeningAnotherSongClosesTheFirst) {
    player.open(kSong);
    player.play();
    player.open(kOtherSong);
    EXPECT_EQ(openMciDevices(), 1);
    ASSERT_TRUE(waitForNotifications(1));
    EXPECT_EQ(notifications.front(), unsigned{MCI_NOTIFY_ABORTED});
}

TEST_F(MediaPlayerTest, StoppingAndClosingAsTheSaverDoesAtItsEnd) {
    player.open(kSong);
    player.play();
    player.stop();
    const win::MediaMode mode = player.mode();
    EXPECT_TRUE(mode == win::MediaMode::Stopped || mode == win::MediaMode::Open)
        << static_cast<int>(mode);
    player.close();
    EXPECT_EQ(openMciDevices(), 0);
}

TEST(MediaPlayer, ClosesItsDeviceWhenDestroyed) {
    auto player = std::make_unique<win::MediaPlayer>();
    player->open(kSong);
    player->play();
    ASSERT_EQ(openMciDevices(), 1);
    player.reset();
    EXPECT_EQ(openMciDevices(), 0);
}

}  // namespace
