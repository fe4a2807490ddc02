#pragma once

#include <windows.h>
#include <mmsystem.h>

#include <functional>
#include <string>

#include "toolkit/win32/CallbackWindow.h"
#include "toolkit/win32/Handles.h"

namespace win {

// What an MCI device is doing, as MCI_STATUS_MODE reports it.
enum class MediaMode { NotOpen, NotReady, Stopped, Playing, Recording, Seeking, Paused, Open };

struct MciDeviceTraits {
    static MCIDEVICEID invalid() { return 0; }
    static void close(MCIDEVICEID device) { mciSendCommandA(device, MCI_CLOSE, MCI_WAIT, 0); }
};
using UniqueMciDevice = Unique<MCIDEVICEID, MciDeviceTraits>;

// A hidden media player over MCI, one device at a time, chosen by MCI from
// the file's extension. MCI errors raise std::runtime_error with MCI's text.
class MediaPlayer {
public:
    MediaPlayer();
    MediaPlayer(const MediaPlayer&) = delete;
    MediaPlayer& operator=(const MediaPlayer&) = delete;

    // Runs for every MCI notification the player receives (MCI_NOTIFY_SUCCESSFUL,
    // _SUPERSEDED, _ABORTED or _FAILURE), also for a device closed since.
    std::function<void(unsigned code)> onNotify;

    // Closes the open device first. The name is UTF-8, in every letter.
    void open(const std::string& fileName);
    // Returns at once; a notification follows when the play ends or is cut short.
    void play();
    void stop();
    // Does nothing when no device is open.
    void close();
    MediaMode mode() const;

    HWND handle() const { return window_.handle(); }

private:
    bool handleMessage(UINT message, WPARAM wParam);

    CallbackWindow window_;
    // Closed before the window goes, so a last notification finds no handler.
    UniqueMciDevice device_;
};

}  // namespace win
