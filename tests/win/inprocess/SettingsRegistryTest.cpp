#include <gtest/gtest.h>

#include "saver/settings/SettingsStore.h"
#include "tests/win/support/PolicyKeys.h"
#include "tests/win/support/RegistryProbe.h"
#include "tests/win/support/SaverUnderTest.h"
#include "toolkit/win32/Registry.h"
#include "toolkit/win32/WideText.h"

using bench::StoredValue;

namespace {

// The settings rules against the real registry: what Windows stores for
// each kind of value and what the loader makes of it.
class SettingsOnTheRealRegistry : public ::testing::Test {
protected:
    void SetUp() override { key_.deleteKey(); }
    void TearDown() override { key_.deleteKey(); }

    Settings load() {
        win::Registry registry;
        Settings settings;
        loadSettings(registry, settings);
        return settings;
    }

    bench::RegistryProbe key_ = bench::productKey();
};

StoredValue raw(DWORD type, const std::string& bytes) {
    return StoredValue{type, std::vector<unsigned char>(bytes.begin(), bytes.end())};
}

TEST_F(SettingsOnTheRealRegistry, ReadsEachStoredTypeAsTheRulesSay) {
    struct Case {
        const char* what;
        const char* name;
        StoredValue stored;
        std::function<void(const Settings&)> checkRecord;
        StoredValue afterwards;  // what the registry holds after the load
    };
    const Case cases[] = {
        {"pause above the range", "WaitBetweenFrames", StoredValue::dword(100),
         [](const Settings& s) { EXPECT_EQ(s.WaitBetweenFrames, 60); }, StoredValue::dword(100)},
        {"negative pause", "WaitBetweenFrames", StoredValue::dword(0xFFFFFFFBu),
         [](const Settings& s) { EXPECT_EQ(s.WaitBetweenFrames, 0); },
         StoredValue::dword(0xFFFFFFFBu)},
        {"pause stored as text", "WaitBetweenFrames", StoredValue::text("7"),
         [](const Settings& s) { EXPECT_EQ(s.WaitBetweenFrames, 5); }, StoredValue::dword(5)},
        {"flag stored as binary", "ShowFlag", raw(REG_BINARY, std::string("\0\0\0\0", 4)),
         [](const Settings& s) { EXPECT_EQ(s.ShowFlag, 1); }, StoredValue::dword(1)},
        {"every-monitor switch stored as text", "AllMonitors", StoredValue::text("0"),
         [](const Settings& s) { EXPECT_EQ(s.AllMonitors, 1); }, StoredValue::dword(1)},
        {"every-monitor switch off", "AllMonitors", StoredValue::dword(0),
         [](const Settings& s) { EXPECT_EQ(s.AllMonitors, 0); }, StoredValue::dword(0)},
        {"folder stored as a number", "MusicDir", StoredValue::dword(3),
         [](const Settings& s) { EXPECT_EQ(s.MusicDir, "c:\\"); }, StoredValue::text("c:\\")},
        {"folder without a final backslash", "MusicDir", StoredValue::text("d:\\music"),
         [](const Settings& s) { EXPECT_EQ(s.MusicDir, "d:\\music\\"); },
         StoredValue::text("d:\\music")},
        {"folder unexpanded", "MusicDir", StoredValue::text("%WINDIR%\\media", REG_EXPAND_SZ),
         [](const Settings& s) { EXPECT_EQ(s.MusicDir, "%WINDIR%\\media\\"); },
         StoredValue::text("%WINDIR%\\media", REG_EXPAND_SZ)},
        {"effects with an embedded NUL", "TransEffects",
         raw(REG_SZ, std::string("101\0" "111\0", 8)),
         [](const Settings& s) { EXPECT_EQ(s.TransEffects, "101"); },
         raw(REG_SZ, std::string("101\0" "111\0", 8))},
        {"empty pictures", "ShowPictures", StoredValue::text(""),
         [](const Settings& s) { EXPECT_EQ(s.ShowPictures, std::string(20, '1')); },
         StoredValue::text(std::string(20, '1'))},
        {"pictures as a multi-string", "ShowPictures", raw(REG_MULTI_SZ, std::string("1\0\0", 3)),
         [](const Settings& s) { EXPECT_EQ(s.ShowPictures, std::string(20, '1')); },
         StoredValue::text(std::string(20, '1'))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        key_.deleteKey();
        key_.write(c.name, c.stored);
        c.checkRecord(load());
        const auto after = key_.read(c.name);
        ASSERT_TRUE(after);
        EXPECT_EQ(after->type, c.afterwards.type);
        EXPECT_EQ(after->bytes, c.afterwards.bytes);
        EXPECT_EQ(key_.valueNames().size(), 9u);  // the other eight got their defaults
    }
}

// StretchMode as Windows stores it: only a four-byte REG_DWORD of 0, 1 or 2
// is a mode; whatever is stored stays, and nothing is written for it.
TEST_F(SettingsOnTheRealRegistry, ReadsStretchModeAndLeavesItAsStored) {
    const struct {
        const char* what;
        StoredValue stored;
        ScaleMode mode;
    } cases[] = {
        {"1", StoredValue::dword(1), ScaleMode::FillScreen},
        {"2", StoredValue::dword(2), ScaleMode::WholePhotograph},
        {"0", StoredValue::dword(0), ScaleMode::ToScreenShape},
        {"7", StoredValue::dword(7), ScaleMode::ToScreenShape},
        {"-1", StoredValue::dword(0xFFFFFFFFu), ScaleMode::ToScreenShape},
        {"text", StoredValue::text("1"), ScaleMode::ToScreenShape},
        {"two binary bytes", raw(REG_BINARY, std::string("\x01\0", 2)), ScaleMode::ToScreenShape},
        {"a DWORD of two bytes", raw(REG_DWORD, std::string("\x02\0", 2)),
         ScaleMode::ToScreenShape},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        key_.deleteKey();
        key_.write("StretchMode", c.stored);
        EXPECT_EQ(load().StretchMode, c.mode);
        const auto after = key_.read("StretchMode");
        ASSERT_TRUE(after);
        EXPECT_EQ(after->type, c.stored.type);
        EXPECT_EQ(after->bytes, c.stored.bytes);
        EXPECT_EQ(key_.valueNames().size(), 10u);  // the nine defaults beside it
    }
    key_.deleteKey();
    EXPECT_EQ(load().StretchMode, ScaleMode::ToScreenShape);
    EXPECT_FALSE(key_.read("StretchMode"));
}

TEST_F(SettingsOnTheRealRegistry, AMusicFolderInAnyLettersIsReadAndSavedInEveryLetter) {
    // "C:\Музыка", whose letters a Western code page lacks.
    const std::wstring cyrillic = L"C:\\\u041c\u0443\u0437\u044b\u043a\u0430";
    const std::wstring western = L"C:\\Musik-\u00dcbung";
    const auto westernAnsi = win::exactAnsiFromWide(western);
    ASSERT_TRUE(westernAnsi) << "the code page lacks the letter";
    struct Case {
        const char* what;
        StoredValue stored;
        std::wstring folder;  // as the record and OK have it, without the final backslash
    };
    const Case cases[] = {
        {"letters outside the code page", StoredValue::wideText(cyrillic), cyrillic},
        {"with a final backslash", StoredValue::wideText(cyrillic + L"\\"), cyrillic},
        {"up to the first NUL", StoredValue::wideText(cyrillic + std::wstring(1, L'\0') + L"x"),
         cyrillic},
        {"a letter of the code page, stored the ANSI way", StoredValue::text(*westernAnsi),
         western},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        key_.deleteKey();
        key_.write("MusicDir", c.stored);
        Settings settings = load();
        EXPECT_EQ(settings.MusicDir, win::utf8FromWide(c.folder + L"\\"));
        // The load wrote nothing: the value reads back as it was stored.
        const auto kept = c.stored.wide ? key_.readWide("MusicDir") : key_.read("MusicDir");
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->bytes, c.stored.bytes);

        win::Registry registry;
        saveSettings(registry, settings);
        const auto saved = key_.readWide("MusicDir");
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->type, static_cast<DWORD>(REG_SZ));
        EXPECT_EQ(saved->bytes, StoredValue::wideText(c.folder + L"\\").bytes);
    }
}

