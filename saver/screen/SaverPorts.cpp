#include "saver/screen/SaverPorts.h"

MediaDevice::Mode MediaPlayerPort::mode() {
    switch (player_.mode()) {
        case win::MediaMode::Stopped: return Mode::Stopped;
        case win::MediaMode::Playing: return Mode::Playing;
        case win::MediaMode::Recording: return Mode::Recording;
        case win::MediaMode::Seeking: return Mode::Seeking;
        case win::MediaMode::Paused: return Mode::Paused;
        case win::MediaMode::Open: return Mode::Open;
        case win::MediaMode::NotOpen:
        case win::MediaMode::NotReady: break;
    }
    return Mode::NotReady;
}

std::vector<std::string> MidiFolderListing::midiFiles(const std::string& folder, int maxCount) {
    return win::findFileNames(folder + "*.mid", maxCount > 0 ? static_cast<std::size_t>(maxCount) : 0);
}
