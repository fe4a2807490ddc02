/*
 * Runs the music on a thread of its own and brings it requests from other threads through a locked
 * queue. start() gives the new thread a shared reference to the object, so either side may let go
 * first; run() then stays inside runMusic, which draws its work from next(). Two events join the
 * sides: requestCame_ wakes the loop, and settled_ tells awaitStop() that it need wait no longer.
 */
#include "saver/screen/MusicPlayerThread.h"

#include <mmsystem.h>

#include <exception>
#include <stdexcept>

#include "saver/screen/MusicWorker.h"
#include "saver/screen/SaverPorts.h"
#include "toolkit/win32/MediaPlayer.h"

namespace {

class Locked {
public:
    explicit Locked(CRITICAL_SECTION& lock) : lock_(lock) { EnterCriticalSection(&lock_); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;
    ~Locked() { LeaveCriticalSection(&lock_); }

private:
    CRITICAL_SECTION& lock_;
};

// What the new thread is given; it takes it over.
struct Start {
    std::shared_ptr<MusicPlayerThread> thread;
    MusicFolders folders;
};

}  // namespace

std::shared_ptr<MusicThread> MusicPlayerThread::start(const MusicFolders& folders) {
    auto thread = std::make_shared<MusicPlayerThread>();
    // Ownership changes hands only once the thread exists: if CreateThread fails, handover still
    // deletes the Start; if it succeeds, run() puts the raw pointer into a unique_ptr of its own.
    auto handover = std::make_unique<Start>(Start{thread, folders});
    const win::UniqueHandle handle(CreateThread(nullptr, 0, run, handover.get(), 0, nullptr));
    if (!handle) return nullptr;
    handover.release();  // the thread's now
    return thread;
}

// requestCame_ resets itself as a wait takes it, but stays set until then, so a wake that falls
// between next()'s look at the queue and its wait is not lost. settled_ is reset by hand and stays
// set until leaveFileSystem().
MusicPlayerThread::MusicPlayerThread()
    : requestCame_(CreateEventA(nullptr, FALSE, FALSE, nullptr)),
      settled_(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {
    InitializeCriticalSection(&lock_);
    if (!requestCame_ || !settled_) throw std::runtime_error("No events for the music");
}

MusicPlayerThread::~MusicPlayerThread() { DeleteCriticalSection(&lock_); }

DWORD WINAPI MusicPlayerThread::run(void* parameter) {
    const std::unique_ptr<Start> start(static_cast<Start*>(parameter));
    MusicPlayerThread& self = *start->thread;
    self.threadId_ = GetCurrentThreadId();
    try {
        win::MediaPlayer musicPlayer;
        musicPlayer.onNotify = [&self](unsigned) {
            try {
                self.post(MusicRequest::SongEnded);
            } catch (const std::exception&) {
                // No room to queue it: the music falls silent, as after any
                // music error, and no error reaches the saver window's route.
            }
        };
        MediaPlayerPort device(musicPlayer);
        MidiFolderListing listing;
        runMusic(device, listing, self, start->folders);
    } catch (const std::exception&) {
        // Without its window the music stays silent.
    }
    // The player and its port ended with the try block, also after a caught error, so whoever
    // waits on settled_ finds them gone.
    self.stopped();
    return 0;
}

void MusicPlayerThread::post(MusicRequest request) {
    {
        const Locked locked(lock_);
        requests_.push_back(request);
    }
    wake();
}

void MusicPlayerThread::wake() { SetEvent(requestCame_.get()); }

bool MusicPlayerThread::awaitStop(int milliseconds) {
    // settled_ is set only by the music's own thread, so waiting for it here would block that
    // thread on itself until the time ran out.
    if (GetCurrentThreadId() == threadId_) {
        mciSendCommandA(MCI_ALL_DEVICE_ID, MCI_CLOSE, MCI_WAIT, 0);
        return true;
    }
    return WaitForSingleObject(settled_.get(), static_cast<DWORD>(milliseconds)) == WAIT_OBJECT_0;
}

MusicRequest MusicPlayerThread::next() {
    for (;;) {
        if (stopRequested()) return MusicRequest::Stop;
        {
            // The lock is given back before the wait below; held across it, it would shut out
            // post(), and the request waited for could not be queued.
            const Locked locked(lock_);
            if (!requests_.empty()) {
                const MusicRequest request = requests_.front();
                requests_.pop_front();
                return request;
            }
        }
        const HANDLE requestCame = requestCame_.get();
        MsgWaitForMultipleObjects(1, &requestCame, FALSE, INFINITE, QS_ALLINPUT);
        // MCI's notifications for the player's window: each posts a request.
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    }
}

void MusicPlayerThread::enterFileSystem() { SetEvent(settled_.get()); }

void MusicPlayerThread::leaveFileSystem() { ResetEvent(settled_.get()); }

void MusicPlayerThread::stopped() { SetEvent(settled_.get()); }
