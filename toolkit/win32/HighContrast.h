#pragma once

namespace win {

// The user has a high-contrast scheme on: what the toolkit draws itself then
// takes the system's colours, and the focus always shows.
bool highContrastOn();

}  // namespace win
