#include "tools/mediagen/music/Performer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>

namespace mediagen {
namespace {

const ChordSpan& chordAt(const std::vector<ChordSpan>& chords, Tick tick) {
    for (const ChordSpan& span : chords)
        if (tick >= span.start && tick < span.start + span.length) return span;
    throw std::out_of_range("no chord at tick " + std::to_string(tick));
}

int lerp(int from, int to, Tick at, Tick start, Tick end) {
    if (end <= start) return to;
    return from + static_cast<int>(std::lround(double(to - from) * (at - start) / (end - start)));
}

Tick held(Tick length, double legato) { return std::max<Tick>(1, static_cast<Tick>(length * legato)); }

} // namespace

Performer::Performer(const Score& score, std::uint32_t seed)
    : bar_(score.bar()), beat_(score.beat()), human_(seed) {}

int Performer::velocity(int level, Tick tick) {
    int accent = 0;
    if (tick % bar_ == 0) accent = 8;
    else if (tick % beat_ == 0) accent = 3;
    return std::clamp(level + accent + human_.spread(4), 1, 127);
}

void Performer::phrase(Part& part, const std::vector<Note>& notes, Tick offset, int level, double legato) {
    for (const Note& note : notes) {
        Tick start = offset + note.start;
        int lean = (note.key - 66) / 4;
        part.notes.push_back({start, held(note.length, legato), note.key, velocity(level + lean, start)});
    }
}

void Performer::pad(Part& part, const std::vector<ChordSpan>& chords, VoiceLeader& voices, int level) {
    std::vector<std::size_t> sounding; // indices into part.notes of the last chord
    for (const ChordSpan& span : chords) {
        std::vector<std::size_t> now;
        for (int key : voices.next(span.chord)) {
            auto tied = std::find_if(sounding.begin(), sounding.end(), [&](std::size_t i) {
                const Note& n = part.notes[i];
                return n.key == key && n.start + n.length == span.start;
            });
            if (tied != sounding.end()) {
                part.notes[*tied].length += span.length;
                now.push_back(*tied);
            } else {
                part.notes.push_back({span.start, span.length, key, velocity(level, span.start)});
                now.push_back(part.notes.size() - 1);
            }
        }
        sounding = std::move(now);
    }
}

void Performer::figure(Part& part, const std::vector<ChordSpan>& chords, std::string_view steps,
                       VoiceLeader& voices, int level, int bassFloor, double legato) {
    playFigure(part, chords, steps, &voices, level, bassFloor, legato);
}

void Performer::bassLine(Part& part, const std::vector<ChordSpan>& chords, std::string_view steps,
                         int bassFloor, int level, double legato) {
    playFigure(part, chords, steps, nullptr, level, bassFloor, legato);
}

void Performer::playFigure(Part& part, const std::vector<ChordSpan>& chords, std::string_view steps,
                           VoiceLeader* voices, int level, int bassFloor, double legato) {
    std::vector<TimedWord> pattern = parseTimedWords(steps, std::numeric_limits<Tick>::max());
    if (pattern.empty()) throw std::invalid_argument("empty figure");
    Tick cycle = pattern.back().start + pattern.back().length;
    for (const ChordSpan& span : chords) {
        std::vector<int> voicing = voices ? voices->next(span.chord) : std::vector<int>{};
        int bass = bassKey(span.chord, bassFloor);
        int fifth = keyAtOrAbove((span.chord.root + 7) % 12, bass);
        for (Tick base = 0; base < span.length; base += cycle) {
            for (const TimedWord& step : pattern) {
                Tick start = span.start + base + step.start;
                Tick length = std::min(step.length, span.start + span.length - start);
                if (length <= 0) break;
                std::vector<int> keys;
                char token = step.name.empty() ? '?' : step.name.front();
                if (token == 'r') continue;
                if (token == 'B') keys = {bass};
                else if (token == 'F') keys = {fifth};
                else if (token == 'O') keys = {bass + 12};
                else if (voicing.empty()) throw std::invalid_argument("bass figure with chord steps");
                else if (token == 'C') keys = voicing;
                else if (token >= '0' && token <= '9')
                    keys = {voicing[static_cast<std::size_t>(token - '0') % voicing.size()]};
                else throw std::invalid_argument("unknown figure step: " + std::string(step.name));
                for (int key : keys)
                    part.notes.push_back({start, held(length, legato), key, velocity(level, start)});
            }
        }
    }
}

void Performer::harmonyBelow(Part& part, const std::vector<Note>& melody, Tick offset,
                             const std::vector<ChordSpan>& chords, int level) {
    for (const Note& note : melody) {
        Tick start = offset + note.start;
        const Chord& chord = chordAt(chords, start).chord;
        int key = note.key - 3;
        while (!hasPitchClass(chord, key)) --key;
        part.notes.push_back({start, held(note.length, 0.92), key, velocity(level, start)});
    }
}

void Performer::guideLine(Part& part, const std::vector<ChordSpan>& chords, int low, int high, int level) {
    int last = (low + high) / 2;
    for (const ChordSpan& span : chords) {
        int best = -1;
        int bestCost = std::numeric_limits<int>::max();
        for (int key = low; key <= high; ++key) {
            if (!hasPitchClass(span.chord, key)) continue;
            bool plain = key % 12 == span.chord.root || key % 12 == (span.chord.root + 7) % 12;
            int cost = std::abs(key - last) + (plain ? 2 : 0);
            if (cost < bestCost) {
                bestCost = cost;
                best = key;
            }
        }
        if (best < 0) throw std::invalid_argument("no chord tone in the counter-line's range");
        part.notes.push_back({span.start, held(span.length, 0.96), best, velocity(level, span.start)});
        last = best;
    }
}

void Performer::groove(Part& part, Tick start, Tick end, Tick step, const std::vector<DrumLane>& lanes,
                       int level) {
    for (const DrumLane& lane : lanes) {
        Tick at = start;
        for (std::size_t i = 0; at < end; ++i, at += step) {
            char hit = lane.steps[i % lane.steps.size()];
            int accent = hit == 'X' ? 14 : hit == 'x' ? 0 : hit == 'o' ? -22 : -1000;
            if (accent == -1000) continue;
            part.notes.push_back({at, std::max<Tick>(1, step / 2), lane.key, velocity(level + accent, at)});
        }
    }
}

void Performer::strike(Part& part, int key, Tick at, Tick length, int level) {
    part.notes.push_back({at, length, key, velocity(level, at)});
}

void Performer::roll(Part& part, int key, Tick from, Tick to, Tick step, int fromLevel, int toLevel) {
    for (Tick at = from; at < to; at += step)
        part.notes.push_back({at, std::max<Tick>(1, step / 2), key,
                              std::clamp(lerp(fromLevel, toLevel, at, from, to) + human_.spread(3), 1, 127)});
}

void swell(Part& part, Tick from, Tick to, int fromValue, int toValue) {
    const Tick step = kTicksPerQuarter / 8;
    for (Tick at = from; at < to; at += step)
        part.controls.push_back({at, kExpression, lerp(fromValue, toValue, at, from, to)});
    part.controls.push_back({to, kExpression, toValue});
}

void pedalEachChord(Part& part, const std::vector<ChordSpan>& chords) {
    for (const ChordSpan& span : chords) {
        part.controls.push_back({span.start, kSustain, 0});
        part.controls.push_back({span.start + kTicksPerQuarter / 16, kSustain, 127});
    }
    if (!chords.empty()) part.controls.push_back({chords.back().start + chords.back().length, kSustain, 0});
}

void easeTempo(Score& score, Tick from, Tick to, double fromBpm, double toBpm) {
    const Tick step = kTicksPerQuarter / 2;
    for (Tick at = from; at < to; at += step)
        score.tempos.push_back({at, fromBpm + (toBpm - fromBpm) * (at - from) / double(to - from)});
    score.tempos.push_back({to, toBpm});
}

} // namespace mediagen
