// The dialog's colour decision over any registry contents: the visual-style
// values and the program's compatibility flags of any type and bytes, under
// any program path.
//
// Input: one byte of switches (bit 0: the theme key exists, bit 1: the
// compatibility key exists), the program path, then values, each as
//   name (byte: ThemeActive, DllName, the program's flags, another
//   program's flags), type (byte), bytes;
// path and bytes as a length byte (255 followed by two more bytes,
// little-endian) and the bytes.
//
// Checked against a plain restatement of the rules: the answers of
// themesEnabled, themeFileName and dialogColour, and the error (with its
// message) exactly when a value that is read is not text; and however the
// reading ends, no key is left open, created or written.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "saver/setup/ThemeColour.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/unit/settings/MemoryRegistry.h"

namespace {

using Value = MemoryRegistry::Value;

constexpr char kThemeActive[] = "ThemeActive";
constexpr char kDllName[] = "DllName";
const RegistryValueType kTypes[] = {RegistryValueType::String, RegistryValueType::ExpandString,
                                    RegistryValueType::Dword, RegistryValueType::Other};

// What the rules read from a value: text up to its first NUL, empty when
// missing; nothing (an error) for any other type.
struct Reading {
    std::string text;
    std::optional<std::string> unreadable;  // the name of a value that is not text
};

Reading read(const MemoryRegistry& registry, bool keyExists, const char* key,
             const std::string& name) {
    if (!keyExists) return {};
    const std::optional<Value> value = registry.value(key, name);
    if (!value) return {};
    if (value->type != RegistryValueType::String && value->type != RegistryValueType::ExpandString)
        return {"", name};
    return {value->bytes.substr(0, value->bytes.find('\0')), std::nullopt};
}

std::string expectedFileName(const std::string& path) {
    std::string name = path.substr(path.find_last_of("\\:") + 1);
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return name;
}

// Runs one of the three questions and checks that it failed exactly as
// expected and left the registry as it found it.
template <typename Question>
auto ask(MemoryRegistry& registry, const std::optional<std::string>& unreadable, Question question)
    -> std::optional<decltype(question())> {
    std::optional<decltype(question())> answer;
    try {
        answer = question();
        require(!unreadable);
    } catch (const RegistryError& error) {
        // Compared as C strings: a program path never holds a NUL, the fuzzer's input may.
        require(unreadable.has_value());
        const std::string message = "Invalid data type for '" + *unreadable + "'";
        require(std::strcmp(error.what(), message.c_str()) == 0);
    }
    require(!registry.keyOpen());
    require(registry.writes().empty());
    return answer;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const unsigned switches = in.byte();
    const bool themeKey = switches & 1;
    const bool layersKey = switches & 2;
    const std::string program = in.text();

    MemoryRegistry registry;
    if (themeKey) registry.addKey(ThemeManagerKey);
    if (layersKey) registry.addKey(CompatibilityLayersKey);
    while (!in.empty()) {
        const unsigned name = in.byte() % 4;
        const Value value{kTypes[in.byte() % std::size(kTypes)], in.text()};
        const char* key = name < 2 ? ThemeManagerKey : CompatibilityLayersKey;
        const std::string valueName = name == 0   ? kThemeActive
                                      : name == 1 ? kDllName
                                      : name == 2 ? program
                                                  : program + "x";
        if (registry.hasKey(key)) registry.setValue(key, valueName, value);
    }

    const Reading active = read(registry, themeKey, ThemeManagerKey, kThemeActive);
    const Reading flags = read(registry, layersKey, CompatibilityLayersKey, program);
    const Reading dll = read(registry, themeKey, ThemeManagerKey, kDllName);
    const std::optional<std::string> enabledError =
        active.unreadable ? active.unreadable : flags.unreadable;
    const bool expectedEnabled =
        active.text == "1" && flags.text.find("DISABLETHEMES") == std::string::npos;
    const std::string expectedName = expectedFileName(dll.text);

    const auto enabled =
        ask(registry, enabledError, [&] { return themesEnabled(registry, program); });
    if (enabled) require(*enabled == expectedEnabled);

    const auto fileName = ask(registry, dll.unreadable, [&] { return themeFileName(registry); });
    if (fileName) require(*fileName == expectedName);

    const std::optional<std::string> colourError = enabledError      ? enabledError
                                                   : expectedEnabled ? dll.unreadable
                                                                     : std::nullopt;
    const auto colour = ask(registry, colourError, [&] { return dialogColour(registry, program); });
    if (colour)
        require(*colour == (expectedEnabled && expectedName == "luna.msstyles"
                                ? DialogColour::LunaPage
                                : DialogColour::ButtonFace));

    require(registry.hasKey(ThemeManagerKey) == themeKey);
    require(registry.hasKey(CompatibilityLayersKey) == layersKey);
    return 0;
}
