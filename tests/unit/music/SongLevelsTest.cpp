// How loud the stored songs are written, in the terms a General MIDI
// synthesiser plays them: channel volume and velocity each on a
// 40 log10(value / 127) decibel curve. The rendered loudness itself is
// measured by bench/song-loudness.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "tests/unit/music/MidiReader.h"
#include "tools/mediagen/music/Mastering.h"
#include "tools/mediagen/music/Songs.h"

namespace {

using namespace mediagen;

double decibels(int value) { return 40.0 * std::log10(value / 127.0); }

double median(std::vector<double> levels) {
    std::sort(levels.begin(), levels.end());
    return levels.at(levels.size() / 2);
}

// Each note's level: its channel's volume and its velocity together.
std::map<int, std::vector<double>> noteLevelsByChannel(const miditest::File& file) {
    std::map<int, std::vector<double>> levels;
    std::map<int, int> volume;
    for (const auto& track : file.tracks) {
        for (const miditest::Event& e : track) {
            if (e.status == 0xFF) continue;
            if (e.kind() == 0xB0 && e.data[0] == kVolume) volume[e.channel()] = e.data[1];
            if (e.isNoteOn()) {
                const int channelVolume = volume.count(e.channel()) ? volume[e.channel()] : 100;
                levels[e.channel()].push_back(decibels(channelVolume) + decibels(e.data[1]));
            }
        }
    }
    return levels;
}

double partLevel(const Part& part) {
    std::vector<double> levels;
    for (const Note& note : part.notes)
        levels.push_back(decibels(part.mix.volume) + decibels(note.velocity));
    return median(levels);
}

// Written as softly as the first versions (the loudest channel's notes near
// -10 dB, the rest far below), the songs played 11 to 18 dB under common MIDI
// files on a GM sound font.
TEST(SongLevels, LeadAndAccompanimentPlayNearTheTopOfTheRange) {
    for (const Song& song : composeSongs()) {
        std::vector<double> all;
        double loudestChannel = -200;
        for (const auto& [channel, levels] : noteLevelsByChannel(miditest::parse(song.bytes))) {
            loudestChannel = std::max(loudestChannel, median(levels));
            all.insert(all.end(), levels.begin(), levels.end());
        }
        EXPECT_GE(loudestChannel, -4.0) << song.name;
        EXPECT_GE(median(all), -10.0) << song.name;
    }
}

TEST(SongLevels, MasteringKeepsEachPartsPlaceInTheBalance) {
    for (const StoredSong& song : storedSongs()) {
        const Score arranged = song.compose();
        Score mastered = arranged;
        master(mastered, song.gainDb);
        std::vector<double> shifts;
        for (std::size_t i = 0; i < arranged.parts.size(); ++i) {
            const double shift =
                partLevel(mastered.parts[i]) - partLevel(arranged.parts[i]) - song.gainDb;
            // Only a part already written near the top gives a little of its lead.
            EXPECT_GE(shift, -3.0) << song.name << " " << arranged.parts[i].name;
            EXPECT_LE(shift, 0.5) << song.name << " " << arranged.parts[i].name;
            shifts.push_back(shift);
        }
        EXPECT_NEAR(median(shifts), 0.0, 0.3)
            << song.name << ": most parts rise by the gain exactly";
    }
}

}  // namespace
