#pragma once

#include <cstdint>

#include "saver/settings/Backslash.h"
#include "saver/settings/DebugHook.h"
#include "saver/settings/Settings.h"
#include "toolkit/registry/RegistryAccess.h"

// Where the settings live: HKEY_CURRENT_USER, path absolute from the root.
inline constexpr char ProductKeyPath[] = "\\Software\\Quorvane\\Ostrelle - QV";
// Where an administrator fixes settings, in HKEY_LOCAL_MACHINE (the
// machine's policy) and in HKEY_CURRENT_USER (the user's policy).
inline constexpr char PolicyKeyPath[] = "\\Software\\Policies\\Quorvane\\Ostrelle - QV";

// The policy keys the loader reads, strongest first; either may be absent.
// They are only ever read: a user cannot write them, and a policy's value of
// the wrong type reads as the user's own would, without a default written.
struct PolicySources {
    RegistryAccess* machine = nullptr;
    RegistryAccess* user = nullptr;
};

// The registry value names; each is also the name of its record field.
namespace SettingName {
inline constexpr char RandomImagePosition[] = "RandomImagePosition";
inline constexpr char StretchImagesToFit[] = "StretchImagesToFit";
inline constexpr char WaitBetweenFrames[] = "WaitBetweenFrames";
inline constexpr char PlayMusic[] = "PlayMusic";
inline constexpr char MusicDir[] = "MusicDir";
inline constexpr char ShowFlag[] = "ShowFlag";
inline constexpr char TransEffects[] = "TransEffects";
inline constexpr char ShowPictures[] = "ShowPictures";
inline constexpr char AllMonitors[] = "AllMonitors";
inline constexpr char StretchMode[] = "StretchMode";
}  // namespace SettingName

// What the loader writes back when a stored value is missing or unusable.
namespace SettingDefault {
inline constexpr std::int32_t RandomImagePosition = 0;
inline constexpr std::int32_t StretchImagesToFit = 1;
inline constexpr std::int32_t WaitBetweenFrames = 5;
inline constexpr std::int32_t PlayMusic = 1;
// A missing or empty folder gets the music folder the installer suggests;
// a value of the wrong type gets the root of the system drive.
inline constexpr char MusicDirWhenEmpty[] = "c:\\qvmusic";
inline constexpr char MusicDirWhenNotText[] = "c:\\";
inline constexpr std::int32_t ShowFlag = 1;
inline constexpr char TransEffects[] = "111111111111111111111111111111";
inline constexpr char ShowPictures[] = "11111111111111111111";
inline constexpr std::int32_t AllMonitors = 1;
}  // namespace SettingDefault

inline constexpr std::int32_t MinWaitBetweenFrames = 0;
inline constexpr std::int32_t MaxWaitBetweenFrames = 60;

// Trace text when the stored music folder turns out blank.
inline constexpr char MusicDirBlankTrace[] = "MusicDir = blank??";

// Fills every field of settings from the product key, writing a default back
// for each value that is missing or unusable, except StretchMode: whatever
// else is stored there reads as ToScreenShape and stays as it is, so a key
// written before the setting existed keeps its values. Corrections
// (exclusive placement, pause range, final backslash) change the record
// only. MusicDir is read and written in every letter, as UTF-8; the other
// texts through the ANSI code page. A default that cannot be written raises
// RegistryError; it is not caught here.
// A value present in a policy key (the machine's above the user's) takes the
// place of the user's own, which is then neither read nor written; such
// settings are listed in fixedByPolicy.
void loadSettings(RegistryAccess& registry, Settings& settings, const PolicySources& policies = {});

// Writes the values of the setup dialog to the product key, creating it when
// missing, in the order the setup dialog saves them: WaitBetweenFrames,
// StretchImagesToFit, RandomImagePosition, ShowFlag, TransEffects,
// PlayMusic, MusicDir, ShowPictures, then StretchMode, which came later;
// AllMonitors, which the dialog does not show, stays as stored, and so do
// the user's own values of the settings a policy fixes. A failed
// write raises RegistryError; the values written before it stay written.
void saveSettings(RegistryAccess& registry, const Settings& settings);
