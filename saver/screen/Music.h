#pragma once

#include <string>
#include <vector>

#include "saver/screen/FolderListing.h"
#include "saver/screen/MediaDevice.h"

inline constexpr int kMusicListSize = 400;

// The background music: the MIDI files of one folder in listing order,
// endlessly. Every music error is swallowed; a song that cannot be opened or
// played brings no notification, so the music stays silent from then on.
class Music {
public:
    Music(MediaDevice& device, FolderListing& listing);

    // Plays the first song of musicDir, or of the stored songs in the
    // temporary folder when musicDir holds none.
    void start(const std::string& musicDir, const std::string& temporaryFolder);
    // The device's notification (song ended or aborted): the next song.
    void musicPlayerNotify();
    // Aborts the current song; its notification then starts the next one.
    void skip();
    // Stops and closes the device as the window closes. The aborted song's
    // notification may still arrive afterwards; it starts nothing.
    void stopForClose();

    const std::string& folder() const { return folder_; }
    const std::vector<std::string>& files() const { return files_; }
    int songPosition() const { return songPosition_; }

private:
    void list(const std::string& folder);
    void play(int position);

    MediaDevice& device_;
    FolderListing& listing_;
    std::vector<std::string> files_;
    std::string folder_;
    int songPosition_ = 1;
    bool closing_ = false;
};
