#include "saver/setup/AboutTexts.h"

#include "saver/setup/Scrambling.h"

namespace {

// Only the scrambled forms reach the program file.
constexpr auto kProductText = scramble(
    "Ostrelle - QV Screensaver, version 1.0\r\n"
    "Copyright \xA9 Quorvane. All rights reserved.\r\n"
    "Twenty photographs by several photographers (credited in ReadMe.txt), thirty ways to "
    "pass from one to the next, a waving flag and music.");

constexpr auto kUsageText = scramble(
    "While the screensaver runs, a key, a mouse click or a clear move of the mouse brings "
    "your desktop back; the right arrow key skips to the next song instead. On Windows 95, "
    "98 and Me your screen saver password is asked first, when you have set one.");

constexpr auto kChoicesText = scramble(
    "Choose what the screensaver shows on the other pages, press Test to try your choices "
    "and Ok to keep them. Your own MIDI songs play from the folder chosen on the Music "
    "page; when it holds none, the four songs built into the screensaver play.");

}  // namespace

std::array<std::string, kAboutTextCount> unscrambleAboutTexts() {
    return {unscramble(kProductText), unscramble(kUsageText), unscramble(kChoicesText)};
}
