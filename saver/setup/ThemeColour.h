#pragma once

#include <string>

#include "toolkit/registry/RegistryAccess.h"

// Where Windows XP keeps its visual-style choice (current user, read only).
inline constexpr char ThemeManagerKey[] =
    "\\Software\\Microsoft\\Windows\\CurrentVersion\\ThemeManager";
inline constexpr char CompatibilityLayersKey[] =
    "\\Software\\Microsoft\\Windows NT\\CurrentVersion\\AppCompatFlags\\Layers";

// Visual styles are on for the user and not switched off for the program
// at programPath by its compatibility flags. A theme value stored with a
// type other than text raises RegistryError.
bool themesEnabled(RegistryAccess& registry, const std::string& programPath);

// The active visual-style file's name, lower case ("luna.msstyles"), or
// empty.
std::string themeFileName(RegistryAccess& registry);

enum class DialogColour { ButtonFace, LunaPage };
// Under Luna the dialog matches the style's tab pages; otherwise, and
// always under a high-contrast scheme (whose colours the button face
// follows), it keeps the button face.
DialogColour dialogColour(RegistryAccess& registry, const std::string& programPath,
                          bool highContrast = false);
