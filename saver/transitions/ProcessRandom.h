#pragma once

#include <cstdint>
#include <random>

#include "saver/transitions/RandomSource.h"

// The saver's one generator: reseeded from the clock when a saver window
// first activates, or with a fixed seed where a run must repeat.
class ProcessRandom : public RandomSource {
public:
    explicit ProcessRandom(std::uint32_t seed = std::mt19937::default_seed) : engine_(seed) {}

    void seed(std::uint32_t value) { engine_.seed(value); }
    int draw(int n) override;

private:
    std::mt19937 engine_;
};
