#pragma once

#include <deque>
#include <string>
#include <vector>

#include "tools/mediagen/music/MidiWriter.h"
#include "tools/mediagen/music/Notation.h"

namespace mediagen {

// General MIDI controllers the songs shape.
enum Controller { kVolume = 7, kPan = 10, kExpression = 11, kSustain = 64, kReverb = 91, kChorus = 93 };

constexpr int kPercussionChannel = 9;

struct ControlPoint {
    Tick tick;
    int controller;
    int value;
};

// Where an instrument sits in the mix: the controllers set at its start.
struct Mix {
    int volume = 100;
    int pan = 64; // 0 left, 127 right
    int reverb = 48;
    int chorus = 0;
};

// One instrument of the arrangement, written to its own track.
struct Part {
    std::string name;
    int channel = 0;
    int program = 0; // General MIDI program, 0-based
    Mix mix;
    std::vector<Note> notes;
    std::vector<ControlPoint> controls;
};

struct TempoChange {
    Tick tick;
    double beatsPerMinute;
};

struct Score {
    std::string title;
    int beatsPerBar = 4;
    int beatUnit = 4;
    int keySharps = 0; // negative for flats
    std::vector<TempoChange> tempos;
    std::deque<Part> parts; // a deque, so references to parts stay valid as more are added
    Tick end = 0;           // where every track stops, after the last note has rung out

    Tick bar() const { return beatsPerBar * 4 * kTicksPerQuarter / beatUnit; }
    Tick beat() const { return 4 * kTicksPerQuarter / beatUnit; }

    Part& addPart(std::string name, int channel, int program, Mix mix = {});
};

// Track 1 carries the title, meter, key and tempo map; every part follows on
// a track of its own. Where a part strikes a key that is still sounding, the
// earlier note is cut short there, so each note-on meets its own note-off.
midi::Bytes renderMidi(const Score& score);

} // namespace mediagen
