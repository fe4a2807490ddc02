// The stored songs: Standard MIDI files of the layout the music player expects.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/unit/media/MediaFiles.h"

namespace mediatest {
namespace {

std::size_t readVariableLength(const Bytes& b, std::size_t& at) {
    std::size_t value = 0;
    for (int i = 0; i < 4; ++i) {
        const unsigned byte = b.at(at++);
        value = (value << 7) | (byte & 0x7F);
        if (!(byte & 0x80)) return value;
    }
    throw std::runtime_error("variable-length number longer than four bytes");
}

struct TrackSummary {
    int events = 0;          // everything but the end-of-track marker
    bool endsProperly = false;
};

// Walks one track's events, running status included.
TrackSummary summarise(const Bytes& b, std::size_t at, std::size_t end) {
    TrackSummary summary;
    unsigned status = 0;
    while (at < end) {
        readVariableLength(b, at);
        unsigned byte = b.at(at);
        if (byte & 0x80) {
            status = byte;
            ++at;
        } else if (status == 0) {
            throw std::runtime_error("data byte without a status");
        }
        if (status == 0xFF) {
            const unsigned type = b.at(at++);
            at += readVariableLength(b, at);
            status = 0;
            if (type == 0x2F) {
                summary.endsProperly = at == end;
                return summary;
            }
        } else if (status == 0xF0 || status == 0xF7) {
            at += readVariableLength(b, at);
            status = 0;
        } else {
            const unsigned kind = status & 0xF0;
            at += (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
        }
        ++summary.events;
    }
    return summary;
}

struct SongCase {
    int number;
    unsigned tracks;
};

std::ostream& operator<<(std::ostream& os, const SongCase& c) { return os << "SONG" << c.number; }

class Song : public ::testing::TestWithParam<SongCase> {};

TEST_P(Song, IsFormatOneWithItsTracksAt384TicksPerQuarter) {
    const std::string path = "saver/resources/SONG" + std::to_string(GetParam().number) + ".mid";
    if (!committedExists(path)) GTEST_SKIP() << path << " not generated yet";
    const Bytes b = readCommitted(path);
    ASSERT_GE(b.size(), 14u);
    ASSERT_EQ(std::string(b.begin(), b.begin() + 4), "MThd");
    EXPECT_EQ(be32(b, 4), 6u);
    EXPECT_EQ(be16(b, 8), 1u) << "format 1";
    EXPECT_EQ(be16(b, 10), GetParam().tracks);
    EXPECT_EQ(be16(b, 12), 384u) << "ticks per quarter note";
    std::size_t at = 14;
    unsigned tracks = 0;
    while (at + 8 <= b.size()) {
        ASSERT_EQ(std::string(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4), "MTrk");
        const std::size_t length = be32(b, at + 4);
        ASSERT_LE(at + 8 + length, b.size());
        const TrackSummary track = summarise(b, at + 8, at + 8 + length);
        EXPECT_GE(track.events, 1) << "track " << tracks + 1 << " is empty";
        EXPECT_TRUE(track.endsProperly) << "track " << tracks + 1;
        at += 8 + length;
        ++tracks;
    }
    EXPECT_EQ(at, b.size());
    EXPECT_EQ(tracks, GetParam().tracks);
}

INSTANTIATE_TEST_SUITE_P(AllFour, Song,
                         ::testing::Values(SongCase{1, 17}, SongCase{2, 15}, SongCase{3, 13}, SongCase{4, 16}));

}  // namespace
}  // namespace mediatest
