#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "saver/setup/ThemeColour.h"
#include "tests/unit/settings/MemoryRegistry.h"

namespace {

using Value = MemoryRegistry::Value;

constexpr char kProgram[] = "C:\\Windows\\qv.scr";
const Value kLuna = Value::text("C:\\WINDOWS\\Resources\\Themes\\Luna\\Luna.msstyles");

struct Theme {
    std::optional<Value> themeActive = std::nullopt;
    std::optional<Value> dllName = std::nullopt;
    bool themeKey = true;
    // The compatibility flags stored for the program, if any.
    std::optional<Value> layers = std::nullopt;
    const char* layersFor = kProgram;
};

MemoryRegistry registryWith(const Theme& t) {
    MemoryRegistry registry;
    if (t.themeKey) registry.addKey(ThemeManagerKey);
    if (t.themeActive) registry.setValue(ThemeManagerKey, "ThemeActive", *t.themeActive);
    if (t.dllName) registry.setValue(ThemeManagerKey, "DllName", *t.dllName);
    if (t.layers) registry.setValue(CompatibilityLayersKey, t.layersFor, *t.layers);
    return registry;
}

TEST(ThemeColour, OnlyLunaWithStylesOnForTheProgramGivesThePageColour) {
    struct Case {
        const char* what;
        Theme theme;
        DialogColour colour;
    };
    const Value on = Value::text("1");
    const Case cases[] = {
        {"Luna, styles on", {on, kLuna}, DialogColour::LunaPage},
        {"Luna as expandable text",
         {Value::expandText("1"), Value::expandText("%R%\\luna.MSSTYLES")},
         DialogColour::LunaPage},
        {"after a colon", {on, Value::text("D:LUNA.MSSTYLES")}, DialogColour::LunaPage},
        {"compatibility flags in other words",
         {on, kLuna, true, Value::text("WIN98 disablethemes")},
         DialogColour::LunaPage},
        {"another program's flags",
         {on, kLuna, true, Value::text("DISABLETHEMES"), "C:\\other.scr"},
         DialogColour::LunaPage},
        {"themes switched off for the program",
         {on, kLuna, true, Value::text("WIN98 DISABLETHEMES")},
         DialogColour::ButtonFace},
        {"styles off", {Value::text("0"), kLuna}, DialogColour::ButtonFace},
        {"ThemeActive not exactly 1", {Value::text("1 "), kLuna}, DialogColour::ButtonFace},
        {"no ThemeActive", {std::nullopt, kLuna}, DialogColour::ButtonFace},
        {"another style",
         {on, Value::text("C:\\Themes\\Royale.msstyles")},
         DialogColour::ButtonFace},
        {"no style file", {on, std::nullopt}, DialogColour::ButtonFace},
        {"no ThemeManager key", {std::nullopt, std::nullopt, false}, DialogColour::ButtonFace},
    };
    for (const Case& c : cases) {
        MemoryRegistry registry = registryWith(c.theme);
        EXPECT_EQ(dialogColour(registry, kProgram), c.colour) << c.what;
        EXPECT_FALSE(registry.keyOpen()) << c.what;
        EXPECT_FALSE(registry.hasKey(CompatibilityLayersKey) && !c.theme.layers) << c.what;
        EXPECT_TRUE(registry.writes().empty()) << c.what;
    }
}

TEST(ThemeColour, HighContrastKeepsTheButtonFaceEvenUnderLunaAndReadsNothing) {
    MemoryRegistry luna = registryWith({Value::text("1"), kLuna});
    EXPECT_EQ(dialogColour(luna, kProgram, true), DialogColour::ButtonFace);
    EXPECT_FALSE(luna.keyOpen());
    // A broken theme value cannot matter then.
    MemoryRegistry broken = registryWith({Value::dword(1), kLuna});
    EXPECT_EQ(dialogColour(broken, kProgram, true), DialogColour::ButtonFace);
    EXPECT_EQ(dialogColour(luna, kProgram, false), DialogColour::LunaPage);
}

TEST(ThemeColour, FileNameIsTheLowerCaseLastPart) {
    MemoryRegistry registry = registryWith({Value::text("1"), kLuna});
    EXPECT_EQ(themeFileName(registry), "luna.msstyles");
    MemoryRegistry none = registryWith({std::nullopt, std::nullopt, false});
    EXPECT_EQ(themeFileName(none), "");
    EXPECT_FALSE(none.hasKey(ThemeManagerKey));
}

TEST(ThemeColour, AThemeValueOfAnotherTypeIsAnErrorAndClosesTheKey) {
    struct Case {
        Theme theme;
        const char* message;
    };
    const Case cases[] = {
        {{Value::dword(1), kLuna}, "Invalid data type for 'ThemeActive'"},
        {{Value::text("1"), Value::binary("luna")}, "Invalid data type for 'DllName'"},
        {{Value::text("1"), kLuna, true, Value::dword(0)},
         "Invalid data type for 'C:\\Windows\\qv.scr'"},
    };
    for (const Case& c : cases) {
        MemoryRegistry registry = registryWith(c.theme);
        try {
            dialogColour(registry, kProgram);
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const RegistryError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_FALSE(registry.keyOpen()) << c.message;
    }
}

}  // namespace
