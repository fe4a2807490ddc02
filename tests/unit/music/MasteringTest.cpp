#include <gtest/gtest.h>

#include <cmath>

#include "tools/mediagen/music/Mastering.h"

namespace {

using namespace mediagen;

Score twoParts() {
    Score score;
    Part& lead = score.addPart("Lead", 0, 0);
    lead.notes = {{0, 384, 60, 50}, {384, 384, 62, 80}};
    Part& pad = score.addPart("Pad", 1, 0, {.volume = 72});
    pad.notes = {{0, 768, 55, 40}};
    pad.controls = {{384, kVolume, 60}, {384, kExpression, 90}};
    return score;
}

TEST(Mastering, ChannelVolumesTakeTheGainFirstAllByOneRatio) {
    Score score = twoParts();
    master(score, 3.0);  // 10^(3/40) = 1.189: within the volumes' room
    EXPECT_EQ(score.parts[0].mix.volume, 119);
    EXPECT_EQ(score.parts[1].mix.volume, 86);
    EXPECT_EQ(score.parts[1].controls[0].value, 71);
    EXPECT_EQ(score.parts[1].controls[1].value, 90) << "expression is the arrangement's own";
    EXPECT_EQ(score.parts[0].notes[1].velocity, 80);
}

TEST(Mastering, VelocitiesCarryWhatTheLoudestVolumeCannot) {
    Score score = twoParts();
    master(score, 8.0);  // 1.585 in all: 1.27 by the volumes (100 to 127), 1.248 by the velocities
    EXPECT_EQ(score.parts[0].mix.volume, 127);
    EXPECT_EQ(score.parts[1].mix.volume, 91);
    EXPECT_EQ(score.parts[0].notes[0].velocity, 62);
    EXPECT_EQ(score.parts[0].notes[1].velocity, 100);
    EXPECT_EQ(score.parts[1].notes[0].velocity, 50);
}

TEST(Mastering, LoudVelocitiesBendUnderTheTopAndKeepTheirOrder) {
    for (double ratio : {1.0, 1.3, 2.0, 4.0}) {
        int previous = 0;
        for (int velocity = 1; velocity <= 127; ++velocity) {
            const int raised = raisedVelocity(velocity, ratio);
            EXPECT_LE(raised, 127) << velocity << " x" << ratio;
            EXPECT_GE(raised, previous) << velocity << " x" << ratio;
            if (velocity * ratio <= 100) {
                EXPECT_EQ(raised, std::lround(velocity * ratio)) << velocity << " x" << ratio;
            }
            previous = raised;
        }
    }
    // Accents over a loud line stay apart instead of meeting at 127.
    EXPECT_LT(raisedVelocity(90, 1.5), raisedVelocity(100, 1.5));
    EXPECT_LT(raisedVelocity(100, 1.5), 127);
}

}  // namespace
