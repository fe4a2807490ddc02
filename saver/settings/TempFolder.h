#pragma once

#include <string>

// The system's temporary folder with a final backslash, or "c:\" when
// Windows cannot say; asked afresh on every call. Where its name has letters
// the ANSI code page lacks, its short (8.3) name, which has none of them.
std::string temporaryFolder();
