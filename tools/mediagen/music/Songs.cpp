#include "tools/mediagen/music/Songs.h"

#include "tools/mediagen/music/Mastering.h"
#include "tools/mediagen/music/SongBook.h"

namespace mediagen {

const std::vector<StoredSong>& storedSongs() {
    static const std::vector<StoredSong> songs = {
        {"SONG1", americaTheBeautiful, 8.5},
        {"SONG2", amazingGrace, 11.0},
        {"SONG3", simpleGifts, 11.5},
        {"SONG4", homeOnTheRange, 13.5},
    };
    return songs;
}

std::vector<Song> composeSongs() {
    std::vector<Song> out;
    for (const StoredSong& song : storedSongs()) {
        Score score = song.compose();
        master(score, song.gainDb);
        out.push_back({song.name, renderMidi(score)});
    }
    return out;
}

}  // namespace mediagen
