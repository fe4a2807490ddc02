#pragma once

#include <cstddef>
#include <optional>
#include <string>

// One way of writing a folder's path for the ANSI functions. It is exact
// when it names that very folder: a letter the code page lacks comes out
// as '?', which names another folder, or none.
struct AnsiSpelling {
    std::string text;
    bool exact = false;
};

// Whether the ANSI functions can use a spelling in paths of at most `room`
// characters.
bool usable(const AnsiSpelling& spelling, std::size_t room);

// The spelling the program uses for a folder: its own (long) one where that
// is usable, else its short (8.3) one where that is, else the long one all
// the same, with which the folder fails as any unusable folder does.
std::string usableSpelling(const AnsiSpelling& longName,
                           const std::optional<AnsiSpelling>& shortName, std::size_t room);
