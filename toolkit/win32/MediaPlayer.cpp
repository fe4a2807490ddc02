#include "toolkit/win32/MediaPlayer.h"

#include <stdexcept>

#include "toolkit/win32/AnsiPath.h"
#include "toolkit/win32/WideText.h"

namespace win {

namespace {

// What the multimedia file functions take, the final NUL aside.
constexpr std::size_t kLongestElementName = 127;

void check(MCIERROR error) {
    if (error == 0) return;
    char text[MAXERRORLENGTH] = {};
    if (!mciGetErrorStringA(error, text, sizeof text))
        throw std::runtime_error("MCI error " + std::to_string(error));
    throw std::runtime_error(text);
}

MediaMode modeFrom(DWORD_PTR mciMode) {
    switch (mciMode) {
        case MCI_MODE_NOT_READY: return MediaMode::NotReady;
        case MCI_MODE_STOP: return MediaMode::Stopped;
        case MCI_MODE_PLAY: return MediaMode::Playing;
        case MCI_MODE_RECORD: return MediaMode::Recording;
        case MCI_MODE_SEEK: return MediaMode::Seeking;
        case MCI_MODE_PAUSE: return MediaMode::Paused;
        case MCI_MODE_OPEN: return MediaMode::Open;
        default: throw std::runtime_error("Unknown MCI mode " + std::to_string(mciMode));
    }
}

}  // namespace

MediaPlayer::MediaPlayer()
    : window_("TQvMediaPlayer", [this](UINT message, WPARAM wParam, LPARAM, LRESULT&) {
          return handleMessage(message, wParam);
      }) {}

void MediaPlayer::open(const std::string& fileName) {
    close();
    // MCI's devices read their files through the ANSI functions, whatever
    // form the name comes in, and take names of 127 characters at most: a
    // song that its own name does not reach there is named by its short one.
    const std::string element = usableAnsiPath(wideFromUtf8(fileName), kLongestElementName)
                                    .value_or(ansiFromUtf8(fileName));
    MCI_OPEN_PARMSA params = {};
    params.lpstrElementName = element.c_str();
    check(mciSendCommandA(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_WAIT,
                          reinterpret_cast<DWORD_PTR>(&params)));
    device_.reset(params.wDeviceID);
}

void MediaPlayer::play() {
    MCI_PLAY_PARMS params = {};
    params.dwCallback = reinterpret_cast<DWORD_PTR>(handle());
    check(mciSendCommandA(device_.get(), MCI_PLAY, MCI_NOTIFY,
                          reinterpret_cast<DWORD_PTR>(&params)));
}

void MediaPlayer::stop() {
    MCI_GENERIC_PARMS params = {};
    check(mciSendCommandA(device_.get(), MCI_STOP, MCI_WAIT,
                          reinterpret_cast<DWORD_PTR>(&params)));
}

void MediaPlayer::close() {
    if (!device_) return;
    MCI_GENERIC_PARMS params = {};
    check(mciSendCommandA(device_.release(), MCI_CLOSE, MCI_WAIT,
                          reinterpret_cast<DWORD_PTR>(&params)));
}

MediaMode MediaPlayer::mode() const {
    if (!device_) return MediaMode::NotOpen;
    MCI_STATUS_PARMS params = {};
    params.dwItem = MCI_STATUS_MODE;
    check(mciSendCommandA(device_.get(), MCI_STATUS, MCI_STATUS_ITEM | MCI_WAIT,
                          reinterpret_cast<DWORD_PTR>(&params)));
    return modeFrom(params.dwReturn);
}

bool MediaPlayer::handleMessage(UINT message, WPARAM wParam) {
    if (message != MM_MCINOTIFY) return false;
    if (onNotify) onNotify(static_cast<unsigned>(wParam));
    return true;
}

}  // namespace win
