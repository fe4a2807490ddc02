#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace mediagen::midi {

using Bytes = std::vector<unsigned char>;

// Standard MIDI variable-length quantity: seven bits a byte, most significant
// first, the top bit set on every byte but the last. Values up to 0x0FFFFFFF.
void appendVariableLength(Bytes& out, std::uint32_t value);

// One MTrk chunk. Events may be added in any order; they are written sorted by
// time, and at the same time metas first, then note-offs, then controllers and
// program changes, then note-ons, so a repeated key is released before it is
// struck again and a program is set before the note that needs it.
class Track {
public:
    void trackName(std::uint32_t tick, std::string_view name);
    void tempo(std::uint32_t tick, std::uint32_t microsecondsPerQuarter);
    void timeSignature(std::uint32_t tick, int numerator, int denominator);
    void keySignature(std::uint32_t tick, int sharps, bool minor);

    void programChange(std::uint32_t tick, int channel, int program);
    void controlChange(std::uint32_t tick, int channel, int controller, int value);
    void noteOn(std::uint32_t tick, int channel, int key, int velocity);
    void noteOff(std::uint32_t tick, int channel, int key);

    // Lets the track run on silently to tick, so every track of a song ends
    // together after the last sound has died away.
    void extendTo(std::uint32_t tick) { endTick_ = std::max(endTick_, tick); }

    // The whole chunk, closed by an end-of-track event.
    Bytes chunk() const;

private:
    enum class Rank { Meta, NoteOff, Control, NoteOn };
    struct Event {
        std::uint32_t tick;
        Rank rank;
        Bytes bytes;
    };
    void add(std::uint32_t tick, Rank rank, Bytes bytes);
    void meta(std::uint32_t tick, unsigned char type, Bytes data);

    std::vector<Event> events_;
    std::uint32_t endTick_ = 0;
};

// A format 1 file: header chunk then the tracks in order.
Bytes formatOneFile(const std::vector<Track>& tracks, int ticksPerQuarter);

} // namespace mediagen::midi
