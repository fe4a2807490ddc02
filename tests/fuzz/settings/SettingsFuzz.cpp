// The settings loader over any registry contents: values of every type and
// length, embedded NULs, a key that cannot be created, writes that fail.
//
// Input: one byte of switches (bit 0: the product key exists, bit 1: it
// cannot be created, bit 2: writes fail), then values, each as
//   name (byte: one of the ten settings, or another name), type (byte),
//   length (byte; 255 is followed by two more bytes, little-endian), bytes.
//
// Checked: only the registry error of a refused write escapes; the record
// always satisfies what the rest of the saver relies on; StretchMode is
// never written; and a second load reads back the same record without
// writing anything.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "saver/settings/SettingsStore.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/unit/settings/MemoryRegistry.h"

namespace {

const char* const kNames[] = {
    SettingName::RandomImagePosition,
    SettingName::StretchImagesToFit,
    SettingName::WaitBetweenFrames,
    SettingName::PlayMusic,
    SettingName::MusicDir,
    SettingName::ShowFlag,
    SettingName::TransEffects,
    SettingName::ShowPictures,
    SettingName::AllMonitors,
    "SomethingElse",
    SettingName::StretchMode,
};
const RegistryValueType kTypes[] = {RegistryValueType::Dword, RegistryValueType::String,
                                    RegistryValueType::ExpandString, RegistryValueType::Other};

auto fields(const Settings& s) {
    return std::tie(s.RandomImagePosition, s.StretchImagesToFit, s.WaitBetweenFrames, s.PlayMusic,
                    s.MusicDir, s.ShowFlag, s.TransEffects, s.ShowPictures, s.StretchMode,
                    s.AllMonitors);
}

bool isFlag(int value) { return value == 0 || value == 1; }

bool usableText(const std::string& text) {
    return !text.empty() && text.find('\0') == std::string::npos;
}

void checkRecord(const Settings& s) {
    require(isFlag(s.RandomImagePosition) && isFlag(s.StretchImagesToFit) && isFlag(s.PlayMusic) &&
            isFlag(s.ShowFlag) && isFlag(s.AllMonitors));
    require(!(s.RandomImagePosition == 1 && s.StretchImagesToFit == 1));
    require(s.WaitBetweenFrames >= MinWaitBetweenFrames &&
            s.WaitBetweenFrames <= MaxWaitBetweenFrames);
    require(usableText(s.MusicDir) && s.MusicDir.back() == '\\');
    require(usableText(s.TransEffects) && usableText(s.ShowPictures));
    require(s.StretchMode == ScaleMode::ToScreenShape || s.StretchMode == ScaleMode::FillScreen ||
            s.StretchMode == ScaleMode::WholePhotograph);
}

// StretchMode is never written by the loader: it holds what was stored.
void checkStretchModeUntouched(const MemoryRegistry& registry,
                               const std::optional<MemoryRegistry::Value>& stored) {
    for (const MemoryRegistry::Write& write : registry.writes())
        require(write.name != SettingName::StretchMode);
    require(registry.value(ProductKeyPath, SettingName::StretchMode) == stored);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const unsigned switches = in.byte();
    MemoryRegistry registry;
    if (switches & 1) registry.addKey(ProductKeyPath);
    while (!in.empty()) {
        const char* name = kNames[in.byte() % std::size(kNames)];
        const RegistryValueType type = kTypes[in.byte() % std::size(kTypes)];
        std::size_t length = in.byte();
        if (length == 255) length = in.byte() | (in.byte() << 8);
        if (switches & 1) registry.setValue(ProductKeyPath, name, {type, in.bytes(length)});
    }
    registry.failKeyCreation(switches & 2);
    registry.failWrites(switches & 4);
    const auto storedMode = registry.value(ProductKeyPath, SettingName::StretchMode);

    Settings first;
    try {
        loadSettings(registry, first);
    } catch (const RegistryError&) {
        require(switches & 6);  // only a refused write may end the load
        checkStretchModeUntouched(registry, storedMode);
        return 0;
    }
    checkRecord(first);
    checkStretchModeUntouched(registry, storedMode);
    require(!registry.keyOpen());

    const std::size_t writes = registry.writes().size();
    Settings second;
    loadSettings(registry, second);
    require(fields(second) == fields(first));
    require(registry.writes().size() == writes);
    return 0;
}
