#pragma once

#include <string>

// The user settings, one process-wide record filled at start-up: the eight
// of the setup dialog, and AllMonitors, which only the registry sets.
// Booleans are kept as 0 or 1 because the rest of the saver tests them
// against 1, as the registry stores them.
struct Settings {
    int RandomImagePosition = 0;
    int StretchImagesToFit = 0;
    int WaitBetweenFrames = 0;
    int PlayMusic = 0;
    std::string MusicDir;
    int ShowFlag = 0;
    std::string TransEffects;
    std::string ShowPictures;
    // 1: a slideshow on every monitor; 0: on the primary one, the others black.
    int AllMonitors = 0;
};
