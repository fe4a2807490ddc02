#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "tools/mediagen/music/Chords.h"
#include "tools/mediagen/music/Humanizer.h"
#include "tools/mediagen/music/Score.h"
#include "tools/mediagen/music/Voicing.h"

namespace mediagen {

// One row of a drum grid: the key and one character a step, 'X' accented,
// 'x' plain, 'o' soft, '.' silent. The row repeats until the groove ends.
struct DrumLane {
    int key;
    std::string_view steps;
};

// Turns written material into notes with a player's touch: accents on the
// strong beats, a slight lean on high notes, and small random differences in
// loudness from a fixed seed. Levels are MIDI velocities before the accents
// and before the finished song is raised to its stored loudness (master()).
class Performer {
public:
    Performer(const Score& score, std::uint32_t seed);

    int velocity(int level, Tick tick);

    // Written notes from offset; legato is the share of each written value
    // that sounds.
    void phrase(Part& part, const std::vector<Note>& notes, Tick offset, int level, double legato = 0.92);

    // Held chords; a key that stays from one chord to the next is tied over.
    void pad(Part& part, const std::vector<ChordSpan>& chords, VoiceLeader& voices, int level);

    // A figure repeated over every chord and cut off at the chord's end, in
    // the melody's token form. Tokens: B the bass note (in the octave from
    // bassFloor), F the fifth above it, O its octave, C the whole voicing, 0-9
    // one voice of it counted from the bottom, r a rest.
    void figure(Part& part, const std::vector<ChordSpan>& chords, std::string_view steps,
                VoiceLeader& voices, int level, int bassFloor = 36, double legato = 0.9);

    // A bass figure: the tokens B, F, O and r only.
    void bassLine(Part& part, const std::vector<ChordSpan>& chords, std::string_view steps,
                  int bassFloor, int level, double legato = 0.95);

    // A second voice under a melody placed at offset: under each note the
    // nearest chord tone at least a minor third lower.
    void harmonyBelow(Part& part, const std::vector<Note>& melody, Tick offset,
                      const std::vector<ChordSpan>& chords, int level);

    // A slow counter-line, one note a chord, each the chord tone in
    // [low, high] nearest the last one, with thirds and sevenths preferred.
    void guideLine(Part& part, const std::vector<ChordSpan>& chords, int low, int high, int level);

    void groove(Part& part, Tick start, Tick end, Tick step, const std::vector<DrumLane>& lanes,
                int level);

    void strike(Part& part, int key, Tick at, Tick length, int level);

    // Repeated strokes from `from` to `to`, growing from one level to another.
    void roll(Part& part, int key, Tick from, Tick to, Tick step, int fromLevel, int toLevel);

private:
    void playFigure(Part& part, const std::vector<ChordSpan>& chords, std::string_view steps,
                    VoiceLeader* voices, int level, int bassFloor, double legato);

    Tick bar_;
    Tick beat_;
    Humanizer human_;
};

// Linear expression ramp (controller 11), one step an eighth of a quarter.
void swell(Part& part, Tick from, Tick to, int fromValue, int toValue);

// Sustain pedal changed at every chord: up on the chord, down just after it,
// so the old harmony is cleared and the new one rings.
void pedalEachChord(Part& part, const std::vector<ChordSpan>& chords);

// Tempo easing from one pace to another across [from, to), an eighth at a
// time, holding the new pace from `to` on.
void easeTempo(Score& score, Tick from, Tick to, double fromBpm, double toBpm);

} // namespace mediagen
