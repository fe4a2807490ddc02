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

// The keys are released however the load ends, so a failed load leaves no
// handle behind.
class KeyRelease {
public:
    explicit KeyRelease(RegistryAccess* registry) : registry_(registry) {}
    ~KeyRelease() {
        if (registry_) registry_->closeKey();
    }
    KeyRelease(const KeyRelease&) = delete;
    KeyRelease& operator=(const KeyRelease&) = delete;

private:
    RegistryAccess* registry_;
};

// A key that cannot be created leaves none open, so the write that follows
// fails and names the value.
void openForWriting(RegistryAccess& registry) { registry.openKey(ProductKeyPath, true); }

// Nothing when the value cannot be read as a DWORD, for whatever reason.
std::optional<std::int32_t> storedDword(RegistryAccess& registry, const char* path,
                                        const char* name) {
    try {
        if (registry.openKey(path, false)) return registry.readDword(name);
    } catch (const RegistryError&) {
    }
    return std::nullopt;
}

// Only the three modes there are; anything else is the mode of old.
ScaleMode scaleModeOf(std::int32_t stored) {
    switch (stored) {
        case static_cast<std::int32_t>(ScaleMode::FillScreen): return ScaleMode::FillScreen;
        case static_cast<std::int32_t>(ScaleMode::WholePhotograph):
            return ScaleMode::WholePhotograph;
        default: return ScaleMode::ToScreenShape;
    }
}

