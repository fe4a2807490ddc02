#pragma once

#include <string_view>
#include <vector>

#include "tools/mediagen/music/Notation.h"

namespace mediagen {

struct Chord {
    int root;               // pitch class, 0 = C
    std::vector<int> tones; // pitch classes, root first, then third, fifth, seventh...
    int bass;               // pitch class of the lowest note ("C/G" has bass 7)
};

struct ChordSpan {
    Tick start;
    Tick length;
    Chord chord;
};

// Symbols as a lead sheet writes them: "C", "Am", "G7", "Dm7", "Cmaj7",
// "Bdim", "Gsus4", "C6", "Fadd9", with an optional "/bass".
Chord parseChord(std::string_view symbol);

// "C:w | F:h G7:h" - symbol:duration tokens laid end to end, bar lines
// checked as in melodies.
std::vector<ChordSpan> parseChords(std::string_view text, Tick barLength);

// The spans starting in [from, to).
std::vector<ChordSpan> slice(const std::vector<ChordSpan>& spans, Tick from, Tick to);

// The lowest key at or above floor with the given pitch class.
int keyAtOrAbove(int pitchClass, int floor);

bool hasPitchClass(const Chord& chord, int key);

} // namespace mediagen
