#pragma once

#include <functional>
#include <memory>
#include <string>

#include "saver/screen/MusicThread.h"

// Starts the music's own thread, which runs runMusic with a device and a
// listing of its own and keeps what it shares with the saver window for as
// long as it runs; null when no thread can be had (the saver is then silent).
using MusicThreadStarter = std::function<std::shared_ptr<MusicThread>(const MusicFolders&)>;

// How long the saver window waits, at most, for the music to let its device
// go as it closes: a stop takes a few milliseconds, and a music thread held
// by the file system is not waited for at all (see MusicThread::awaitStop),
// so only a device that hangs in stopping meets this bound.
inline constexpr int kMusicStopWaitMilliseconds = 1000;

// The background music as the saver window drives it. The music runs on a
// thread of its own, where listing the folder and opening a song may wait
// on the file system; the calls here hand requests over and return, and
// only the stops wait, for the device to stop, never for the file system.
class BackgroundMusic {
public:
    explicit BackgroundMusic(MusicThreadStarter starter,
                             int stopWaitMilliseconds = kMusicStopWaitMilliseconds);
    BackgroundMusic(const BackgroundMusic&) = delete;
    BackgroundMusic& operator=(const BackgroundMusic&) = delete;
    // A music never stopped is asked to, without waiting.
    ~BackgroundMusic();

    // Plays the MIDI files of musicDir in listing order, or the stored songs
    // of the temporary folder when it holds none; silent on any error.
    void start(const std::string& musicDir, const std::string& temporaryFolder);
    // The right arrow: the current song ends and the next one starts when it can.
    void skip();
    // The device stopped and closed, unless the file system holds the music:
    // then it stops by itself and nothing more is heard.
    void stopForClose();
    // The same for a process that has failed, which may go on no longer:
    // allocates and frees nothing.
    void stopAfterFailure();

private:
    MusicThreadStarter starter_;
    int stopWaitMilliseconds_;
    std::shared_ptr<MusicThread> thread_;
};
