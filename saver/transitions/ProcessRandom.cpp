#include "saver/transitions/ProcessRandom.h"

namespace {

// MT19937's parameters.
constexpr std::size_t kShift = 397;
constexpr std::uint32_t kMatrix = 0x9908B0DFu;
constexpr std::uint32_t kUpperBit = 0x80000000u;
constexpr std::uint32_t kLowerBits = 0x7FFFFFFFu;
constexpr std::uint32_t kSeedFactor = 1812433253u;

std::uint32_t mixed(std::uint32_t upper, std::uint32_t lower, std::uint32_t shifted) {
    const std::uint32_t y = (upper & kUpperBit) | (lower & kLowerBits);
    return shifted ^ (y >> 1) ^ ((y & 1u) != 0 ? kMatrix : 0u);
}

}  // namespace

void ProcessRandom::seed(std::uint32_t value) {
    state_[0] = value;
    for (std::size_t i = 1; i < kStateSize; ++i) {
        const std::uint32_t previous = state_[i - 1];
        state_[i] = kSeedFactor * (previous ^ (previous >> 30)) + static_cast<std::uint32_t>(i);
    }
    index_ = kStateSize;
}

void ProcessRandom::twist() {
    std::size_t i = 0;
    for (; i < kStateSize - kShift; ++i)
        state_[i] = mixed(state_[i], state_[i + 1], state_[i + kShift]);
    for (; i < kStateSize - 1; ++i)
        state_[i] = mixed(state_[i], state_[i + 1], state_[i + kShift - kStateSize]);
    state_[kStateSize - 1] = mixed(state_[kStateSize - 1], state_[0], state_[kShift - 1]);
    index_ = 0;
}

std::uint32_t ProcessRandom::next() {
    if (index_ >= kStateSize) twist();
    std::uint32_t z = state_[index_++];
    z ^= z >> 11;
    z ^= (z << 7) & 0x9D2C5680u;
    z ^= (z << 15) & 0xEFC60000u;
    return z ^ (z >> 18);
}

int ProcessRandom::draw(int n) {
    if (n <= 0) return 0;
    // The high word of a 32 x 32-bit product is uniform in [0, n) once the
    // few low words that would favour some results are drawn again.
    const auto range = static_cast<std::uint32_t>(n);
    std::uint64_t product = std::uint64_t{next()} * range;
    auto low = static_cast<std::uint32_t>(product);
    if (low < range) {
        const std::uint32_t threshold = (0u - range) % range;
        while (low < threshold) {
            product = std::uint64_t{next()} * range;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(product >> 32);
}
