#pragma once

#include "tools/mediagen/music/Score.h"

namespace mediagen {

// Raises (or lowers) a finished score by gainDb for every part alike, so the
// balance the arrangement set stays: the channel volumes take the gain first,
// as far as the loudest of them can go, and the velocities the rest. Where a
// velocity would pass the top of the range it is eased into it instead of cut
// off, so a loud part's accents still differ. General MIDI synthesisers play
// channel volume and velocity each on a 40 log10(value / 127) decibel curve,
// so the gain is one ratio on either.
void master(Score& score, double gainDb);

// A velocity times ratio, eased toward 127 above a knee.
int raisedVelocity(int velocity, double ratio);

}  // namespace mediagen
