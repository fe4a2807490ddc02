#pragma once

#include <string>

// The saver window's media player as the music drives it: one MCI device,
// chosen from the file's extension. Failures raise std::exception.
class MediaDevice {
public:
    enum class Mode { NotReady, Stopped, Playing, Recording, Seeking, Paused, Open };

    virtual ~MediaDevice() = default;
    // Closes the device first when one is open.
    virtual void open(const std::string& path) = 0;
    // From the start; a notification follows when the song ends or is aborted.
    virtual void play() = 0;
    virtual void stop() = 0;
    // Does nothing when no device is open.
    virtual void close() = 0;
    virtual Mode mode() = 0;
};
