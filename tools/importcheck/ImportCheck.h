#pragma once

#include <string>
#include <vector>

#include "tools/importcheck/AllowedImports.h"
#include "tools/importcheck/PeImage.h"

// The newest Windows a shipped program may ask the loader for: XP is 5.1.
inline constexpr pe::Version kNewestWindows{5, 1};

// What would keep the program from loading on the Windows the allowed imports
// describe: every import not among them (a DLL it does not know once, however
// many functions come from it), and header versions above the newest allowed.
// Empty when the program is clean.
std::vector<std::string> loaderProblems(const pe::Image& image, const AllowedImports& allowed,
                                        pe::Version newest = kNewestWindows);
