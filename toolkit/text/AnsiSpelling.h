#pragma once

#include <cstddef>
#include <optional>
#include <string>

// Which spelling of a path the ANSI functions of Windows get. A path has its
// own (long) spelling and often a short (8.3) one; in the ANSI code page
// either may be inexact (a letter the code page lacks comes out as '?',
// which names another file, or none), and the functions take paths of some
// length only.

// The long spelling where it is exact and at most `room` characters long,
// else the short one where that is; nothing when neither is (nothing stands
// for a spelling that is not exact).
std::optional<std::string> usableSpelling(const std::optional<std::string>& longName,
                                          const std::optional<std::string>& shortName,
                                          std::size_t room);
