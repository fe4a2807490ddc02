#include "saver/screen/Music.h"

#include <exception>

#include "saver/settings/Backslash.h"

Music::Music(MediaDevice& device, FolderListing& listing) : device_(device), listing_(listing) {}

void Music::list(const std::string& folder) {
    folder_ = folder;
    files_ = listing_.midiFiles(withTrailingBackslash(folder), kMusicListSize);
}

// An empty list leaves nothing to open: the music stays silent.
void Music::play(int position) {
    if (position > static_cast<int>(files_.size())) return;
    device_.open(withTrailingBackslash(folder_) + files_[static_cast<std::size_t>(position - 1)]);
    device_.play();
}

void Music::start(const std::string& musicDir, const std::string& temporaryFolder) {
    try {
        list(musicDir);
        if (files_.empty()) list(temporaryFolder);
        play(1);
    } catch (const std::exception&) {
        // The saver runs on without music.
    }
}

void Music::musicPlayerNotify() {
    if (closing_) return;
    try {
        device_.close();
        if (++songPosition_ > static_cast<int>(files_.size())) songPosition_ = 1;
        play(songPosition_);
    } catch (const std::exception&) {
        // Silence for the rest of the run: no notification follows a failure.
    }
}

void Music::skip() {
    try {
        device_.close();
    } catch (const std::exception&) {
        // Nothing was playing that could be aborted.
    }
}

void Music::stopForClose() {
    closing_ = true;
    try {
        const MediaDevice::Mode mode = device_.mode();
        if (mode == MediaDevice::Mode::Playing || mode == MediaDevice::Mode::Open) {
            device_.stop();
            device_.close();
        }
    } catch (const std::exception&) {
        // The window closes whatever the device says.
    }
}
