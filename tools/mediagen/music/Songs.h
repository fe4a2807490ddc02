#pragma once

#include <string>
#include <vector>

#include "tools/mediagen/music/Score.h"

namespace mediagen {

struct Song {
    std::string name;
    std::vector<unsigned char> bytes;
};  // name "SONG1".."SONG4"

// One stored song: its score as arranged, and the gain that brings it to the
// loudness of common General MIDI files (measured with bench/song-loudness).
struct StoredSong {
    const char* name;
    Score (*compose)();
    double gainDb;
};

const std::vector<StoredSong>& storedSongs();

std::vector<Song> composeSongs();

}  // namespace mediagen
