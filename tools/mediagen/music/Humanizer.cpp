#include "tools/mediagen/music/Humanizer.h"

namespace mediagen {

int Humanizer::spread(int amount) {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    if (amount <= 0) return 0;
    return static_cast<int>(state_ % static_cast<std::uint32_t>(2 * amount + 1)) - amount;
}

} // namespace mediagen
