#include "saver/setup/ThemeColour.h"

#include <algorithm>

namespace {

constexpr char kThemeActive[] = "ThemeActive";
constexpr char kDllName[] = "DllName";
constexpr char kThemesDisabled[] = "DISABLETHEMES";
constexpr char kLunaStyle[] = "luna.msstyles";

// The key is closed however the reading ends.
class OpenKey {
public:
    OpenKey(RegistryAccess& registry, const char* path)
        : registry_(registry), open_(registry.openKey(path, false)) {}
    ~OpenKey() { registry_.closeKey(); }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;

    bool isOpen() const { return open_; }

    // A value that does not exist reads as empty text.
    std::string text(const std::string& name) {
        switch (registry_.valueType(name)) {
            case RegistryValueType::Missing: return "";
            case RegistryValueType::String:
            case RegistryValueType::ExpandString: return registry_.readString(name);
            default: throw RegistryError("Invalid data type for '" + name + "'");
        }
    }

private:
    RegistryAccess& registry_;
    bool open_;
};

std::string fileNamePart(const std::string& path) {
    const auto separator = path.find_last_of("\\:");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c);
    });
    return text;
}

}  // namespace

bool themesEnabled(RegistryAccess& registry, const std::string& programPath) {
    bool active = false;
    {
        OpenKey themes(registry, ThemeManagerKey);
        if (themes.isOpen()) active = themes.text(kThemeActive) == "1";
    }
    bool switchedOff = false;
    {
        OpenKey layers(registry, CompatibilityLayersKey);
        if (layers.isOpen())
            switchedOff = layers.text(programPath).find(kThemesDisabled) != std::string::npos;
    }
    return active && !switchedOff;
}

std::string themeFileName(RegistryAccess& registry) {
    OpenKey themes(registry, ThemeManagerKey);
    if (!themes.isOpen()) return "";
    return lowerCase(fileNamePart(themes.text(kDllName)));
}

DialogColour dialogColour(RegistryAccess& registry, const std::string& programPath,
                          bool highContrast) {
    if (highContrast) return DialogColour::ButtonFace;
    if (themesEnabled(registry, programPath) && themeFileName(registry) == kLunaStyle)
        return DialogColour::LunaPage;
    return DialogColour::ButtonFace;
}
