#include "tests/unit/music/MidiReader.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace miditest {
namespace {

std::uint32_t bigEndian(const std::vector<unsigned char>& bytes, std::size_t pos, int count) {
    if (pos + count > bytes.size()) throw std::runtime_error("truncated");
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = (value << 8) | bytes[pos + i];
    return value;
}

void expectTag(const std::vector<unsigned char>& bytes, std::size_t pos, const char* tag) {
    if (pos + 4 > bytes.size() || !std::equal(tag, tag + 4, bytes.begin() + pos))
        throw std::runtime_error(std::string("expected chunk ") + tag);
}

std::vector<Event> parseTrack(const std::vector<unsigned char>& bytes, std::size_t pos, std::size_t end) {
    std::vector<Event> events;
    std::uint32_t tick = 0;
    unsigned char running = 0;
    while (pos < end) {
        tick += readVariableLength(bytes, pos);
        Event event;
        event.tick = tick;
        unsigned char status = bytes.at(pos);
        if (status & 0x80) ++pos;
        else if (running) status = running;
        else throw std::runtime_error("data byte without status");
        event.status = status;
        if (status == 0xFF) {
            event.metaType = bytes.at(pos++);
            std::uint32_t length = readVariableLength(bytes, pos);
            event.data.assign(bytes.begin() + pos, bytes.begin() + pos + length);
            pos += length;
        } else if (status == 0xF0 || status == 0xF7) {
            std::uint32_t length = readVariableLength(bytes, pos);
            pos += length;
        } else {
            running = status;
            int kind = status & 0xF0;
            int count = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
            for (int i = 0; i < count; ++i) {
                if (bytes.at(pos) & 0x80) throw std::runtime_error("status byte inside a message");
                event.data.push_back(bytes[pos++]);
            }
        }
        events.push_back(std::move(event));
    }
    if (pos != end) throw std::runtime_error("event runs past its chunk");
    if (events.empty() || events.back().status != 0xFF || events.back().metaType != 0x2F)
        throw std::runtime_error("track does not close with end-of-track");
    return events;
}

} // namespace

std::uint32_t readVariableLength(const std::vector<unsigned char>& bytes, std::size_t& pos) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        unsigned char byte = bytes.at(pos++);
        value = (value << 7) | (byte & 0x7F);
        if (!(byte & 0x80)) return value;
    }
    throw std::runtime_error("variable-length quantity longer than four bytes");
}

File parse(const std::vector<unsigned char>& bytes) {
    expectTag(bytes, 0, "MThd");
    if (bigEndian(bytes, 4, 4) != 6) throw std::runtime_error("header length");
    File file;
    file.format = static_cast<int>(bigEndian(bytes, 8, 2));
    std::uint32_t trackCount = bigEndian(bytes, 10, 2);
    file.division = static_cast<int>(bigEndian(bytes, 12, 2));
    std::size_t pos = 14;
    for (std::uint32_t i = 0; i < trackCount; ++i) {
        expectTag(bytes, pos, "MTrk");
        std::size_t length = bigEndian(bytes, pos + 4, 4);
        if (pos + 8 + length > bytes.size()) throw std::runtime_error("track chunk past the end");
        file.tracks.push_back(parseTrack(bytes, pos + 8, pos + 8 + length));
        pos += 8 + length;
    }
    if (pos != bytes.size()) throw std::runtime_error("bytes after the last track");
    return file;
}

double durationSeconds(const File& file) {
    std::map<std::uint32_t, std::uint32_t> tempos{{0, 500000}};
    std::uint32_t end = 0;
    for (const auto& track : file.tracks) {
        for (const Event& e : track)
            if (e.status == 0xFF && e.metaType == 0x51)
                tempos[e.tick] = (std::uint32_t(e.data.at(0)) << 16) | (e.data.at(1) << 8) | e.data.at(2);
        end = std::max(end, track.back().tick);
    }
    double seconds = 0;
    for (auto it = tempos.begin(); it != tempos.end() && it->first < end; ++it) {
        auto next = std::next(it);
        std::uint32_t until = next == tempos.end() ? end : std::min(end, next->first);
        seconds += double(until - it->first) / file.division * it->second / 1e6;
    }
    return seconds;
}

} // namespace miditest
