#pragma once

#include <cstdint>

namespace mediagen {

// Small deviations that keep repeated figures from sounding mechanical. A
// fixed seed and our own generator (xorshift32) make every build of the songs
// byte-identical on every platform, which the standard distributions do not
// promise.
class Humanizer {
public:
    explicit Humanizer(std::uint32_t seed) : state_(seed == 0 ? 1 : seed) {}

    // A whole number from -amount to amount inclusive.
    int spread(int amount);

private:
    std::uint32_t state_;
};

} // namespace mediagen
