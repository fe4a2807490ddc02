#pragma once

#include <string_view>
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

// The plan of most of the songs: an intro, three verses on the same chords
// and a closing tag, each given in chord symbols.
struct ThreeVerseForm {
    ThreeVerseForm(std::string_view introChords, std::string_view verseChords, std::string_view tagChords,
                   Tick bar);

    SongForm form;
    Tick intro = 0;
    Tick verse1 = 0;
    Tick verse2 = 0;
    Tick verse3 = 0;
    Tick tag = 0;
};

} // namespace mediagen
