#include "tools/mediagen/music/Mastering.h"

#include <algorithm>
#include <cmath>

namespace mediagen {
namespace {

constexpr int kTop = 127;
// Velocities up to here keep the exact ratio; above, the curve bends toward
// the top. Low enough to leave room for the accents of a part played loud.
constexpr double kKnee = 104.0;

double ratioOf(double decibels) { return std::pow(10.0, decibels / 40.0); }

int loudestVolume(const Score& score) {
    int loudest = 1;
    for (const Part& part : score.parts) {
        loudest = std::max(loudest, part.mix.volume);
        for (const ControlPoint& point : part.controls)
            if (point.controller == kVolume) loudest = std::max(loudest, point.value);
    }
    return loudest;
}

int scaled(int value, double ratio) {
    return std::clamp(static_cast<int>(std::lround(value * ratio)), 1, kTop);
}

}  // namespace

int raisedVelocity(int velocity, double ratio) {
    double raised = velocity * ratio;
    if (raised > kKnee) {
        // Slope 1 at the knee, then ever flatter toward the top.
        const double room = kTop - kKnee;
        const double over = (raised - kKnee) / room;
        raised = kKnee + room * over / (1.0 + over);
    }
    return std::clamp(static_cast<int>(std::lround(raised)), 1, kTop);
}

void master(Score& score, double gainDb) {
    const double total = ratioOf(gainDb);
    const double volumeRatio = std::min(total, double(kTop) / loudestVolume(score));
    const double velocityRatio = total / volumeRatio;
    for (Part& part : score.parts) {
        part.mix.volume = scaled(part.mix.volume, volumeRatio);
        for (ControlPoint& point : part.controls)
            if (point.controller == kVolume) point.value = scaled(point.value, volumeRatio);
        for (Note& note : part.notes) note.velocity = raisedVelocity(note.velocity, velocityRatio);
    }
}

}  // namespace mediagen
