// The play list: which song plays next, and how errors and closing end it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "saver/screen/Music.h"
#include "tests/unit/screen/ScreenFakes.h"

namespace {

// No trailing backslash here, unlike kTemp: the tests expect start to add it before searching the
// folder.
const std::string kMusicDir = "D:\\Songs";
const std::string kTemp = "C:\\TEMP\\";

// The music is built on the device and the listing, so both are declared before it.
struct MusicRig {
    FakeMediaDevice device;
    FakeFolderListing listing;
    Music music{device, listing};

    // The fake looks folders up by exact text, so the name must end in a backslash. An empty list
    // stands for a folder without songs; a folder never passed here is missing.
    void holds(const std::string& folder, std::vector<std::string> names) {
        listing.folders[folder] = std::move(names);
    }
    // The song plays to its end and MCI posts its notification.
    void songEnds() {
        // A song that ends by itself is stopped, not aborted, so closing the device afterwards
        // leaves no second notification.
        if (device.current == MediaDevice::Mode::Playing) device.current = MediaDevice::Mode::Stopped;
        music.musicPlayerNotify();
    }
    // Delivers the notification MCI posted for the aborted song.
    void abortedSongNotifies() {
        // A failed ASSERT leaves just this helper, and the test goes on without the notification.
        ASSERT_TRUE(device.notificationPending);
        // Cleared before the call, since the handler may abort a song itself and set the flag
        // again.
        device.notificationPending = false;
        music.musicPlayerNotify();
    }
};

TEST(Music, PlaysTheFolderInListingOrderAndWraps) {
    MusicRig rig;
    rig.holds(kMusicDir + "\\", {"walk.mid", "air.mid", "MARCH.MID"});
    rig.music.start(kMusicDir, kTemp);
    for (int i = 0; i < 3; ++i) rig.songEnds();
    // One search for four songs: wrapping round reuses the list read at the start.
    EXPECT_EQ(rig.listing.searched, (std::vector<std::string>{kMusicDir + "\\"}));
    EXPECT_EQ(rig.device.opened(),
              (std::vector<std::string>{"D:\\Songs\\walk.mid", "D:\\Songs\\air.mid",
                                        "D:\\Songs\\MARCH.MID", "D:\\Songs\\walk.mid"}));
    EXPECT_EQ(rig.device.mode(), MediaDevice::Mode::Playing);
}

TEST(Music, EachSongIsOpenedAfterClosingThePreviousAndPlayed) {
    MusicRig rig;
    rig.holds(kMusicDir + "\\", {"a.mid", "b.mid"});
    rig.music.start(kMusicDir, kTemp);
    rig.songEnds();
    // The first open has no close before it, as nothing was open yet.
    EXPECT_EQ(rig.device.calls,
              (std::vector<std::string>{"open D:\\Songs\\a.mid", "play", "close",
                                        "open D:\\Songs\\b.mid", "play"}));
}

TEST(Music, OnlyTheFirstFourHundredFilesArePlayed) {
    MusicRig rig;
    std::vector<std::string> names;
    for (int i = 1; i <= 450; ++i) names.push_back("song" + std::to_string(i) + ".mid");
    rig.holds(kMusicDir + "\\", names);
    rig.music.start(kMusicDir, kTemp);
    // start opens song 1 and each ending opens one more, so 400 endings make 401 opens. Index 399
    // is the last song kept and index 400 is song 1 again.
    for (int i = 0; i < 400; ++i) rig.songEnds();
    const std::vector<std::string> opened = rig.device.opened();
    ASSERT_EQ(opened.size(), 401u);
    EXPECT_EQ(opened[399], "D:\\Songs\\song400.mid");
    EXPECT_EQ(opened[400], "D:\\Songs\\song1.mid");
    EXPECT_EQ(rig.music.files().size(), 400u);
}

TEST(Music, FallsBackToTheStoredSongsWhenTheFolderHasNone) {
    struct Case {
        const char* name;
        bool folderExists;
    };
    // The fake returns an empty list in both cases, so one fallback has to serve both.
    for (const Case& c : {Case{"missing folder", false}, Case{"folder without songs", true}}) {
        MusicRig rig;
        if (c.folderExists) rig.holds(kMusicDir + "\\", {});
        rig.holds(kTemp, {"b39fjxdaa1.mid", "b39fjxdaa2.mid", "b39fjxdaa3.mid", "b39fjxdaa4.mid"});
        rig.music.start(kMusicDir, kTemp);
        rig.songEnds();
        EXPECT_EQ(rig.music.folder(), kTemp) << c.name;
        EXPECT_EQ(rig.device.opened(),
                  (std::vector<std::string>{kTemp + "b39fjxdaa1.mid", kTemp + "b39fjxdaa2.mid"}))
            << c.name;
    }
}

TEST(Music, NoSongsAnywhereStaysSilent) {
    MusicRig rig;
    rig.music.start(kMusicDir, kTemp);
    EXPECT_TRUE(rig.device.opened().empty());
    EXPECT_EQ(rig.device.mode(), MediaDevice::Mode::NotReady);
}

TEST(Music, ASongThatCannotBeOpenedSilencesTheRest) {
    MusicRig rig;
    rig.holds(kMusicDir + "\\", {"a.mid", "broken.mid", "c.mid"});
    rig.device.unopenable = {"D:\\Songs\\broken.mid"};
    rig.music.start(kMusicDir, kTemp);
    // a.mid ended by itself, so closing it posts nothing, and the failed open starts nothing that
    // could end. With no notification to come, c.mid is never reached.
    EXPECT_NO_THROW(rig.songEnds());
    EXPECT_EQ(rig.device.calls.back(), "open D:\\Songs\\broken.mid");
    EXPECT_FALSE(rig.device.notificationPending);
    rig.music.skip();  // the right arrow: nothing is open to abort
    EXPECT_FALSE(rig.device.notificationPending);
    // The fake notes a path before it throws, so the count is of attempts: a.mid and broken.mid.
    EXPECT_EQ(rig.device.opened().size(), 2u);
}

TEST(Music, AFirstSongThatCannotBeOpenedIsSwallowed) {
    MusicRig rig;
    rig.holds(kMusicDir + "\\", {"broken.mid"});
    rig.device.unopenable = {"D:\\Songs\\broken.mid"};
    EXPECT_NO_THROW(rig.music.start(kMusicDir, kTemp));
    // No play follows the failed open; on this device it would throw a second time.
    EXPECT_EQ(rig.device.calls, (std::vector<std::string>{"open D:\\Songs\\broken.mid"}));
}

TEST(Music, SkippingTheLastSongStartsTheFirst) {
    MusicRig rig;
    rig.holds(kMusicDir + "\\", {"a.mid", "b.mid", "c.mid"});
    rig.music.start(kMusicDir, kTemp);
    rig.songEnds();
    rig.songEnds();
    // Skipping aborts c.mid, and the notification that follows moves the list on. If skip opened a
    // song as well, the list would move twice and end on b.mid, not a.mid.
    rig.music.skip();
    rig.abortedSongNotifies();
    EXPECT_EQ(rig.device.opened().back(), "D:\\Songs\\a.mid");
    EXPECT_EQ(rig.music.songPosition(), 1);
}

TEST(Music, SkipSwallowsAFailingClose) {
    MusicRig rig;
    // With no song started, close is the one call that can fail here.
    rig.device.failClose = true;
    EXPECT_NO_THROW(rig.music.skip());
}

TEST(Music, ClosingStopsThenClosesAndTheLateNotificationStartsNothing) {
    MusicRig rig;
    rig.holds(kMusicDir + "\\", {"a.mid", "b.mid"});
    rig.music.start(kMusicDir, kTemp);
    // Forgets the open and play from the start, so that the comparison below covers closing alone.
    rig.device.calls.clear();
    rig.music.stopForClose();
    // Stopping a playing song leaves a notification, which arrives after the close. Taken for a
    // normal ending, it would open b.mid and add to the calls.
    rig.abortedSongNotifies();
    EXPECT_EQ(rig.device.calls, (std::vector<std::string>{"stop", "close"}));
}

TEST(Music, ClosingTouchesTheDeviceOnlyWhenPlayingOrOpen) {
    using Mode = MediaDevice::Mode;
    struct Case {
        Mode mode;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {Mode::Playing, {"stop", "close"}}, {Mode::Open, {"stop", "close"}},
        {Mode::Stopped, {}},                {Mode::Paused, {}},
        {Mode::NotReady, {}},
    };
    for (const Case& c : cases) {
        MusicRig rig;
        // Sets the mode directly, with no song started, so the decision rests on what the device
        // reports and not on the play list.
        rig.device.current = c.mode;
        rig.music.stopForClose();
        EXPECT_EQ(rig.device.calls, c.calls) << static_cast<int>(c.mode);
    }
}

TEST(Music, ClosingSwallowsDeviceErrors) {
    MusicRig rig;
    rig.holds(kMusicDir + "\\", {"a.mid"});
    rig.music.start(kMusicDir, kTemp);
    // The song is playing, so stopForClose does reach stop, and the exception is thrown inside it.
    rig.device.failStop = true;
    EXPECT_NO_THROW(rig.music.stopForClose());
}

}  // namespace
