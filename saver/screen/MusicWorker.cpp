/*
 * Wraps the device and the listing so that a stop is noticed before a listing, an opening or a
 * playing, and so that calls which may hang are marked for awaitStop(). Music knows nothing of
 * this: a refused listing looks to it like an empty folder, and a refused open or play like any
 * music error, which it swallows. runMusic feeds it the thread's requests one at a time until Stop
 * comes.
 */
#include "saver/screen/MusicWorker.h"

#include <stdexcept>

#include "saver/screen/Music.h"
#include "saver/settings/Backslash.h"

namespace {

// The stored songs lie in the temporary folder, which the saver window
// empties as it closes: it waits for what the music does there, and only
// there, for a song open in it cannot be deleted.
bool inTemporaryFolder(const std::string& path, const MusicFolders& folders) {
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. The backslash at the end keeps C:\TEMPO\a.mid from counting as inside C:\TEMP.
    return path.rfind(withTrailingBackslash(folders.temporaryFolder), 0) == 0;
}

// Marks one call for as long as it lives; the destructor takes the mark back even when the call
// throws. With mayHang false nothing is marked, and a waiting saver window goes on waiting until
// the music has stopped or its time is up.
class FileSystemCall {
public:
    FileSystemCall(MusicThread& thread, bool mayHang) : thread_(thread), mayHang_(mayHang) {
        if (mayHang_) thread_.enterFileSystem();
    }
    FileSystemCall(const FileSystemCall&) = delete;
    FileSystemCall& operator=(const FileSystemCall&) = delete;
    ~FileSystemCall() {
        if (mayHang_) thread_.leaveFileSystem();
    }

private:
    MusicThread& thread_;
    bool mayHang_;
};

class WatchedListing final : public FolderListing {
public:
    WatchedListing(FolderListing& listing, MusicThread& thread, const MusicFolders& folders)
        : listing_(listing), thread_(thread), folders_(folders) {}

    std::vector<std::string> midiFiles(const std::string& folder, int maxCount) override {
        // Music::start then finds both folders empty and calls play(1), which returns before any
        // opening because 1 is greater than 0 files.
        if (thread_.stopRequested()) return {};
        const FileSystemCall call(thread_, !inTemporaryFolder(folder, folders_));
        return listing_.midiFiles(folder, maxCount);
    }

private:
    FolderListing& listing_;
    MusicThread& thread_;
    const MusicFolders& folders_;
};

class WatchedDevice final : public MediaDevice {
public:
    WatchedDevice(MediaDevice& device, MusicThread& thread, const MusicFolders& folders)
        : device_(device), thread_(thread), folders_(folders) {}

    void open(const std::string& path) override {
        refuseOnceStopping();
        const FileSystemCall call(thread_, !inTemporaryFolder(path, folders_));
        device_.open(path);
    }
    // A song opened while the stop came is never heard.
    void play() override {
        refuseOnceStopping();
        device_.play();
    }
    // These three still work after a stop is asked, because stopForClose() needs them just then to
    // let the device go.
    void stop() override { device_.stop(); }
    void close() override { device_.close(); }
    Mode mode() override { return device_.mode(); }

private:
    void refuseOnceStopping() const {
        if (thread_.stopRequested()) throw std::runtime_error("The music is stopping");
    }

    MediaDevice& device_;
    MusicThread& thread_;
    const MusicFolders& folders_;
};

}  // namespace

void runMusic(MediaDevice& device, FolderListing& listing, MusicThread& thread,
              const MusicFolders& folders) {
    // Both wrappers and music hold references, so the wrappers are declared before music, and
    // folders has to last until this function returns.
    WatchedDevice watchedDevice(device, thread, folders);
    WatchedListing watchedListing(listing, thread, folders);
    Music music(watchedDevice, watchedListing);
    music.start(folders.musicDir, folders.temporaryFolder);
    for (;;) {
        switch (thread.next()) {
            case MusicRequest::SongEnded: music.musicPlayerNotify(); break;
            case MusicRequest::Skip: music.skip(); break;
            case MusicRequest::Stop: music.stopForClose(); return;
        }
    }
}
