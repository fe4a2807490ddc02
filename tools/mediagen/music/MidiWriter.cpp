#include "tools/mediagen/music/MidiWriter.h"

#include <algorithm>
#include <stdexcept>

namespace mediagen::midi {
namespace {

void appendBigEndian(Bytes& out, std::uint32_t value, int byteCount) {
    for (int shift = (byteCount - 1) * 8; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(value >> shift));
}

unsigned char dataByte(int value) {
    if (value < 0 || value > 127) throw std::out_of_range("MIDI data byte out of range");
    return static_cast<unsigned char>(value);
}

unsigned char statusByte(int kind, int channel) {
    if (channel < 0 || channel > 15) throw std::out_of_range("MIDI channel out of range");
    return static_cast<unsigned char>(kind | channel);
}

} // namespace

void appendVariableLength(Bytes& out, std::uint32_t value) {
    if (value > 0x0FFFFFFF) throw std::out_of_range("variable-length quantity too large");
    unsigned char groups[4];
    int count = 0;
    do {
        groups[count++] = static_cast<unsigned char>(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    while (count > 1) out.push_back(static_cast<unsigned char>(groups[--count] | 0x80));
    out.push_back(groups[0]);
}

void Track::add(std::uint32_t tick, Rank rank, Bytes bytes) {
    events_.push_back({tick, rank, std::move(bytes)});
}

void Track::meta(std::uint32_t tick, unsigned char type, Bytes data) {
    Bytes bytes{0xFF, type};
    appendVariableLength(bytes, static_cast<std::uint32_t>(data.size()));
    bytes.insert(bytes.end(), data.begin(), data.end());
    add(tick, Rank::Meta, std::move(bytes));
}

void Track::trackName(std::uint32_t tick, std::string_view name) {
    meta(tick, 0x03, Bytes(name.begin(), name.end()));
}

void Track::tempo(std::uint32_t tick, std::uint32_t microsecondsPerQuarter) {
    Bytes data;
    appendBigEndian(data, microsecondsPerQuarter, 3);
    meta(tick, 0x51, std::move(data));
}

void Track::timeSignature(std::uint32_t tick, int numerator, int denominator) {
    int power = 0;
    while ((1 << power) < denominator) ++power;
    // 24 MIDI clocks a metronome click and 8 thirty-seconds a quarter: the usual values.
    meta(tick, 0x58, {dataByte(numerator), dataByte(power), 24, 8});
}

void Track::keySignature(std::uint32_t tick, int sharps, bool minor) {
    meta(tick, 0x59, {static_cast<unsigned char>(static_cast<signed char>(sharps)),
                      static_cast<unsigned char>(minor ? 1 : 0)});
}

void Track::programChange(std::uint32_t tick, int channel, int program) {
    add(tick, Rank::Control, {statusByte(0xC0, channel), dataByte(program)});
}

void Track::controlChange(std::uint32_t tick, int channel, int controller, int value) {
    add(tick, Rank::Control, {statusByte(0xB0, channel), dataByte(controller), dataByte(value)});
}

void Track::noteOn(std::uint32_t tick, int channel, int key, int velocity) {
    // Velocity 0 would mean note-off to a reader.
    if (velocity < 1) throw std::out_of_range("note-on velocity must be at least 1");
    add(tick, Rank::NoteOn, {statusByte(0x90, channel), dataByte(key), dataByte(velocity)});
}

void Track::noteOff(std::uint32_t tick, int channel, int key) {
    add(tick, Rank::NoteOff, {statusByte(0x80, channel), dataByte(key), 64});
}

Bytes Track::chunk() const {
    std::vector<const Event*> ordered;
    ordered.reserve(events_.size());
    for (const Event& e : events_) ordered.push_back(&e);
    std::stable_sort(ordered.begin(), ordered.end(), [](const Event* a, const Event* b) {
        return a->tick != b->tick ? a->tick < b->tick : a->rank < b->rank;
    });

    Bytes body;
    std::uint32_t now = 0;
    for (const Event* e : ordered) {
        appendVariableLength(body, e->tick - now);
        now = e->tick;
        body.insert(body.end(), e->bytes.begin(), e->bytes.end());
    }
    appendVariableLength(body, std::max(endTick_, now) - now);
    body.insert(body.end(), {0xFF, 0x2F, 0x00});

    Bytes out{'M', 'T', 'r', 'k'};
    appendBigEndian(out, static_cast<std::uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

Bytes formatOneFile(const std::vector<Track>& tracks, int ticksPerQuarter) {
    Bytes out{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
    appendBigEndian(out, static_cast<std::uint32_t>(tracks.size()), 2);
    appendBigEndian(out, static_cast<std::uint32_t>(ticksPerQuarter), 2);
    for (const Track& track : tracks) {
        Bytes chunk = track.chunk();
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}

} // namespace mediagen::midi
