#pragma once

#include <functional>
#include <set>
#include <string>

// How a scaled photograph meets the screen's shape.
enum class ScaleMode : int {
    ToScreenShape = 0,    // pulled to the screen's shape, pixels repeated (the default)
    FillScreen = 1,       // in proportion, covering the screen, the overhang cut
    WholePhotograph = 2,  // in proportion, all of it, black bars beside or above
};

// The user settings, one process-wide record filled at start-up: the eight
// of the setup dialog, StretchMode, which it added later, and AllMonitors,
// which only the registry sets.
// Booleans are kept as 0 or 1 because the rest of the saver tests them
// against 1, as the registry stores them.
struct Settings {
    int RandomImagePosition = 0;
    int StretchImagesToFit = 0;
    int WaitBetweenFrames = 0;
    int PlayMusic = 0;
    // UTF-8, in every letter the user's folder has (toolkit/text/Utf8.h).
    std::string MusicDir;
    int ShowFlag = 0;
    std::string TransEffects;
    std::string ShowPictures;
    // Read only while StretchImagesToFit is on and RandomImagePosition off.
    ScaleMode StretchMode = ScaleMode::ToScreenShape;
    // 1: a slideshow on every monitor; 0: on the primary one, the others black.
    int AllMonitors = 0;
    // The value names an administrator's policy fixes: the record holds the
    // policy's value, the dialog shows it disabled, and OK leaves the user's
    // own stored value alone.
    std::set<std::string, std::less<>> fixedByPolicy;

    bool fixed(const char* name) const { return fixedByPolicy.count(name) != 0; }
};
