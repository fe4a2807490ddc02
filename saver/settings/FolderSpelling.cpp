#include "saver/settings/FolderSpelling.h"

bool usable(const AnsiSpelling& spelling, std::size_t room) {
    return spelling.exact && !spelling.text.empty() && spelling.text.size() <= room;
}

std::string usableSpelling(const AnsiSpelling& longName,
                           const std::optional<AnsiSpelling>& shortName, std::size_t room) {
    if (usable(longName, room)) return longName.text;
    if (shortName && usable(*shortName, room)) return shortName->text;
    return longName.text;
}
