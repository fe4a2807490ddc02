#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

// The fuzzer's bytes read front to back; past the end every read gives zero
// or nothing, so any input is a complete one.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool empty() const { return at_ >= size_; }
    unsigned byte() { return empty() ? 0 : data_[at_++]; }
    std::string bytes(std::size_t count) {
        count = std::min(count, size_ - std::min(at_, size_));
        std::string out(reinterpret_cast<const char*>(data_ + at_), count);
        at_ += count;
        return out;
    }
    // A length byte (255: two more bytes, little-endian), then that many bytes.
    std::string text() {
        std::size_t length = byte();
        if (length == 255) length = byte() | (byte() << 8);
        return bytes(length);
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// A broken invariant stops the fuzzer with the input that broke it.
inline void require(bool condition) {
    if (!condition) __builtin_trap();
}
