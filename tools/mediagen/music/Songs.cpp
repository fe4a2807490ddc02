#include "tools/mediagen/music/Songs.h"

#include "tools/mediagen/music/SongBook.h"

namespace mediagen {

std::vector<Song> composeSongs() {
    return {
        {"SONG1", renderMidi(americaTheBeautiful())},
        {"SONG2", renderMidi(amazingGrace())},
        {"SONG3", renderMidi(simpleGifts())},
        {"SONG4", renderMidi(homeOnTheRange())},
    };
}

} // namespace mediagen
