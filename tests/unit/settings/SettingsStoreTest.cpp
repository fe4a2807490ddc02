#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "saver/settings/SettingsStore.h"
#include "tests/unit/settings/CompleteKey.h"
#include "tests/unit/settings/MemoryRegistry.h"

namespace {

using Value = MemoryRegistry::Value;
using Write = MemoryRegistry::Write;

Write written(const std::string& name, const Value& value) { return {ProductKeyPath, name, value}; }

// Random placement on and stretching off, unlike their defaults.
std::map<std::string, Value> storedValues() { return completeKey(1, 0); }

Settings storedRecord() { return completeRecord(1, 0); }

void store(MemoryRegistry& registry, const std::map<std::string, Value>& values) {
    registry.addKey(ProductKeyPath);
    for (const auto& [name, value] : values) registry.setValue(ProductKeyPath, name, value);
}

const std::string longFolder = "e:\\" + std::string(5000, 'q');
// "C:\Музыка" in UTF-8: letters no Western code page has.
const std::string kCyrillicFolder = "C:\\\xd0\x9c\xd1\x83\xd0\xb7\xd1\x8b\xd0\xba\xd0\xb0";
const std::string kCyrillicA = "\xd0\x90";

class SettingsLoader : public ::testing::Test {
protected:
    void SetUp() override {
        setDebugSink([this](const std::string& message) { traces.push_back(message); });
    }
    void TearDown() override { setDebugSink({}); }

