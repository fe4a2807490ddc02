#pragma once

#include <string>
#include <vector>

namespace mediagen {

struct Song {
    std::string name;
    std::vector<unsigned char> bytes;
}; // name "SONG1".."SONG4"

std::vector<Song> composeSongs();

} // namespace mediagen
