#include "tools/mediagen/music/Chords.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace mediagen {
namespace {

struct Quality {
    std::string_view suffix;
    std::vector<int> intervals;
};

// Longest suffixes first so "maj7" is not read as "m" followed by junk.
const std::vector<Quality>& qualities() {
    static const std::vector<Quality> table = {
        {"maj7", {0, 4, 7, 11}}, {"sus4", {0, 5, 7}},  {"sus2", {0, 2, 7}},
        {"add9", {0, 4, 7, 2}},  {"dim7", {0, 3, 6, 9}}, {"dim", {0, 3, 6}},
        {"aug", {0, 4, 8}},      {"m7", {0, 3, 7, 10}},  {"m6", {0, 3, 7, 9}},
        {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},   {"6", {0, 4, 7, 9}},
        {"9", {0, 4, 7, 10, 2}}, {"", {0, 4, 7}},
    };
    return table;
}

int pitchClassOf(std::string_view name, std::string_view symbol) {
    if (name.empty()) throw std::invalid_argument("bad chord: \"" + std::string(symbol) + "\"");
    // Borrow the pitch reader with a dummy octave.
    return parsePitch(std::string(name) + "4") % 12;
}

std::size_t rootLength(std::string_view text) {
    std::size_t length = text.empty() ? 0 : 1;
    while (length < text.size() && (text[length] == '#' || text[length] == 'b')) ++length;
    return length;
}

} // namespace

Chord parseChord(std::string_view symbol) {
    const std::size_t slash = symbol.find('/');
    const std::string_view body = symbol.substr(0, slash);
    std::size_t split = rootLength(body);
    int root = pitchClassOf(body.substr(0, split), symbol);
    std::string_view suffix = body.substr(split);
    for (const Quality& quality : qualities()) {
        if (suffix != quality.suffix) continue;
        Chord chord{root, {}, root};
        for (int interval : quality.intervals) chord.tones.push_back((root + interval) % 12);
        if (slash != std::string_view::npos) chord.bass = pitchClassOf(symbol.substr(slash + 1), symbol);
        return chord;
    }
    throw std::invalid_argument("unknown chord: \"" + std::string(symbol) + "\"");
}

std::vector<ChordSpan> parseChords(std::string_view text, Tick barLength) {
    std::vector<ChordSpan> spans;
    for (const TimedWord& word : parseTimedWords(text, barLength))
        spans.push_back({word.start, word.length, parseChord(word.name)});
    return spans;
}

std::vector<ChordSpan> slice(const std::vector<ChordSpan>& spans, Tick from, Tick to) {
    std::vector<ChordSpan> out;
    for (const ChordSpan& span : spans)
        if (span.start >= from && span.start < to) out.push_back(span);
    return out;
}

int keyAtOrAbove(int pitchClass, int floor) {
    return floor + ((pitchClass - floor) % 12 + 12) % 12;
}

bool hasPitchClass(const Chord& chord, int key) {
    return std::find(chord.tones.begin(), chord.tones.end(), key % 12) != chord.tones.end();
}

} // namespace mediagen
