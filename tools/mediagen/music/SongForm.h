#pragma once

#include <vector>

#include "tools/mediagen/music/Chords.h"

namespace mediagen {

// A song's sections laid end to end: the one chord timeline that every part
// is arranged over, looked up across section borders (a pickup note belongs
// to the chord before its verse) and sliced section by section.
class SongForm {
public:
    // Appends a section written from tick 0; returns where it starts.
    Tick append(const std::vector<ChordSpan>& sectionChords);

    Tick end() const { return end_; }
    const std::vector<ChordSpan>& chords() const { return chords_; }
    std::vector<ChordSpan> between(Tick from, Tick to) const { return slice(chords_, from, to); }

private:
    std::vector<ChordSpan> chords_;
    Tick end_ = 0;
};

} // namespace mediagen
