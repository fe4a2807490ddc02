#pragma once

#include <array>
#include <string>

inline constexpr int kAboutTextCount = 3;

// The three texts of the About page, unscrambled from the form in which the
// program file holds them.
std::array<std::string, kAboutTextCount> unscrambleAboutTexts();
