#pragma once

#include <string>

// The system's temporary folder with a final backslash, or "c:\" when
// Windows cannot say; asked afresh on every call.
std::string temporaryFolder();
