#pragma once

#include <array>
#include <cstdint>

#include "saver/transitions/RandomSource.h"

// The saver's one generator: reseeded from the clock when a saver window
// first activates, or with a fixed seed where a run must repeat.
//
// It is the 32-bit Mersenne Twister (std::mt19937), brought into range by
// Lemire's multiply and shift, as libstdc++'s std::uniform_int_distribution
// does for such a generator: the very same draws as libstdc++'s, seed for
// seed (the standard leaves the distribution's algorithm to each library).
// Written out here because the block dissolves draw hundreds of times a
// tick, and going through the two library templates cost them a third of
// their tick.
class ProcessRandom : public RandomSource {
public:
    static constexpr std::uint32_t kDefaultSeed = 5489u;

    explicit ProcessRandom(std::uint32_t seed = kDefaultSeed) { this->seed(seed); }

    void seed(std::uint32_t value);
    int draw(int n) override;

private:
    static constexpr std::size_t kStateSize = 624;

    std::uint32_t next();
    void twist();

    std::array<std::uint32_t, kStateSize> state_{};
    std::size_t index_ = kStateSize;
};
