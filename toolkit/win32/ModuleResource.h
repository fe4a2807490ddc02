#pragma once

#include <optional>
#include <span>
#include <string>

namespace win {

// The bytes of a resource of the program's own module (they live as long
// as the program), or nothing when it has no such resource.
std::optional<std::span<const unsigned char>> moduleResource(const std::string& name,
                                                             const std::string& type);

}  // namespace win
