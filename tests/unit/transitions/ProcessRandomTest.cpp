// The saver's generator against the engine and distribution of libstdc++
// that it stands for: the same draws, seed for seed, whatever the ranges and
// however many draws go by.
#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <random>

#include "saver/transitions/ProcessRandom.h"

namespace {

int standardDraw(std::mt19937& engine, int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(engine);
}

TEST(ProcessRandom, DrawsWhatTheStandardEngineAndDistributionDraw) {
    // Small ranges, the effects' own, the screen sizes of the order tables,
    // and ranges so large that a draw is often drawn again.
    const int ranges[] = {1, 2, 3, 5, 20, 62, 81, 3840, 4320, 7680, 1 << 30, INT_MAX - 1, INT_MAX};
    for (const std::uint32_t seed : {0u, 1u, 99u, 5489u, 0x9E3779B9u, 0xFFFFFFFFu}) {
        ProcessRandom ours(seed);
        std::mt19937 standard(seed);
        // Past several refills of the engine's state of 624 numbers.
        for (int i = 0; i < 5000; ++i) {
            const int n = ranges[static_cast<std::size_t>(i * 7) % std::size(ranges)];
            ASSERT_EQ(ours.draw(n), standardDraw(standard, n)) << "seed " << seed << ", draw " << i;
        }
    }
}

TEST(ProcessRandom, EmptyRangesDrawNothingAndTheDefaultSeedIsTheStandardOne) {
    ProcessRandom ours;
    std::mt19937 standard;
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(ours.draw(0), 0);
        EXPECT_EQ(ours.draw(-7), 0);
        ASSERT_EQ(ours.draw(1000), standardDraw(standard, 1000)) << i;
    }
    ours.seed(42);
    standard.seed(42);
    EXPECT_EQ(ours.draw(1 << 20), standardDraw(standard, 1 << 20));
}

}  // namespace
