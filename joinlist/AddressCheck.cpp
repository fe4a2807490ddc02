#include "joinlist/AddressCheck.h"

namespace {

// Counting from 1 as the user reads the text; 0 when the character is absent.
std::size_t positionOf(std::string_view text, char wanted) {
    const std::size_t index = text.find(wanted);
    return index == std::string_view::npos ? 0 : index + 1;
}

}  // namespace

bool isAcceptableAddress(std::string_view text) {
    const std::size_t at = positionOf(text, '@');
    const std::size_t dot = positionOf(text, '.');
    if (at < 2 || dot < 2 || at > dot) return false;
    if (text.find_first_of("<>?&") != std::string_view::npos) return false;
    return text.back() != '.';
}
