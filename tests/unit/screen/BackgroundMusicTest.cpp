// The music on a thread of its own, as the saver window drives it, with a
// folder that hangs as a sleeping share does: the window's calls return at
// once, and the songs keep their order.

#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "saver/screen/BackgroundMusic.h"
#include "saver/screen/MusicWorker.h"
#include "tests/unit/screen/ScreenFakes.h"

namespace {

const std::string kMusicDir = "D:\\Songs";
const std::string kMusicFolder = kMusicDir + "\\";
const std::string kTemp = "C:\\TEMP\\";
// Longer than any test takes: a wait that meets it is a wait on the hang.
constexpr int kPatientStopWait = 10000;
constexpr int kShortStopWait = 50;

// Where a call on the file system hangs until the test lets it go.
class Hang {
public:
    void enter() {
        std::unique_lock lock(mutex_);
        inside_ = true;
        changed_.notify_all();
        changed_.wait(lock, [&] { return released_; });
    }
    void waitUntilEntered() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return inside_; });
    }
    void release() {
        const std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool inside_ = false;
    bool released_ = false;
};

// The music's thread as a test runs it: requests in order, and what the
// window's side may wait for.
class TestMusicThread final : public MusicThread {
public:
    void post(MusicRequest request) override {
        const std::lock_guard lock(mutex_);
        requests_.push_back(request);
        changed_.notify_all();
    }
    bool awaitStop(int milliseconds) override {
        std::unique_lock lock(mutex_);
        const bool settled = changed_.wait_for(lock, std::chrono::milliseconds(milliseconds),
                                               [&] { return inFileSystem_ || stopped_; });
        awaited_.push_back(settled);
        return settled;
    }
    MusicRequest next() override {
        std::unique_lock lock(mutex_);
        waiting_ = true;
        changed_.notify_all();
        changed_.wait(lock, [&] { return stopRequested() || !requests_.empty(); });
        waiting_ = false;
        if (stopRequested()) return MusicRequest::Stop;
        const MusicRequest request = requests_.front();
        requests_.pop_front();
        return request;
    }
    void enterFileSystem() override { setInFileSystem(true); }
    void leaveFileSystem() override { setInFileSystem(false); }
    void stopped() override {
        const std::lock_guard lock(mutex_);
        stopped_ = true;
        changed_.notify_all();
    }

    // Until the music has done everything asked of it so far.
    void waitUntilIdle() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return (waiting_ && requests_.empty()) || stopped_; });
    }
    // For each wait of the window's side: whether it ended before its bound.
    std::vector<bool> awaited() {
        const std::lock_guard lock(mutex_);
        return awaited_;
    }

private:
    void wake() override {
        const std::lock_guard lock(mutex_);
        changed_.notify_all();
    }
    void setInFileSystem(bool inside) {
        const std::lock_guard lock(mutex_);
        inFileSystem_ = inside;
        changed_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<MusicRequest> requests_;
    std::vector<bool> awaited_;
    bool waiting_ = false;
    bool inFileSystem_ = false;
    bool stopped_ = false;
};

// MCI as the music sees it: a song aborted by a close or stop posts its
// notification; an opening of the slow file hangs.
class TestDevice final : public MediaDevice {
public:
    FakeMediaDevice fake;
    std::string slowFile;
    Hang hang;
    MusicThread* thread = nullptr;

    void open(const std::string& path) override {
        if (path == slowFile) hang.enter();
        notifyAfter([&] { fake.open(path); });
    }
    void play() override { fake.play(); }
    void stop() override {
        notifyAfter([&] { fake.stop(); });
    }
    void close() override {
        notifyAfter([&] { fake.close(); });
    }
    Mode mode() override { return fake.mode(); }

private:
    template <typename Call>
    void notifyAfter(Call call) {
        try {
            call();
        } catch (...) {
            postPending();
            throw;
        }
        postPending();
    }
    void postPending() {
        if (!fake.notificationPending) return;
        fake.notificationPending = false;
        thread->post(MusicRequest::SongEnded);
    }
};

class TestListing final : public FolderListing {
public:
    FakeFolderListing fake;
    std::string slowFolder;
    Hang hang;

    std::vector<std::string> midiFiles(const std::string& folder, int maxCount) override {
        if (folder == slowFolder) hang.enter();
        return fake.midiFiles(folder, maxCount);
    }
};

// The saver window's music, with its thread run as the saver runs it.
class MusicRig {
public:
    TestDevice device;
    TestListing listing;
    std::shared_ptr<TestMusicThread> thread;
    BackgroundMusic music;

    explicit MusicRig(int stopWait = kPatientStopWait)
        : music([this](const MusicFolders& folders) { return startThread(folders); }, stopWait) {}
    ~MusicRig() {
        device.hang.release();
        listing.hang.release();
        if (thread) thread->requestStop();
        if (worker_.joinable()) worker_.join();
    }

