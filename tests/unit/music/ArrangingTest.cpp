#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "tests/unit/music/MidiReader.h"
#include "tools/mediagen/music/Chords.h"
#include "tools/mediagen/music/Humanizer.h"
#include "tools/mediagen/music/Notation.h"
#include "tools/mediagen/music/Score.h"
#include "tools/mediagen/music/Voicing.h"

namespace {

using namespace mediagen;

TEST(Notation, ReadsPitchesAndDurations) {
    const std::pair<const char*, int> pitches[] = {
        {"C4", 60}, {"A4", 69}, {"F#3", 54}, {"Bb2", 46}, {"C#5", 73}, {"B3", 59}, {"Cb4", 59},
    };
    for (auto [text, key] : pitches) EXPECT_EQ(parsePitch(text), key) << text;
    for (const char* bad : {"H4", "C", "C10", "c4", "C4#"}) EXPECT_THROW(parsePitch(bad), std::invalid_argument) << bad;

    const std::pair<const char*, Tick> durations[] = {
        {"w", 1536}, {"h.", 1152}, {"q", 384}, {"e", 192}, {"s", 96}, {"t", 128},
        {"q..", 672}, {"q+e", 576}, {"w+w", 3072}, {"h.+h", 1920},
    };
    for (auto [text, ticks] : durations) EXPECT_EQ(parseDuration(text), ticks) << text;
    for (const char* bad : {"x", "", "q+", "q.x"}) EXPECT_THROW(parseDuration(bad), std::invalid_argument) << bad;
}

TEST(Notation, MelodyLaysNotesEndToEndAndSkipsRests) {
    const std::vector<Note> notes = parseMelody("G4:q. E4:e r:q C5:q | D5:w |", 1536);
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_EQ(notes[1].start, 576);
    EXPECT_EQ(notes[1].key, 64);
    EXPECT_EQ(notes[2].start, 1152); // after the rest
    EXPECT_EQ(notes[3].start, 1536);
    EXPECT_EQ(notes[3].length, 1536);
}

TEST(Notation, MiscountedBarIsCaughtAtItsBarLine) {
    EXPECT_THROW(parseMelody("G4:q G4:q G4:q | C5:w |", 1536), std::invalid_argument);
    EXPECT_THROW(parseMelody("G4", 1536), std::invalid_argument);
}

TEST(Chords, ReadsLeadSheetSymbols) {
    struct Case {
        const char* symbol;
        std::vector<int> tones;
        int bass;
    };
    const Case cases[] = {
        {"C", {0, 4, 7}, 0},         {"Am", {9, 0, 4}, 9},           {"G7", {7, 11, 2, 5}, 7},
        {"Dm7", {2, 5, 9, 0}, 2},    {"Cmaj7", {0, 4, 7, 11}, 0},    {"F#dim", {6, 9, 0}, 6},
        {"C/G", {0, 4, 7}, 7},       {"Bb/F", {10, 2, 5}, 5},        {"Gsus4", {7, 0, 2}, 7},
    };
    for (const Case& c : cases) {
        const Chord chord = parseChord(c.symbol);
        EXPECT_EQ(chord.tones, c.tones) << c.symbol;
        EXPECT_EQ(chord.bass, c.bass) << c.symbol;
    }
    for (const char* bad : {"Cxyz", "", "H", "C/"}) EXPECT_THROW(parseChord(bad), std::invalid_argument) << bad;
}

TEST(Voicing, MovesEachVoiceOnlyAStepAndKeepsToTheRegister) {
    VoiceLeader voices(55, 72, 3);
    std::vector<int> previous;
    for (const char* symbol : {"C", "F", "G7", "Am", "Dm7", "G7", "C"}) {
        const Chord chord = parseChord(symbol);
        const std::vector<int> voicing = voices.next(chord);
        ASSERT_EQ(voicing.size(), 3u);
        EXPECT_TRUE(std::is_sorted(voicing.begin(), voicing.end())) << symbol;
        for (std::size_t i = 0; i < voicing.size(); ++i) {
            EXPECT_TRUE(hasPitchClass(chord, voicing[i])) << symbol;
            EXPECT_GE(voicing[i], 55) << symbol;
            EXPECT_LE(voicing[i], 72) << symbol;
            if (!previous.empty()) {
                EXPECT_LE(std::abs(voicing[i] - previous[i]), 4) << symbol;
            }
        }
        previous = voicing;
    }
}

TEST(Voicing, SeventhChordInThreeVoicesKeepsThirdAndSeventh) {
    VoiceLeader voices(55, 72, 3);
    const Chord g7 = parseChord("G7");
    const std::vector<int> voicing = voices.next(g7);
    auto has = [&](int pitchClass) {
        return std::any_of(voicing.begin(), voicing.end(), [&](int key) { return key % 12 == pitchClass; });
    };
    EXPECT_TRUE(has(11)); // B
    EXPECT_TRUE(has(5));  // F
}

TEST(Humanizer, SameSeedSameSwayAndNeverPastTheAmount) {
    Humanizer a(42), b(42);
    int lowest = 0, highest = 0;
    for (int i = 0; i < 2000; ++i) {
        int value = a.spread(4);
        ASSERT_EQ(value, b.spread(4));
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_EQ(lowest, -4);
    EXPECT_EQ(highest, 4);
}

TEST(Score, RestruckKeyIsReleasedWhereItSoundsAgain) {
    Score score;
    score.title = "Test";
    score.tempos = {{0, 120}};
    score.end = 2000;
    Part& part = score.addPart("Piano", 3, 0);
    part.notes = {{0, 1000, 60, 80}, {500, 300, 60, 90}, {0, 400, 64, 70}};
    const miditest::File file = miditest::parse(renderMidi(score));
    ASSERT_EQ(file.tracks.size(), 2u);

    std::vector<std::pair<std::uint32_t, bool>> middleC; // tick, on
    for (const miditest::Event& e : file.tracks[1]) {
        if ((e.isNoteOn() || e.isNoteOff()) && e.data[0] == 60) middleC.push_back({e.tick, e.isNoteOn()});
        if (e.status != 0xFF) {
            EXPECT_EQ(e.channel(), 3);
        }
    }
    const std::vector<std::pair<std::uint32_t, bool>> expected = {{0, true}, {500, false}, {500, true}, {800, false}};
    EXPECT_EQ(middleC, expected);
    EXPECT_EQ(file.tracks[0].back().tick, 2000u);
    EXPECT_EQ(file.tracks[1].back().tick, 2000u);
}

} // namespace
