#pragma once

#include <string_view>
#include <vector>

namespace mediagen {

using Tick = int;
constexpr Tick kTicksPerQuarter = 384;

struct Note {
    Tick start;
    Tick length;
    int key;
    int velocity;
};

// "C4" is middle C (key 60); '#' raises and 'b' lowers: "F#3", "Bb4".
int parsePitch(std::string_view text);

// w h q e s (whole to sixteenth), 't' an eighth-note triplet, '.' adds half;
// '+' ties values together: "h.", "q+e", "w+w".
Tick parseDuration(std::string_view text);

struct TimedWord {
    Tick start;
    Tick length;
    std::string_view name;
};

// "name:duration" tokens laid end to end from 0. Each '|' must fall on a bar
// line of barLength, which catches a miscounted bar where it was written.
std::vector<TimedWord> parseTimedWords(std::string_view text, Tick barLength);

// A line of "pitch:duration" tokens ("r" is a rest), notes starting at 0 with
// velocity 0 for the performer to fill in.
std::vector<Note> parseMelody(std::string_view text, Tick barLength);

// The same notes moved by semitones (12 is an octave up).
std::vector<Note> transposed(std::vector<Note> notes, int semitones);

// Splits on blanks, dropping empty pieces.
std::vector<std::string_view> splitWords(std::string_view text);

} // namespace mediagen
