#include "saver/app/RunMode.h"

#include <charconv>

namespace {

bool selects(std::string_view parameter, char letter) {
    if (parameter.size() >= 2 && (parameter[0] == '/' || parameter[0] == '-') &&
        parameter[1] == letter)
        return true;
    return !parameter.empty() && parameter[0] == letter;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string upperCaseParameter(std::string_view argument) {
    std::string upper(argument);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

RunMode runModeFor(std::string_view firstParameter) {
    if (selects(firstParameter, 'A')) return RunMode::PasswordChange;
    if (selects(firstParameter, 'P')) return RunMode::Preview;
    if (firstParameter.empty() || selects(firstParameter, 'C')) return RunMode::Setup;
    return RunMode::Saver;
}

bool drawsScreenPixels(RunMode mode) { return mode == RunMode::Saver || mode == RunMode::Preview; }

std::int32_t parseInteger(const std::string& text) {
    std::string_view digits(text);
    while (!digits.empty() && isBlank(digits.front())) digits.remove_prefix(1);
    while (!digits.empty() && isBlank(digits.back())) digits.remove_suffix(1);
    // from_chars takes a minus but not a plus.
    if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-') digits.remove_prefix(1);

    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        throw InvalidIntegerError("'" + text + "' is not a valid integer value");
    return value;
}
