#pragma once

#include <string>

// The system's temporary folder with a final backslash, or "c:\" when
// Windows cannot say; asked afresh on every call. Its short (8.3) name where
// its own has letters the ANSI code page lacks, or is too long for the
// program's paths in it (a file name in it must stay within 255 characters).
std::string temporaryFolder();
// The same folder as UTF-8, for the functions that take paths in every
// letter (the music's).
std::string temporaryFolderUtf8();
