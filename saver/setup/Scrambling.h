#pragma once

#include <array>
#include <cstddef>
#include <string>

// A simple reversible scrambling of texts, so that the program file holds no
// readable copy of them: each byte is XORed with a key byte that depends on
// its position and has its high bit set, which turns plain ASCII into bytes
// no text viewer shows as letters.
constexpr unsigned char scrambleKey(std::size_t position) {
    return static_cast<unsigned char>(0x80 | ((position * 37 + 11) & 0x7F));
}

template <std::size_t Size>
using ScrambledText = std::array<unsigned char, Size>;

// Scrambles a string literal while compiling (its NUL left out).
template <std::size_t N>
consteval ScrambledText<N - 1> scramble(const char (&plain)[N]) {
    ScrambledText<N - 1> out{};
    for (std::size_t i = 0; i + 1 < N; ++i)
        out[i] = static_cast<unsigned char>(static_cast<unsigned char>(plain[i]) ^ scrambleKey(i));
    return out;
}

template <std::size_t Size>
std::string unscramble(const ScrambledText<Size>& scrambled) {
    std::string plain(Size, '\0');
    for (std::size_t i = 0; i < Size; ++i)
        plain[i] = static_cast<char>(scrambled[i] ^ scrambleKey(i));
    return plain;
}
