/*
 * Picks the first of two spellings of a path that is present, not empty and within the given
 * length, trying the long one before the short one.
 */
#include "toolkit/text/AnsiSpelling.h"

namespace {

bool fits(const std::optional<std::string>& spelling, std::size_t room) {
    return spelling && !spelling->empty() && spelling->size() <= room;
}

}  // namespace

std::optional<std::string> usableSpelling(const std::optional<std::string>& longName,
                                          const std::optional<std::string>& shortName,
                                          std::size_t room) {
    if (fits(longName, room)) return longName;
    if (fits(shortName, room)) return shortName;
    return std::nullopt;
}