    void holds(const std::string& folder, std::vector<std::string> names) {
        listing.fake.folders[folder] = std::move(names);
    }
    // The song plays to its end and MCI posts its notification.
    void songEnds() {
        thread->waitUntilIdle();
        if (device.fake.current == MediaDevice::Mode::Playing)
            device.fake.current = MediaDevice::Mode::Stopped;
        thread->post(MusicRequest::SongEnded);
        thread->waitUntilIdle();
    }
    void musicEnds() { worker_.join(); }

private:
    std::shared_ptr<MusicThread> startThread(const MusicFolders& folders) {
        thread = std::make_shared<TestMusicThread>();
        device.thread = thread.get();
        worker_ = std::thread([this, folders] {
            runMusic(device, listing, *thread, folders);
            thread->stopped();
        });
        return thread;
    }

    std::thread worker_;
};

TEST(BackgroundMusic, TheWindowsCallsReturnWhileTheFolderIsListedAndTheOrderIsKept) {
    MusicRig rig;
    rig.holds(kMusicFolder, {"walk.mid", "air.mid", "march.mid"});
    rig.listing.slowFolder = kMusicFolder;
    rig.music.start(kMusicDir, kTemp);
    rig.listing.hang.waitUntilEntered();
    rig.music.skip();  // the right arrow, while the folder is still being listed
    EXPECT_TRUE(rig.device.fake.calls.empty());

    rig.listing.hang.release();
    rig.thread->waitUntilIdle();
    rig.songEnds();
    rig.songEnds();
    EXPECT_EQ(rig.device.fake.opened(),
              (std::vector<std::string>{"D:\\Songs\\walk.mid", "D:\\Songs\\air.mid",
                                        "D:\\Songs\\march.mid", "D:\\Songs\\walk.mid"}));
    rig.device.fake.calls.clear();
    rig.music.stopForClose();
    EXPECT_EQ(rig.device.fake.calls, (std::vector<std::string>{"stop", "close"}))
        << "stopped and closed before the window goes on";
    EXPECT_EQ(rig.thread->awaited(), std::vector<bool>{true});
}

TEST(BackgroundMusic, ClosingWhileTheFolderIsListedWaitsForNothingAndNothingPlaysAfter) {
    MusicRig rig;
    rig.holds(kMusicFolder, {"walk.mid"});
    rig.holds(kTemp, {"b39fjxdaa1.mid"});
    rig.listing.slowFolder = kMusicFolder;
    rig.music.start(kMusicDir, kTemp);
    rig.listing.hang.waitUntilEntered();
    rig.music.stopForClose();
    EXPECT_EQ(rig.thread->awaited(), std::vector<bool>{true}) << "waited for the listing";

    rig.listing.hang.release();
    rig.musicEnds();
    EXPECT_TRUE(rig.device.fake.calls.empty());
    EXPECT_EQ(rig.listing.fake.searched, std::vector<std::string>{kMusicFolder});
}

// The window empties the temporary folder once the music has stopped: a
// stored song still opening there is waited for; one of the music folder,
// which may hang for good, is not.
TEST(BackgroundMusic, ClosingWhileASongOpensWaitsOnlyForAStoredSong) {
    struct Case {
        const char* name;
        bool musicFolderHasSongs;
        std::string slowFile;
        bool waitEndsBeforeItsBound;
    };
    const std::vector<Case> cases = {
        {"song of the music folder", true, "D:\\Songs\\walk.mid", true},
        {"stored song", false, kTemp + "b39fjxdaa1.mid", false},
    };
    for (const Case& c : cases) {
        MusicRig rig(kShortStopWait);
        rig.holds(kMusicFolder, c.musicFolderHasSongs ? std::vector<std::string>{"walk.mid"}
                                                      : std::vector<std::string>{});
        rig.holds(kTemp, {"b39fjxdaa1.mid"});
        rig.device.slowFile = c.slowFile;
        rig.music.start(kMusicDir, kTemp);
        rig.device.hang.waitUntilEntered();
        rig.music.stopForClose();
        EXPECT_EQ(rig.thread->awaited(), std::vector<bool>{c.waitEndsBeforeItsBound}) << c.name;

        rig.device.hang.release();
        rig.musicEnds();
        EXPECT_EQ(rig.device.fake.calls,
                  (std::vector<std::string>{"open " + c.slowFile, "stop", "close"}))
            << c.name << ": opened, never played, closed";
    }
}

TEST(BackgroundMusic, WithoutAThreadTheSaverIsSilentAndGoesOn) {
    bool asked = false;
    BackgroundMusic music([&](const MusicFolders&) {
        asked = true;
        return std::shared_ptr<MusicThread>();
    });
    music.start(kMusicDir, kTemp);
    music.skip();
    music.stopForClose();
    EXPECT_TRUE(asked);
}

}  // namespace
