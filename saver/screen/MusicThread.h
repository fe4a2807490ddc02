#pragma once

#include <atomic>
#include <string>

// What the music is asked to do, in the order it was asked.
enum class MusicRequest {
    SongEnded,  // the device's notification: the song ended or was aborted
    Skip,       // the right arrow
    Stop,       // the saver window closes (see requestStop)
};

// Where the music plays from.
struct MusicFolders {
    std::string musicDir;
    std::string temporaryFolder;
};

// The thread the music runs on, apart from the saver window's, and what the
// two share. A music folder on a share that sleeps may hold the music's
// thread for seconds in a listing or an opening; the saver window hands its
// requests over and never waits on the file system.
class MusicThread {
public:
    virtual ~MusicThread() = default;

    // The saver window's side (and the device's, for SongEnded). Returns at once.
    virtual void post(MusicRequest request) = 0;
    // A listing or an opening under way when the stop comes opens and plays
    // nothing more. Allocates nothing: a process that has failed asks too.
    void requestStop() {
        stopRequested_ = true;
        wake();
    }
    // Waits, at most the given milliseconds, until the music has stopped and
    // let its device go, or is inside a call that may wait on the file system
    // (from which it stops by itself). True when one of them came in time.
    virtual bool awaitStop(int milliseconds) = 0;

    // The music thread's side.
    bool stopRequested() const { return stopRequested_; }
    // The next request; waits for one, serving the device's notifications
    // meanwhile. Stop, once asked for, comes before anything still queued.
    virtual MusicRequest next() = 0;
    // Around each call that may wait on the file system.
    virtual void enterFileSystem() = 0;
    virtual void leaveFileSystem() = 0;
    // The music has stopped and holds no device any more.
    virtual void stopped() = 0;

protected:
    // Makes next() look again.
    virtual void wake() = 0;

private:
    std::atomic<bool> stopRequested_{false};
};
