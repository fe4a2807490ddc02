#include "tools/mediagen/music/Score.h"

#include <algorithm>
#include <cmath>

namespace mediagen {
namespace {

using midi::Track;

Track conductorTrack(const Score& score) {
    Track track;
    track.trackName(0, score.title);
    track.timeSignature(0, score.beatsPerBar, score.beatUnit);
    track.keySignature(0, score.keySharps, false);
    for (const TempoChange& change : score.tempos)
        track.tempo(change.tick, static_cast<std::uint32_t>(std::lround(60'000'000.0 / change.beatsPerMinute)));
    return track;
}

std::vector<Note> withoutOverlaps(std::vector<Note> notes) {
    std::stable_sort(notes.begin(), notes.end(), [](const Note& a, const Note& b) {
        return a.key != b.key ? a.key < b.key : a.start < b.start;
    });
    std::vector<Note> out;
    for (const Note& note : notes) {
        if (!out.empty() && out.back().key == note.key && out.back().start + out.back().length > note.start) {
            out.back().length = note.start - out.back().start;
            if (out.back().length <= 0) out.pop_back();
        }
        out.push_back(note);
    }
    return out;
}

Track partTrack(const Part& part) {
    Track track;
    track.trackName(0, part.name);
    track.programChange(0, part.channel, part.program);
    track.controlChange(0, part.channel, kVolume, part.mix.volume);
    track.controlChange(0, part.channel, kPan, part.mix.pan);
    track.controlChange(0, part.channel, kExpression, 127);
    track.controlChange(0, part.channel, kReverb, part.mix.reverb);
    track.controlChange(0, part.channel, kChorus, part.mix.chorus);
    for (const ControlPoint& point : part.controls)
        track.controlChange(point.tick, part.channel, point.controller, point.value);
    for (const Note& note : withoutOverlaps(part.notes)) {
        track.noteOn(note.start, part.channel, note.key, std::clamp(note.velocity, 1, 127));
        track.noteOff(note.start + note.length, part.channel, note.key);
    }
    return track;
}

} // namespace

Part& Score::addPart(std::string name, int channel, int program, Mix mix) {
    Part& part = parts.emplace_back();
    part.name = std::move(name);
    part.channel = channel;
    part.program = program;
    part.mix = mix;
    return part;
}

midi::Bytes renderMidi(const Score& score) {
    std::vector<Track> tracks;
    tracks.push_back(conductorTrack(score));
    for (const Part& part : score.parts) tracks.push_back(partTrack(part));
    for (Track& track : tracks) track.extendTo(score.end);
    return midi::formatOneFile(tracks, kTicksPerQuarter);
}

} // namespace mediagen
