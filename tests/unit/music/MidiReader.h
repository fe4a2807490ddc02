#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Just enough of a Standard MIDI File reader to check what the generator
// writes, written apart from the writer so the two cannot share a mistake.
namespace miditest {

struct Event {
    std::uint32_t tick = 0;
    unsigned char status = 0; // 0xFF for meta events
    unsigned char metaType = 0;
    std::vector<unsigned char> data;

    int channel() const { return status & 0x0F; }
    int kind() const { return status & 0xF0; }
    bool isNoteOn() const { return kind() == 0x90 && status != 0xFF && data.at(1) > 0; }
    bool isNoteOff() const { return status != 0xFF && (kind() == 0x80 || (kind() == 0x90 && data.at(1) == 0)); }
};

struct File {
    int format = 0;
    int division = 0;
    std::vector<std::vector<Event>> tracks;
};

// Throws std::runtime_error on anything malformed, including a track whose
// last event is not end-of-track.
File parse(const std::vector<unsigned char>& bytes);

// Reads one variable-length quantity at pos and moves pos past it.
std::uint32_t readVariableLength(const std::vector<unsigned char>& bytes, std::size_t& pos);

// Playing time in seconds up to the latest end-of-track, from the tempo
// events of every track (500000 us a quarter until the first).
double durationSeconds(const File& file);

} // namespace miditest