TEST_F(SettingsOnTheRealRegistry, BothPlacementsOnKeepsRandomAndLeavesTheRegistryAlone) {
    key_.write("RandomImagePosition", StoredValue::dword(1));
    key_.write("StretchImagesToFit", StoredValue::dword(1));
    const Settings settings = load();
    EXPECT_EQ(settings.RandomImagePosition, 1);
    EXPECT_EQ(settings.StretchImagesToFit, 0);
    EXPECT_EQ(key_.read("StretchImagesToFit")->asDword(), 1u);
}

TEST_F(SettingsOnTheRealRegistry, ASecondLoadGivesTheSameRecord) {
    const Settings first = load();
    const Settings second = load();
    EXPECT_EQ(first.MusicDir, "c:\\qvmusic\\");
    EXPECT_EQ(second.MusicDir, first.MusicDir);
    EXPECT_EQ(second.TransEffects, first.TransEffects);
    EXPECT_EQ(second.StretchImagesToFit, 1);
}

// Both policy keys on the real registry: the machine's over the user's over
// the user's own, each read by the usual rules, and neither ever written.
TEST_F(SettingsOnTheRealRegistry, PolicyValuesWinInTheirOrderAndAreOnlyRead) {
    const bench::PolicyKeys::Values machine = {
        {"ShowFlag", StoredValue::dword(0)},
        {"WaitBetweenFrames", StoredValue::dword(100)},
        {"TransEffects", StoredValue::dword(5)},
    };
    const bench::PolicyKeys::Values user = {
        {"ShowFlag", StoredValue::dword(1)},
        {"MusicDir", StoredValue::text("")},
        {"StretchMode", StoredValue::dword(2)},
    };
    const bench::PolicyKeys policy(machine, user);
    key_.write("ShowFlag", StoredValue::dword(1));
    key_.write("StretchMode", StoredValue::dword(1));

    win::Registry registry;
    win::Registry machinePolicy(HKEY_LOCAL_MACHINE);
    Settings settings;
    loadSettings(registry, settings, {&machinePolicy, &registry});

    EXPECT_EQ(settings.ShowFlag, 0);
    EXPECT_EQ(settings.WaitBetweenFrames, 60);
    EXPECT_EQ(settings.TransEffects, std::string(30, '1'));
    EXPECT_EQ(settings.MusicDir, "c:\\qvmusic\\");
    EXPECT_EQ(settings.StretchMode, ScaleMode::WholePhotograph);
    EXPECT_EQ(settings.PlayMusic, 1);
    // The user's own key: its fixed values as they were, the free ones given
    // their defaults.
    EXPECT_EQ(key_.read("ShowFlag")->asDword(), 1u);
    EXPECT_EQ(key_.read("StretchMode")->asDword(), 1u);
    for (const char* fixed : {"WaitBetweenFrames", "TransEffects", "MusicDir"})
        EXPECT_FALSE(key_.read(fixed)) << fixed;
    EXPECT_EQ(key_.read("PlayMusic")->asDword(), 1u);
    for (const auto& [keyOf, values] :
         {std::pair{bench::machinePolicyKey(), machine}, std::pair{bench::userPolicyKey(), user}}) {
        EXPECT_EQ(keyOf.valueNames().size(), values.size());
        for (const auto& [name, value] : values) {
            const auto stored = keyOf.read(name);
            ASSERT_TRUE(stored) << name;
            EXPECT_EQ(stored->type, value.type) << name;
            EXPECT_EQ(stored->bytes, value.bytes) << name;
        }
    }
}

}  // namespace
