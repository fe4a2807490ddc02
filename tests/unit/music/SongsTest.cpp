#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "tests/unit/music/MidiReader.h"
#include "tools/mediagen/music/Songs.h"

namespace {

using miditest::Event;

const std::vector<mediagen::Song>& songs() {
    static const std::vector<mediagen::Song> composed = mediagen::composeSongs();
    return composed;
}

bool hasMeta(const std::vector<Event>& track, unsigned char type) {
    for (const Event& e : track)
        if (e.status == 0xFF && e.metaType == type) return true;
    return false;
}

TEST(Songs, FourSongsWithTheirTrackCounts) {
    const std::pair<const char*, std::size_t> expected[] = {{"SONG1", 17}, {"SONG2", 15}, {"SONG3", 13}, {"SONG4", 16}};
    ASSERT_EQ(songs().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(songs()[i].name, expected[i].first);
        const miditest::File file = miditest::parse(songs()[i].bytes);
        EXPECT_EQ(file.format, 1) << expected[i].first;
        EXPECT_EQ(file.division, 384) << expected[i].first;
        EXPECT_EQ(file.tracks.size(), expected[i].second) << expected[i].first;
    }
}

TEST(Songs, EveryTrackCarriesItsContent) {
    for (const mediagen::Song& song : songs()) {
        const miditest::File file = miditest::parse(song.bytes);
        const auto& conductor = file.tracks.at(0);
        for (unsigned char meta : {0x03, 0x51, 0x58, 0x59})
            EXPECT_TRUE(hasMeta(conductor, meta)) << song.name << " meta " << int(meta);
        for (std::size_t t = 1; t < file.tracks.size(); ++t) {
            const auto& track = file.tracks[t];
            EXPECT_TRUE(hasMeta(track, 0x03)) << song.name << " track " << t;
            EXPECT_TRUE(std::any_of(track.begin(), track.end(), [](const Event& e) { return e.isNoteOn(); }))
                << song.name << " track " << t;
        }
    }
}

TEST(Songs, EveryNoteIsReleasedAndNoneIsReleasedTwice) {
    for (const mediagen::Song& song : songs()) {
        const miditest::File file = miditest::parse(song.bytes);
        for (std::size_t t = 0; t < file.tracks.size(); ++t) {
            std::map<std::pair<int, int>, int> sounding; // (channel, key) -> open strikes
            for (const Event& e : file.tracks[t]) {
                if (e.isNoteOn()) ++sounding[{e.channel(), e.data[0]}];
                if (e.isNoteOff()) {
                    int& open = sounding[{e.channel(), e.data[0]}];
                    EXPECT_GT(open, 0) << song.name << " track " << t << " tick " << e.tick;
                    --open;
                }
            }
            for (const auto& [note, open] : sounding)
                EXPECT_EQ(open, 0) << song.name << " track " << t << " key " << note.second << " hangs";
        }
    }
}

TEST(Songs, PlayBetweenOneAndThreeMinutes) {
    for (const mediagen::Song& song : songs()) {
        const double seconds = miditest::durationSeconds(miditest::parse(song.bytes));
        EXPECT_GE(seconds, 60.0) << song.name;
        EXPECT_LE(seconds, 180.0) << song.name;
    }
}

TEST(Songs, EachTrackKeepsToOneChannelAndTracksSharingOneAgreeOnItsSetup) {
    for (const mediagen::Song& song : songs()) {
        const miditest::File file = miditest::parse(song.bytes);
        std::map<int, std::map<int, int>> setupOfChannel; // program (-1) and controllers at the start
        for (std::size_t t = 1; t < file.tracks.size(); ++t) {
            int channel = -1;
            std::map<int, int> setup;
            for (const Event& e : file.tracks[t]) {
                if (e.status == 0xFF) continue;
                if (channel < 0) channel = e.channel();
                EXPECT_EQ(e.channel(), channel) << song.name << " track " << t;
                if (e.tick == 0 && e.kind() == 0xC0) setup[-1] = e.data[0];
                if (e.tick == 0 && e.kind() == 0xB0) setup[e.data[0]] = e.data[1];
            }
            ASSERT_GE(channel, 0) << song.name << " track " << t;
            ASSERT_LE(channel, 15);
            auto [it, fresh] = setupOfChannel.emplace(channel, setup);
            EXPECT_TRUE(fresh || it->second == setup) << song.name << " channel " << channel;
        }
    }
}

TEST(Songs, ComposedTheSameEveryTime) {
    const std::vector<mediagen::Song> again = mediagen::composeSongs();
    ASSERT_EQ(again.size(), songs().size());
    for (std::size_t i = 0; i < again.size(); ++i) EXPECT_TRUE(again[i].bytes == songs()[i].bytes) << again[i].name;
}

TEST(Songs, StoredResourcesAreTheComposedSongs) {
    for (const mediagen::Song& song : songs()) {
        std::ifstream in(std::string(QV_SOURCE_DIR) + "/saver/resources/" + song.name + ".mid", std::ios::binary);
        ASSERT_TRUE(in) << song.name << " is not stored";
        const std::vector<unsigned char> stored{std::istreambuf_iterator<char>(in), {}};
        EXPECT_TRUE(stored == song.bytes) << song.name << " is stale: run the media generator";
    }
}

} // namespace
