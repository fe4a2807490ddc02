#include "joinlist/AddressCheck.h"

bool isAcceptableAddress(std::string_view text) {
    if (text.empty() || text.front() == '@' || text.front() == '.' || text.back() == '.')
        return false;
    if (text.find_first_of("<>?&") != std::string_view::npos) return false;
    // The first "@" has the most text after it: where any "@" has a fitting
    // "." after it, the first one has too.
    const std::size_t at = text.find('@');
    if (at == std::string_view::npos) return false;
    // Not right after the "@"; not last, as the last character is no ".".
    return text.find('.', at + 2) != std::string_view::npos;
}
