#include "tools/mediagen/music/Voicing.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace mediagen {

VoiceLeader::VoiceLeader(int low, int high, int voices) : low_(low), high_(high), voices_(voices) {
    if (voices < 1 || high - low < 12) throw std::invalid_argument("register too small to voice");
}

std::vector<std::vector<int>> VoiceLeader::candidates(const Chord& chord) const {
    std::vector<int> classes = chord.tones;
    std::sort(classes.begin(), classes.end());
    classes.erase(std::unique(classes.begin(), classes.end()), classes.end());

    std::vector<std::vector<int>> out;
    for (int bottom = low_; bottom < low_ + 12; ++bottom) {
        if (!hasPitchClass(chord, bottom)) continue;
        std::vector<int> voicing{bottom};
        while (static_cast<int>(voicing.size()) < voices_) {
            int key = voicing.back() + 1;
            while (!hasPitchClass(chord, key)) ++key;
            voicing.push_back(key);
        }
        if (voicing.back() <= high_) out.push_back(std::move(voicing));
    }
    return out;
}

int VoiceLeader::cost(const Chord& chord, const std::vector<int>& voicing) const {
    int movement = 0;
    if (previous_.empty()) {
        int centre = (low_ + high_) / 2;
        for (int key : voicing) movement += std::abs(key - centre);
    } else {
        for (std::size_t i = 0; i < voicing.size(); ++i) movement += std::abs(voicing[i] - previous_[i]);
    }
    // A voicing without the third (or the seventh, when there is one) loses
    // the chord's colour: worth more than a few semitones of movement.
    int missing = 0;
    for (std::size_t tone = 1; tone < chord.tones.size(); tone += 2) {
        bool present = std::any_of(voicing.begin(), voicing.end(),
                                   [&](int key) { return key % 12 == chord.tones[tone]; });
        if (!present) missing += 7;
    }
    return movement + missing;
}

std::vector<int> VoiceLeader::next(const Chord& chord) {
    std::vector<int> best;
    int bestCost = std::numeric_limits<int>::max();
    for (std::vector<int>& voicing : candidates(chord)) {
        int c = cost(chord, voicing);
        if (c < bestCost) {
            bestCost = c;
            best = std::move(voicing);
        }
    }
    if (best.empty()) throw std::invalid_argument("chord does not fit the register");
    previous_ = best;
    return best;
}

int bassKey(const Chord& chord, int floor) { return keyAtOrAbove(chord.bass, floor); }

} // namespace mediagen
