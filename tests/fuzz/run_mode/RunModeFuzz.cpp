// The command line: the run mode chosen from the first argument and the
// window handle read from the second. Input: the first argument up to the
// first NUL, the second argument after it.
//
// Checked against plain restatements of the rules: the mode from the first
// one or two characters, and the integer as optional blanks, an optional
// sign, decimal digits and optional blanks, within 32 bits.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "saver/app/RunMode.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

RunMode expectedMode(std::string_view upper) {
    for (const auto& [letter, mode] :
         {std::pair{'A', RunMode::PasswordChange}, std::pair{'P', RunMode::Preview},
          std::pair{'C', RunMode::Setup}}) {
        const bool switched =
            upper.size() >= 2 && (upper[0] == '/' || upper[0] == '-') && upper[1] == letter;
        if (switched || (!upper.empty() && upper[0] == letter)) return mode;
    }
    return upper.empty() ? RunMode::Setup : RunMode::Saver;
}

std::optional<std::int32_t> expectedInteger(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > (std::int64_t{1} << 31)) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string first = input.substr(0, split);
    const std::string second = split == std::string::npos ? std::string() : input.substr(split + 1);

    const std::string upper = upperCaseParameter(first);
    require(upper.size() == first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        const char c = first[i];
        require(upper[i] == ((c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c));
    }
    require(runModeFor(upper) == expectedMode(upper));

    const std::string handle = upperCaseParameter(second);
    const std::optional<std::int32_t> expected = expectedInteger(handle);
    std::optional<std::int32_t> parsed;
    try {
        parsed = parseInteger(handle);
    } catch (const InvalidIntegerError& error) {
        // Compared as C strings: a command line never holds a NUL, the fuzzer's input may.
        const std::string message = "'" + handle + "' is not a valid integer value";
        require(std::strcmp(error.what(), message.c_str()) == 0);
    }
    require(parsed == expected);
    return 0;
}
