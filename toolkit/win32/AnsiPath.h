#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace win {

// A spelling of an existing file or folder that the ANSI functions can use
// in paths of at most `room` characters: its own where the code page spells
// it exactly and it fits, else its short (8.3) one, which names the same
// file in few letters, plain ASCII where the volume makes such names.
// Nothing when neither will do (or the volume keeps no short names).
std::optional<std::string> usableAnsiPath(const std::wstring& path, std::size_t room);

}  // namespace win
