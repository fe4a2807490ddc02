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

ThreeVerseForm::ThreeVerseForm(std::string_view introChords, std::string_view verseChords,
                               std::string_view tagChords, Tick bar) {
    const std::vector<ChordSpan> verse = parseChords(verseChords, bar);
    intro = form.append(parseChords(introChords, bar));
    verse1 = form.append(verse);
    verse2 = form.append(verse);
    verse3 = form.append(verse);
    tag = form.append(parseChords(tagChords, bar));
}

} // namespace mediagen
