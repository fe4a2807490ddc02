#pragma once

#include <vector>

#include "saver/transitions/RandomSource.h"

// Fills order[0..count) with a random permutation of 0..count-1: each value in
// turn goes into a slot drawn again and again until a free one comes up. Free
// slots hold -1, so the table needs no second array; it grows to whatever
// count the screen needs and keeps its capacity for the next transition.
inline void buildRandomOrder(std::vector<int>& order, int count, RandomSource& random) {
    order.assign(static_cast<std::size_t>(count), -1);
    for (int value = 0; value < count; ++value) {
        int slot = random.draw(count);
        while (order[static_cast<std::size_t>(slot)] >= 0) slot = random.draw(count);
        order[static_cast<std::size_t>(slot)] = value;
    }
}
