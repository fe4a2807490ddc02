#pragma once

#include <vector>

#include "tools/mediagen/music/Chords.h"

namespace mediagen {

// Picks, chord after chord, the close voicing inside a register that moves the
// voices least from the previous one, as an arranger writing for a section
// would: common tones stay, the rest step to the nearest chord tone.
class VoiceLeader {
public:
    VoiceLeader(int low, int high, int voices);

    // Keys from bottom to top.
    std::vector<int> next(const Chord& chord);

private:
    std::vector<std::vector<int>> candidates(const Chord& chord) const;
    int cost(const Chord& chord, const std::vector<int>& voicing) const;

    int low_;
    int high_;
    int voices_;
    std::vector<int> previous_;
};

// The chord's bass note in the octave starting at floor.
int bassKey(const Chord& chord, int floor);

} // namespace mediagen
