#include "tools/mediagen/music/Notation.h"

#include <stdexcept>
#include <string>

namespace mediagen {
namespace {

[[noreturn]] void fail(std::string_view what, std::string_view text) {
    throw std::invalid_argument(std::string(what) + ": \"" + std::string(text) + "\"");
}

Tick durationPart(std::string_view text) {
    if (text.empty()) fail("empty duration", text);
    Tick base = 0;
    switch (text[0]) {
    case 'w': base = 4 * kTicksPerQuarter; break;
    case 'h': base = 2 * kTicksPerQuarter; break;
    case 'q': base = kTicksPerQuarter; break;
    case 'e': base = kTicksPerQuarter / 2; break;
    case 's': base = kTicksPerQuarter / 4; break;
    case 't': base = kTicksPerQuarter / 3; break;
    default: fail("unknown duration", text);
    }
    Tick total = base;
    for (char dot : text.substr(1)) {
        if (dot != '.') fail("unknown duration", text);
        base /= 2;
        total += base;
    }
    return total;
}

} // namespace

std::vector<std::string_view> splitWords(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t start = text.find_first_not_of(" \t\n", pos);
        if (start == std::string_view::npos) break;
        std::size_t end = text.find_first_of(" \t\n", start);
        if (end == std::string_view::npos) end = text.size();
        words.push_back(text.substr(start, end - start));
        pos = end;
    }
    return words;
}

int parsePitch(std::string_view text) {
    static constexpr int kNaturals[] = {9, 11, 0, 2, 4, 5, 7}; // A..G
    if (text.size() < 2 || text[0] < 'A' || text[0] > 'G') fail("bad pitch", text);
    int semitone = kNaturals[text[0] - 'A'];
    std::size_t pos = 1;
    for (; pos < text.size() && (text[pos] == '#' || text[pos] == 'b'); ++pos)
        semitone += text[pos] == '#' ? 1 : -1;
    std::string_view octave = text.substr(pos);
    if (octave.size() != 1 || octave[0] < '0' || octave[0] > '9') fail("bad pitch", text);
    return (octave[0] - '0' + 1) * 12 + semitone;
}

Tick parseDuration(std::string_view text) {
    Tick total = 0;
    std::size_t pos = 0;
    while (true) {
        std::size_t plus = text.find('+', pos);
        total += durationPart(text.substr(pos, plus - pos));
        if (plus == std::string_view::npos) return total;
        pos = plus + 1;
    }
}

std::vector<TimedWord> parseTimedWords(std::string_view text, Tick barLength) {
    std::vector<TimedWord> words;
    Tick now = 0;
    for (std::string_view word : splitWords(text)) {
        if (word == "|") {
            if (now % barLength != 0) fail("bar line off the beat in", text.substr(0, 80));
            continue;
        }
        std::size_t colon = word.find(':');
        if (colon == std::string_view::npos) fail("token without duration", word);
        Tick length = parseDuration(word.substr(colon + 1));
        words.push_back({now, length, word.substr(0, colon)});
        now += length;
    }
    return words;
}

std::vector<Note> parseMelody(std::string_view text, Tick barLength) {
    std::vector<Note> notes;
    for (const TimedWord& word : parseTimedWords(text, barLength))
        if (word.name != "r") notes.push_back({word.start, word.length, parsePitch(word.name), 0});
    return notes;
}

std::vector<Note> transposed(std::vector<Note> notes, int semitones) {
    for (Note& note : notes) note.key += semitones;
    return notes;
}

} // namespace mediagen
