#pragma once

#include <windows.h>

#include <atomic>
#include <deque>
#include <memory>

#include "saver/screen/MusicThread.h"
#include "toolkit/win32/Handles.h"

// The music's own Windows thread. It owns the media player (musicPlayer):
// MCI's calls on a device belong to the thread that opened it (Wine refuses
// to close it from another one), and MCI posts a song's notification to the
// player's window, which this thread creates and serves. Never joined: a
// thread held by a sleeping share must not hold up the end of the saver, and
// ending the process ends it.
class MusicPlayerThread final : public MusicThread {
public:
    // Null when Windows gives no thread.
    static std::shared_ptr<MusicThread> start(const MusicFolders& folders);

    MusicPlayerThread();
    ~MusicPlayerThread() override;
    MusicPlayerThread(const MusicPlayerThread&) = delete;
    MusicPlayerThread& operator=(const MusicPlayerThread&) = delete;

    void post(MusicRequest request) override;
    // On the music's own thread (a failure there), its device is closed at
    // once instead: nothing else could close it.
    bool awaitStop(int milliseconds) override;
    MusicRequest next() override;
    void enterFileSystem() override;
    void leaveFileSystem() override;
    void stopped() override;

private:
    static DWORD WINAPI run(void* parameter);
    void wake() override;

    CRITICAL_SECTION lock_;
    std::deque<MusicRequest> requests_;  // under lock_
    // Set when a request comes.
    win::UniqueHandle requestCame_;
    // Set while the music is inside a call on the file system, and once it
    // has stopped (the last thing it does).
    win::UniqueHandle settled_;
    std::atomic<DWORD> threadId_{0};
};
