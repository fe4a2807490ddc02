#include "saver/settings/SettingsStore.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// How a text value is read and written: through the ANSI code page, or in
// every letter as UTF-8, for a folder the user named.
enum class TextForm { Ansi, Utf8 };

struct TextSetting {
    const char* name;
    const char* whenNotText;
    const char* whenEmpty;
    // Set for the one value whose reads are traced: the text read goes to the
    // debug hook, and this text follows when it is blank.
    const char* blankTrace;
    TextForm form = TextForm::Ansi;
};

// The key is released however the load ends, so a failed load leaves no
// handle behind.
class KeyRelease {
public:
    explicit KeyRelease(RegistryAccess& registry) : registry_(registry) {}
    ~KeyRelease() { registry_.closeKey(); }
    KeyRelease(const KeyRelease&) = delete;
    KeyRelease& operator=(const KeyRelease&) = delete;

private:
    RegistryAccess& registry_;
};

// A key that cannot be created leaves none open, so the write that follows
// fails and names the value.
void openForWriting(RegistryAccess& registry) { registry.openKey(ProductKeyPath, true); }

// Nothing when the value cannot be read as a DWORD, for whatever reason.
std::optional<std::int32_t> storedDword(RegistryAccess& registry, const char* name) {
    try {
        if (registry.openKey(ProductKeyPath, false)) return registry.readDword(name);
    } catch (const RegistryError&) {
    }
    return std::nullopt;
}

// Only the three modes there are; anything else is the mode of old, and is
// left in the registry for OK to replace.
ScaleMode loadScaleMode(RegistryAccess& registry) {
    switch (storedDword(registry, SettingName::StretchMode).value_or(0)) {
        case static_cast<std::int32_t>(ScaleMode::FillScreen): return ScaleMode::FillScreen;
        case static_cast<std::int32_t>(ScaleMode::WholePhotograph):
            return ScaleMode::WholePhotograph;
        default: return ScaleMode::ToScreenShape;
    }
}

std::int32_t loadDword(RegistryAccess& registry, const char* name, std::int32_t fallback) {
    if (const auto stored = storedDword(registry, name)) return *stored;
    openForWriting(registry);
    registry.writeDword(name, fallback);
    return fallback;
}

// Any non-zero DWORD is on; the rest of the saver compares flags with 1.
int loadFlag(RegistryAccess& registry, const char* name, std::int32_t fallback) {
    return loadDword(registry, name, fallback) != 0 ? 1 : 0;
}

// A missing key or value is simply blank; nothing means the value is there
// but cannot be read as text.
std::optional<std::string> storedText(RegistryAccess& registry, const char* name, TextForm form) {
    try {
        if (!registry.openKey(ProductKeyPath, false)) return std::string();
        switch (registry.valueType(name)) {
        case RegistryValueType::Missing:
            return std::string();
        case RegistryValueType::String:
        case RegistryValueType::ExpandString:
            return form == TextForm::Utf8 ? registry.readUtf8String(name)
                                          : registry.readString(name);
        default:
            break;
        }
    } catch (const RegistryError&) {
    }
    return std::nullopt;
}

void writeText(RegistryAccess& registry, const char* name, const std::string& text, TextForm form) {
    if (form == TextForm::Utf8)
        registry.writeUtf8String(name, text);
    else
        registry.writeString(name, text);
}

void storeText(RegistryAccess& registry, const TextSetting& setting, const std::string& text) {
    openForWriting(registry);
    writeText(registry, setting.name, text, setting.form);
}

std::string loadText(RegistryAccess& registry, const TextSetting& setting) {
    std::string text;
    if (auto stored = storedText(registry, setting.name, setting.form)) {
        text = std::move(*stored);
        if (setting.blankTrace) debugHook(text);
    } else {
        text = setting.whenNotText;
        storeText(registry, setting, text);
    }
    if (text.empty()) {
        if (setting.blankTrace) debugHook(setting.blankTrace);
        text = setting.whenEmpty;
        storeText(registry, setting, text);
    }
    return text;
}

}  // namespace

void loadSettings(RegistryAccess& registry, Settings& settings) {
    const KeyRelease release(registry);

    settings.RandomImagePosition =
        loadFlag(registry, SettingName::RandomImagePosition, SettingDefault::RandomImagePosition);
    settings.StretchImagesToFit =
        loadFlag(registry, SettingName::StretchImagesToFit, SettingDefault::StretchImagesToFit);
    // Random placement and stretching to the full screen exclude each other.
    if (settings.RandomImagePosition == 1 && settings.StretchImagesToFit == 1)
        settings.StretchImagesToFit = 0;
    settings.StretchMode = loadScaleMode(registry);

    settings.WaitBetweenFrames =
        std::clamp(loadDword(registry, SettingName::WaitBetweenFrames, SettingDefault::WaitBetweenFrames),
                   MinWaitBetweenFrames, MaxWaitBetweenFrames);
    settings.PlayMusic = loadFlag(registry, SettingName::PlayMusic, SettingDefault::PlayMusic);

    settings.MusicDir = withTrailingBackslash(loadText(
        registry, {SettingName::MusicDir, SettingDefault::MusicDirWhenNotText,
                   SettingDefault::MusicDirWhenEmpty, MusicDirBlankTrace, TextForm::Utf8}));

    settings.ShowFlag = loadFlag(registry, SettingName::ShowFlag, SettingDefault::ShowFlag);
    settings.TransEffects = loadText(registry, {SettingName::TransEffects, SettingDefault::TransEffects,
                                                SettingDefault::TransEffects, nullptr});
    settings.ShowPictures = loadText(registry, {SettingName::ShowPictures, SettingDefault::ShowPictures,
                                                SettingDefault::ShowPictures, nullptr});
    settings.AllMonitors = loadFlag(registry, SettingName::AllMonitors, SettingDefault::AllMonitors);
}

void saveSettings(RegistryAccess& registry, const Settings& settings) {
    const KeyRelease release(registry);
    openForWriting(registry);
    registry.writeDword(SettingName::WaitBetweenFrames, settings.WaitBetweenFrames);
    registry.writeDword(SettingName::StretchImagesToFit, settings.StretchImagesToFit);
    registry.writeDword(SettingName::RandomImagePosition, settings.RandomImagePosition);
    registry.writeDword(SettingName::ShowFlag, settings.ShowFlag);
    registry.writeString(SettingName::TransEffects, settings.TransEffects);
    registry.writeDword(SettingName::PlayMusic, settings.PlayMusic);
    registry.writeUtf8String(SettingName::MusicDir, settings.MusicDir);
    registry.writeString(SettingName::ShowPictures, settings.ShowPictures);
    registry.writeDword(SettingName::StretchMode, static_cast<std::int32_t>(settings.StretchMode));
}