    MemoryRegistry registry;
    Settings settings;
    std::vector<std::string> traces;
};

TEST_F(SettingsLoader, FirstRunCreatesTheKeyWithAllNineDefaultsInOrder) {
    loadSettings(registry, settings);

    const std::vector<Write> expectedWrites = {
        written("RandomImagePosition", Value::dword(0)),
        written("StretchImagesToFit", Value::dword(1)),
        written("WaitBetweenFrames", Value::dword(5)),
        written("PlayMusic", Value::dword(1)),
        written("MusicDir", Value::textInEveryLetter("c:\\qvmusic")),
        written("ShowFlag", Value::dword(1)),
        written("TransEffects", Value::text(std::string(30, '1'))),
        written("ShowPictures", Value::text(std::string(20, '1'))),
        written("AllMonitors", Value::dword(1)),
    };
    EXPECT_EQ(registry.writes(), expectedWrites);
    Settings expected;
    expected.RandomImagePosition = 0;
    expected.StretchImagesToFit = 1;
    expected.WaitBetweenFrames = 5;
    expected.PlayMusic = 1;
    expected.MusicDir = "c:\\qvmusic\\";
    expected.ShowFlag = 1;
    expected.TransEffects = std::string(30, '1');
    expected.ShowPictures = std::string(20, '1');
    expected.StretchMode = ScaleMode::ToScreenShape;
    expected.AllMonitors = 1;
    EXPECT_EQ(fields(settings), fields(expected));
    EXPECT_FALSE(registry.keyOpen());
}

TEST_F(SettingsLoader, ValidValuesAreUsedAndNothingIsWritten) {
    store(registry, storedValues());
    loadSettings(registry, settings);
    EXPECT_EQ(fields(settings), fields(storedRecord()));
    EXPECT_TRUE(registry.writes().empty());
    EXPECT_FALSE(registry.keyOpen());
}

TEST(SettingsLoaderTable, ReplacesUnusableValuesAndCorrectsOnlyTheRecord) {
    struct Case {
        const char* what;
        std::map<std::string, std::optional<Value>> stored;  // over storedValues(); nullopt removes
        std::function<void(Settings&)> expectedChange;       // applied to storedRecord()
        std::vector<Write> expectedWrites;
    };
    const std::string withNul("d:\\songs\0garbage", 16);
    const std::string leadingNul("\0d:\\songs", 9);
    const Case cases[] = {
        {"random placement missing",
         {{"RandomImagePosition", std::nullopt}},
         [](Settings& s) { s.RandomImagePosition = 0; },
         {written("RandomImagePosition", Value::dword(0))}},
        {"random placement stored as text",
         {{"RandomImagePosition", Value::text("1")}},
         [](Settings& s) { s.RandomImagePosition = 0; },
         {written("RandomImagePosition", Value::dword(0))}},
        {"any non-zero flag is on",
         {{"RandomImagePosition", Value::dword(0)}, {"PlayMusic", Value::dword(7)}, {"ShowFlag", Value::dword(0xFFFFFFFF)}},
         [](Settings& s) { s.RandomImagePosition = 0; s.PlayMusic = 1; s.ShowFlag = 1; },
         {}},
        {"both placement flags on: random wins in the record only",
         {{"StretchImagesToFit", Value::dword(1)}},
         [](Settings&) {},
         {}},
        {"stretch missing while random is on: default written, record corrected",
         {{"StretchImagesToFit", std::nullopt}},
         [](Settings&) {},
         {written("StretchImagesToFit", Value::dword(1))}},
        {"stretch alone stays on",
         {{"RandomImagePosition", Value::dword(0)}, {"StretchImagesToFit", Value::dword(1)}},
         [](Settings& s) { s.RandomImagePosition = 0; s.StretchImagesToFit = 1; },
         {}},
        {"pause above the range",
         {{"WaitBetweenFrames", Value::dword(100)}},
         [](Settings& s) { s.WaitBetweenFrames = 60; },
         {}},
        {"pause below the range (0xFFFFFFFB is -5)",
         {{"WaitBetweenFrames", Value::dword(0xFFFFFFFB)}},
         [](Settings& s) { s.WaitBetweenFrames = 0; },
         {}},
        {"pause at the top of the range",
         {{"WaitBetweenFrames", Value::dword(60)}},
         [](Settings& s) { s.WaitBetweenFrames = 60; },
         {}},
        {"pause stored as text",
         {{"WaitBetweenFrames", Value::text("7")}},
         [](Settings& s) { s.WaitBetweenFrames = 5; },
         {written("WaitBetweenFrames", Value::dword(5))}},
        {"pause stored as expandable text",
         {{"WaitBetweenFrames", Value::expandText("7")}},
         [](Settings& s) { s.WaitBetweenFrames = 5; },
         {written("WaitBetweenFrames", Value::dword(5))}},
        {"pause stored as four binary bytes",
         {{"WaitBetweenFrames", Value::binary(std::string("\x07\0\0\0", 4))}},
         [](Settings& s) { s.WaitBetweenFrames = 5; },
         {written("WaitBetweenFrames", Value::dword(5))}},
        {"music and flag missing",
         {{"PlayMusic", std::nullopt}, {"ShowFlag", std::nullopt}},
         [](Settings& s) { s.PlayMusic = 1; s.ShowFlag = 1; },
         {written("PlayMusic", Value::dword(1)), written("ShowFlag", Value::dword(1))}},
        {"music folder missing",
         {{"MusicDir", std::nullopt}},
         [](Settings& s) { s.MusicDir = "c:\\qvmusic\\"; },
         {written("MusicDir", Value::textInEveryLetter("c:\\qvmusic"))}},
        {"music folder empty",
         {{"MusicDir", Value::text("")}},
         [](Settings& s) { s.MusicDir = "c:\\qvmusic\\"; },
         {written("MusicDir", Value::textInEveryLetter("c:\\qvmusic"))}},
        {"music folder stored as a DWORD",
         {{"MusicDir", Value::dword(3)}},
         [](Settings& s) { s.MusicDir = "c:\\"; },
         {written("MusicDir", Value::textInEveryLetter("c:\\"))}},
        {"music folder stored as binary",
         {{"MusicDir", Value::binary("d:\\music")}},
         [](Settings& s) { s.MusicDir = "c:\\"; },
         {written("MusicDir", Value::textInEveryLetter("c:\\"))}},
        {"music folder already ending in a backslash",
         {{"MusicDir", Value::text("e:\\tunes\\")}},
         [](Settings& s) { s.MusicDir = "e:\\tunes\\"; },
         {}},
        {"music folder as expandable text stays unexpanded",
         {{"MusicDir", Value::expandText("%USERPROFILE%\\music")}},
         [](Settings& s) { s.MusicDir = "%USERPROFILE%\\music\\"; },
         {}},
        {"music folder read up to its first NUL",
         {{"MusicDir", Value::text(withNul)}},
         [](Settings& s) { s.MusicDir = "d:\\songs\\"; },
         {}},
        {"music folder that starts with a NUL reads as empty",
         {{"MusicDir", Value::text(leadingNul)}},
         [](Settings& s) { s.MusicDir = "c:\\qvmusic\\"; },
         {written("MusicDir", Value::textInEveryLetter("c:\\qvmusic"))}},
        {"very long music folder",
         {{"MusicDir", Value::text(longFolder)}},
         [](Settings& s) { s.MusicDir = longFolder + "\\"; },
         {}},
        {"effects empty",
         {{"TransEffects", Value::text("")}},
         [](Settings& s) { s.TransEffects = std::string(30, '1'); },
         {written("TransEffects", Value::text(std::string(30, '1')))}},
        {"effects stored as a DWORD",
         {{"TransEffects", Value::dword(1)}},
         [](Settings& s) { s.TransEffects = std::string(30, '1'); },
         {written("TransEffects", Value::text(std::string(30, '1')))}},
        {"effects of any length and characters, up to the first NUL",
         {{"TransEffects", Value::expandText(std::string("1x%T%\0" "111", 9))}},
         [](Settings& s) { s.TransEffects = "1x%T%"; },
         {}},
        {"effects and pictures read through the code page, a letter each",
         {{"TransEffects", Value::textInEveryLetter(kCyrillicA + "11")},
          {"ShowPictures", Value::textInEveryLetter("1" + kCyrillicA + "1")}},
         [](Settings& s) { s.TransEffects = "?11"; s.ShowPictures = "1?1"; },
         {}},
        {"pictures missing",
         {{"ShowPictures", std::nullopt}},
         [](Settings& s) { s.ShowPictures = std::string(20, '1'); },
         {written("ShowPictures", Value::text(std::string(20, '1')))}},
        {"pictures stored as binary",
         {{"ShowPictures", Value::binary("0101")}},
         [](Settings& s) { s.ShowPictures = std::string(20, '1'); },
         {written("ShowPictures", Value::text(std::string(20, '1')))}},
        {"every monitor: missing",
         {{"AllMonitors", std::nullopt}},
         [](Settings& s) { s.AllMonitors = 1; },
         {written("AllMonitors", Value::dword(1))}},
        {"every monitor: stored as text",
         {{"AllMonitors", Value::text("0")}},
         [](Settings& s) { s.AllMonitors = 1; },
         {written("AllMonitors", Value::dword(1))}},
        {"every monitor: stored as eight binary bytes",
         {{"AllMonitors", Value::binary(std::string(8, '\0'))}},
         [](Settings& s) { s.AllMonitors = 1; },
         {written("AllMonitors", Value::dword(1))}},
        {"every monitor: any non-zero DWORD is on",
         {{"AllMonitors", Value::dword(2)}},
         [](Settings& s) { s.AllMonitors = 1; },
         {}},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::map<std::string, Value> values = storedValues();
        for (const auto& [name, value] : c.stored) {
            if (value)
                values.insert_or_assign(name, *value);
            else
                values.erase(name);
        }
        MemoryRegistry caseRegistry;
        store(caseRegistry, values);
        Settings loaded;

        loadSettings(caseRegistry, loaded);

        Settings expected = storedRecord();
        c.expectedChange(expected);
        EXPECT_EQ(fields(loaded), fields(expected));
        EXPECT_EQ(caseRegistry.writes(), c.expectedWrites);
    }
}

// How a scaled photograph meets the screen is the one value the loader never
// writes: only the DWORDs 0, 1 and 2 are modes, anything else is mode 0 in
// the record and stays in the registry as it was.
TEST(SettingsLoaderTable, StretchModeReadsOnlyItsThreeModesAndIsNeverWritten) {
    struct Case {
        const char* what;
        std::optional<Value> stored;  // nullopt: missing
        ScaleMode expected;
    };
    const Case cases[] = {
        {"missing", std::nullopt, ScaleMode::ToScreenShape},
        {"0", Value::dword(0), ScaleMode::ToScreenShape},
        {"1", Value::dword(1), ScaleMode::FillScreen},
        {"2", Value::dword(2), ScaleMode::WholePhotograph},
        {"7", Value::dword(7), ScaleMode::ToScreenShape},
        {"-1", Value::dword(0xFFFFFFFF), ScaleMode::ToScreenShape},
        {"3, the next number", Value::dword(3), ScaleMode::ToScreenShape},
        {"text \"1\"", Value::text("1"), ScaleMode::ToScreenShape},
        {"expandable text \"2\"", Value::expandText("2"), ScaleMode::ToScreenShape},
        {"two binary bytes", Value::binary(std::string("\x01\0", 2)), ScaleMode::ToScreenShape},
        {"four binary bytes of a 1", Value::binary(std::string("\x01\0\0\0", 4)),
         ScaleMode::ToScreenShape},
        {"a DWORD of two bytes", Value{RegistryValueType::Dword, std::string("\x01\0", 2)},
         ScaleMode::ToScreenShape},
        {"empty binary", Value::binary(""), ScaleMode::ToScreenShape},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::map<std::string, Value> values = storedValues();
        values.erase("StretchMode");
        if (c.stored) values.insert_or_assign("StretchMode", *c.stored);
        MemoryRegistry caseRegistry;
        store(caseRegistry, values);
        Settings loaded;

        loadSettings(caseRegistry, loaded);

        Settings expected = storedRecord();
        expected.StretchMode = c.expected;
        EXPECT_EQ(fields(loaded), fields(expected));
        EXPECT_TRUE(caseRegistry.writes().empty());
        EXPECT_EQ(caseRegistry.value(ProductKeyPath, "StretchMode"), c.stored);
    }
}

// Where the other values are missing too, their defaults are written and
// StretchMode still is not.
TEST(SettingsLoaderTable, ABadStretchModeIsLeftAloneWhileTheOthersGetTheirDefaults) {
    MemoryRegistry registry;
    store(registry, {{"StretchMode", Value::text("2")}});
    Settings loaded;
    loadSettings(registry, loaded);
    EXPECT_EQ(loaded.StretchMode, ScaleMode::ToScreenShape);
    EXPECT_EQ(registry.writes().size(), 9u);
    for (const Write& w : registry.writes()) EXPECT_NE(w.name, "StretchMode");
    EXPECT_EQ(registry.value(ProductKeyPath, "StretchMode"), Value::text("2"));
}

TEST_F(SettingsLoader, AMusicFolderInAnyLettersIsKeptAndSavedBackAsItWas) {
    for (const std::string& stored : {kCyrillicFolder, kCyrillicFolder + "\\"}) {
        SCOPED_TRACE(stored);
        std::map<std::string, Value> values = storedValues();
        values.insert_or_assign("MusicDir", Value::textInEveryLetter(stored));
        MemoryRegistry caseRegistry;
        store(caseRegistry, values);
        traces.clear();
        Settings loaded;
        loadSettings(caseRegistry, loaded);
        EXPECT_EQ(loaded.MusicDir, kCyrillicFolder + "\\");
        EXPECT_EQ(traces, std::vector<std::string>{stored});
        EXPECT_TRUE(caseRegistry.writes().empty());

        saveSettings(caseRegistry, loaded);
        EXPECT_EQ(caseRegistry.value(ProductKeyPath, "MusicDir"),
                  Value::textInEveryLetter(kCyrillicFolder + "\\"));
    }
}

TEST_F(SettingsLoader, TracesTheMusicFolderReadAndABlankOne) {
    struct Case {
        const char* what;
        std::optional<Value> musicDir;  // nullopt: no product key at all
        std::vector<std::string> expectedTraces;
    };
    const Case cases[] = {
        {"a folder", Value::text("d:\\music"), {"d:\\music"}},
        {"unexpanded", Value::expandText("%TEMP%"), {"%TEMP%"}},
        {"empty", Value::text(""), {"", "MusicDir = blank??"}},
        {"blank before its NUL", Value::text(std::string("\0x", 2)), {"", "MusicDir = blank??"}},
        {"no product key", std::nullopt, {"", "MusicDir = blank??"}},
        {"not text: nothing was read", Value::dword(0), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        traces.clear();
        MemoryRegistry caseRegistry;
        if (c.musicDir) {
            std::map<std::string, Value> values = storedValues();
            values.insert_or_assign("MusicDir", *c.musicDir);
            store(caseRegistry, values);
        }
        loadSettings(caseRegistry, settings);
        EXPECT_EQ(traces, c.expectedTraces);
    }
}

TEST_F(SettingsLoader, ASecondLoadReadsBackWhatTheFirstWrote) {
    loadSettings(registry, settings);
    const Settings first = settings;
    const std::size_t firstWrites = registry.writes().size();

    Settings again;
    loadSettings(registry, again);

    EXPECT_EQ(fields(again), fields(first));
    EXPECT_EQ(registry.writes().size(), firstWrites);
}

TEST_F(SettingsLoader, ADefaultThatCannotBeStoredEndsTheLoadNamingTheValue) {
    struct Case {
        const char* what;
        bool keyExists;
        std::optional<std::string> missingValue;
        bool failKeyCreation;
        const char* expectedMessage;
    };
    const Case cases[] = {
        {"write refused on first run", false, std::nullopt, false, "Failed to set data for 'RandomImagePosition'"},
        {"key cannot be created", false, std::nullopt, true, "Failed to set data for 'RandomImagePosition'"},
        {"write refused later in the load", true, "MusicDir", false, "Failed to set data for 'MusicDir'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryRegistry caseRegistry;
        if (c.keyExists) {
            std::map<std::string, Value> values = storedValues();
            if (c.missingValue) values.erase(*c.missingValue);
            store(caseRegistry, values);
        }
        caseRegistry.failKeyCreation(c.failKeyCreation);
        caseRegistry.failWrites(!c.failKeyCreation);

        try {
            loadSettings(caseRegistry, settings);
            ADD_FAILURE() << "the load went through";
        } catch (const RegistryError& error) {
            EXPECT_STREQ(error.what(), c.expectedMessage);
        }
        EXPECT_TRUE(caseRegistry.writes().empty());
        EXPECT_FALSE(caseRegistry.keyOpen());
    }
}

TEST(SettingsSave, WritesTheEightInTheDialogsOrderThenStretchModeCreatingTheKey) {
    MemoryRegistry registry;
    Settings record = storedRecord();
    record.StretchImagesToFit = 1;  // both placement flags on are written as they are
    saveSettings(registry, record);
    const std::vector<Write> expected = {
        written("WaitBetweenFrames", Value::dword(12)),
        written("StretchImagesToFit", Value::dword(1)),
        written("RandomImagePosition", Value::dword(1)),
        written("ShowFlag", Value::dword(0)),
        written("TransEffects", Value::text("101")),
        written("PlayMusic", Value::dword(0)),
        written("MusicDir", Value::textInEveryLetter("d:\\music\\")),
        written("ShowPictures", Value::text("01100000000000000001")),
        written("StretchMode", Value::dword(2)),
    };
    EXPECT_EQ(registry.writes(), expected);
    EXPECT_FALSE(registry.keyOpen());

    // What was saved loads back as the same record (but for the placement rule
    // and AllMonitors, which the dialog does not save: the load adds its default).
    Settings loaded;
    loadSettings(registry, loaded);
    record.StretchImagesToFit = 0;
    record.AllMonitors = 1;
    EXPECT_EQ(fields(loaded), fields(record));
}

TEST(SettingsSave, WritesEachStretchModeAsItsNumber) {
    for (const auto& [mode, number] :
         {std::pair{ScaleMode::ToScreenShape, 0u}, std::pair{ScaleMode::FillScreen, 1u},
          std::pair{ScaleMode::WholePhotograph, 2u}}) {
        MemoryRegistry registry;
        Settings record = storedRecord();
        record.StretchMode = mode;
        saveSettings(registry, record);
        EXPECT_EQ(registry.value(ProductKeyPath, "StretchMode"), Value::dword(number));
    }
}

TEST(SettingsSave, AFailedWriteStopsThereKeepingTheValuesBefore) {
    struct Case {
        const char* failing;
        std::size_t writtenBefore;
    };
    for (const Case c : {Case{"WaitBetweenFrames", 0}, Case{"PlayMusic", 5},
                         Case{"ShowPictures", 7}, Case{"StretchMode", 8}}) {
        MemoryRegistry registry;
        registry.failWritesOf(c.failing);
        try {
            saveSettings(registry, storedRecord());
            ADD_FAILURE() << "no error for " << c.failing;
        } catch (const RegistryError& error) {
            EXPECT_EQ(error.what(), "Failed to set data for '" + std::string(c.failing) + "'");
        }
        EXPECT_EQ(registry.writes().size(), c.writtenBefore) << c.failing;
        EXPECT_FALSE(registry.keyOpen()) << c.failing;
    }
    MemoryRegistry locked;
    locked.failKeyCreation(true);
    EXPECT_THROW(saveSettings(locked, storedRecord()), RegistryError);
    EXPECT_FALSE(locked.hasKey(ProductKeyPath));
}

TEST(BackslashRule, AppendsOneOnlyWhereMissing) {
    EXPECT_EQ(withTrailingBackslash("d:\\music"), "d:\\music\\");
    EXPECT_EQ(withTrailingBackslash("d:\\music\\"), "d:\\music\\");
    EXPECT_EQ(withTrailingBackslash(""), "\\");
    EXPECT_EQ(withTrailingBackslash("c:/"), "c:/\\");
}

}  // namespace
