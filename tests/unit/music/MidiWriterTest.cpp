#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/unit/music/MidiReader.h"
#include "tools/mediagen/music/MidiWriter.h"

using mediagen::midi::Bytes;

namespace {

struct LengthCase {
    std::uint32_t value;
    Bytes encoded;
};

TEST(VariableLength, EncodesEachBoundaryInTheFewestBytes) {
    const LengthCase cases[] = {
        {0, {0x00}},
        {127, {0x7F}},
        {128, {0x81, 0x00}},
        {16383, {0xFF, 0x7F}},
        {16384, {0x81, 0x80, 0x00}},
        {0x0FFFFFFF, {0xFF, 0xFF, 0xFF, 0x7F}},
    };
    for (const LengthCase& c : cases) {
        Bytes out{0xAA}; // appends, never overwrites
        mediagen::midi::appendVariableLength(out, c.value);
        Bytes expected{0xAA};
        expected.insert(expected.end(), c.encoded.begin(), c.encoded.end());
        EXPECT_EQ(out, expected) << c.value;
        std::size_t pos = 1;
        EXPECT_EQ(miditest::readVariableLength(out, pos), c.value);
        EXPECT_EQ(pos, out.size());
    }
}

TEST(VariableLength, RefusesWhatDoesNotFitFourBytes) {
    Bytes out;
    EXPECT_THROW(mediagen::midi::appendVariableLength(out, 0x10000000), std::out_of_range);
}

TEST(Track, WritesEventsInTimeOrderWithReleasesBeforeStrikes) {
    mediagen::midi::Track track;
    // Added out of order: the re-struck key at 384 must be released first.
    track.noteOn(384, 2, 60, 90);
    track.noteOff(768, 2, 60);
    track.noteOff(384, 2, 60);
    track.noteOn(0, 2, 60, 100);
    track.programChange(0, 2, 5);
    track.trackName(0, "Hi");
    track.extendTo(1000);

    const Bytes body = {
        0x00, 0xFF, 0x03, 0x02, 'H', 'i', // name
        0x00, 0xC2, 0x05,                 // program
        0x00, 0x92, 0x3C, 0x64,           // strike
        0x83, 0x00, 0x82, 0x3C, 0x40,     // release after 384
        0x00, 0x92, 0x3C, 0x5A,           // strike again
        0x83, 0x00, 0x82, 0x3C, 0x40,     // release at 768
        0x81, 0x68, 0xFF, 0x2F, 0x00,     // end of track at 1000
    };
    Bytes expected{'M', 'T', 'r', 'k', 0, 0, 0, static_cast<unsigned char>(body.size())};
    expected.insert(expected.end(), body.begin(), body.end());
    EXPECT_EQ(track.chunk(), expected);
}

TEST(Track, WritesTempoMeterAndKeyMetas) {
    mediagen::midi::Track track;
    track.tempo(0, 500000);
    track.timeSignature(0, 3, 4);
    track.keySignature(0, -1, false);
    const Bytes body = {
        0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,    0x00, 0xFF, 0x58, 0x04, 0x03, 0x02, 0x18, 0x08,
        0x00, 0xFF, 0x59, 0x02, 0xFF, 0x00,          0x00, 0xFF, 0x2F, 0x00,
    };
    Bytes expected{'M', 'T', 'r', 'k', 0, 0, 0, static_cast<unsigned char>(body.size())};
    expected.insert(expected.end(), body.begin(), body.end());
    EXPECT_EQ(track.chunk(), expected);
}

TEST(Track, RefusesValuesMidiCannotCarry) {
    mediagen::midi::Track track;
    EXPECT_THROW(track.noteOn(0, 16, 60, 100), std::out_of_range);
    EXPECT_THROW(track.noteOn(0, 0, 128, 100), std::out_of_range);
    EXPECT_THROW(track.noteOn(0, 0, 60, 0), std::out_of_range); // would read as a release
    EXPECT_THROW(track.controlChange(0, 0, 7, 200), std::out_of_range);
}

TEST(FormatOneFile, HeaderNamesFormatTrackCountAndDivision) {
    std::vector<mediagen::midi::Track> tracks(3);
    tracks[1].noteOn(0, 0, 60, 64);
    tracks[1].noteOff(96, 0, 60);
    const Bytes file = mediagen::midi::formatOneFile(tracks, 384);
    const Bytes header = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 3, 0x01, 0x80};
    ASSERT_GE(file.size(), header.size());
    EXPECT_EQ(Bytes(file.begin(), file.begin() + header.size()), header);

    const miditest::File parsed = miditest::parse(file);
    ASSERT_EQ(parsed.tracks.size(), 3u);
    EXPECT_EQ(parsed.tracks[0].size(), 1u); // just its end
    ASSERT_EQ(parsed.tracks[1].size(), 3u);
    EXPECT_TRUE(parsed.tracks[1][0].isNoteOn());
    EXPECT_TRUE(parsed.tracks[1][1].isNoteOff());
    EXPECT_EQ(parsed.tracks[1][1].tick, 96u);
}

} // namespace
