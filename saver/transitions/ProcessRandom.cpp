#include "saver/transitions/ProcessRandom.h"

int ProcessRandom::draw(int n) {
    if (n <= 0) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}