// A missing key or value is simply blank; nothing means the value is there
// but cannot be read as text.
std::optional<std::string> storedText(RegistryAccess& registry, const char* path, const char* name,
                                      TextForm form) {
    try {
        if (!registry.openKey(path, false)) return std::string();
        switch (registry.valueType(name)) {
            case RegistryValueType::Missing: return std::string();
            case RegistryValueType::String:
            case RegistryValueType::ExpandString:
                return form == TextForm::Utf8 ? registry.readUtf8String(name)
                                              : registry.readString(name);
            default: break;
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

bool holds(RegistryAccess& policy, const char* name) {
    try {
        return policy.openKey(PolicyKeyPath, false) &&
               policy.valueType(name) != RegistryValueType::Missing;
    } catch (const RegistryError&) {
        return false;
    }
}

// Reads each setting from the first policy that holds it, else from the
// user's own key, by the same rules; only the user's own key gets defaults.
class Loader {
public:
    Loader(RegistryAccess& own, const PolicySources& policies, Settings& settings)
        : own_(own), policies_(policies), settings_(settings) {}

    std::int32_t dword(const char* name, std::int32_t fallback) {
        if (RegistryAccess* policy = policyFor(name))
            return storedDword(*policy, PolicyKeyPath, name).value_or(fallback);
        if (const auto stored = storedDword(own_, ProductKeyPath, name)) return *stored;
        openForWriting(own_);
        own_.writeDword(name, fallback);
        return fallback;
    }

    // Any non-zero DWORD is on; the rest of the saver compares flags with 1.
    int flag(const char* name, std::int32_t fallback) { return dword(name, fallback) != 0 ? 1 : 0; }

    // Never written: whatever else the user's key holds is left for OK to replace.
    ScaleMode scaleMode() {
        const char* name = SettingName::StretchMode;
        RegistryAccess* policy = policyFor(name);
        return scaleModeOf(
            storedDword(policy ? *policy : own_, policy ? PolicyKeyPath : ProductKeyPath, name)
                .value_or(0));
    }

    std::string text(const TextSetting& setting) {
        RegistryAccess* policy = policyFor(setting.name);
        RegistryAccess& source = policy ? *policy : own_;
        std::string text;
        if (auto stored = storedText(source, policy ? PolicyKeyPath : ProductKeyPath, setting.name,
                                     setting.form)) {
            text = std::move(*stored);
            if (setting.blankTrace) debugHook(text);
        } else {
            text = setting.whenNotText;
            if (!policy) storeText(setting, text);
        }
        if (text.empty()) {
            if (setting.blankTrace) debugHook(setting.blankTrace);
            text = setting.whenEmpty;
            if (!policy) storeText(setting, text);
        }
        return text;
    }

private:
    // The strongest policy holding the value, which marks the setting fixed.
    RegistryAccess* policyFor(const char* name) {
        for (RegistryAccess* policy : {policies_.machine, policies_.user}) {
            if (policy && holds(*policy, name)) {
                settings_.fixedByPolicy.insert(name);
                return policy;
            }
        }
        return nullptr;
    }

    void storeText(const TextSetting& setting, const std::string& text) {
        openForWriting(own_);
        writeText(own_, setting.name, text, setting.form);
    }

    RegistryAccess& own_;
    const PolicySources& policies_;
    Settings& settings_;
};

}  // namespace

void loadSettings(RegistryAccess& registry, Settings& settings, const PolicySources& policies) {
    const KeyRelease release(&registry);
    const KeyRelease releaseMachine(policies.machine);
    const KeyRelease releaseUser(policies.user);
    settings.fixedByPolicy.clear();
    Loader load(registry, policies, settings);

    settings.RandomImagePosition =
        load.flag(SettingName::RandomImagePosition, SettingDefault::RandomImagePosition);
    settings.StretchImagesToFit =
        load.flag(SettingName::StretchImagesToFit, SettingDefault::StretchImagesToFit);
    // Random placement and stretching to the full screen exclude each other.
    if (settings.RandomImagePosition == 1 && settings.StretchImagesToFit == 1)
        settings.StretchImagesToFit = 0;
    settings.StretchMode = load.scaleMode();

    settings.WaitBetweenFrames =
        std::clamp(load.dword(SettingName::WaitBetweenFrames, SettingDefault::WaitBetweenFrames),
                   MinWaitBetweenFrames, MaxWaitBetweenFrames);
    settings.PlayMusic = load.flag(SettingName::PlayMusic, SettingDefault::PlayMusic);

    settings.MusicDir = withTrailingBackslash(
        load.text({SettingName::MusicDir, SettingDefault::MusicDirWhenNotText,
                   SettingDefault::MusicDirWhenEmpty, MusicDirBlankTrace, TextForm::Utf8}));

    settings.ShowFlag = load.flag(SettingName::ShowFlag, SettingDefault::ShowFlag);
    settings.TransEffects = load.text({SettingName::TransEffects, SettingDefault::TransEffects,
                                       SettingDefault::TransEffects, nullptr});
    settings.ShowPictures = load.text({SettingName::ShowPictures, SettingDefault::ShowPictures,
                                       SettingDefault::ShowPictures, nullptr});
    settings.AllMonitors = load.flag(SettingName::AllMonitors, SettingDefault::AllMonitors);
}

void saveSettings(RegistryAccess& registry, const Settings& settings) {
    const KeyRelease release(&registry);
    openForWriting(registry);
    // The user's own choice of a fixed setting stays for when the policy goes.
    const auto dword = [&](const char* name, std::int32_t value) {
        if (!settings.fixed(name)) registry.writeDword(name, value);
    };
    const auto text = [&](const char* name, const std::string& value, TextForm form) {
        if (!settings.fixed(name)) writeText(registry, name, value, form);
    };
    dword(SettingName::WaitBetweenFrames, settings.WaitBetweenFrames);
    dword(SettingName::StretchImagesToFit, settings.StretchImagesToFit);
    dword(SettingName::RandomImagePosition, settings.RandomImagePosition);
    dword(SettingName::ShowFlag, settings.ShowFlag);
    text(SettingName::TransEffects, settings.TransEffects, TextForm::Ansi);
    dword(SettingName::PlayMusic, settings.PlayMusic);
    text(SettingName::MusicDir, settings.MusicDir, TextForm::Utf8);
    text(SettingName::ShowPictures, settings.ShowPictures, TextForm::Ansi);
    dword(SettingName::StretchMode, static_cast<std::int32_t>(settings.StretchMode));
}
