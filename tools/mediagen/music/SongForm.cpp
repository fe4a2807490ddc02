#include "tools/mediagen/music/SongForm.h"

#include <algorithm>

namespace mediagen {

Tick SongForm::append(const std::vector<ChordSpan>& sectionChords) {
    const Tick start = end_;
    for (const ChordSpan& span : sectionChords) {
        chords_.push_back({start + span.start, span.length, span.chord});
        end_ = std::max(end_, start + span.start + span.length);
    }
    return start;
}

} // namespace mediagen
