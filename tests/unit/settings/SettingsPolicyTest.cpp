/*
 * Checks how policy values take the place of the user's own settings on load, and how saving then
 * spares those settings. Each test fills in-memory registries through store() and hands
 * loadSettings() the user's registry plus a list of policy registries, the machine's before the
 * user's. The names that a policy holds come back in the record's fixedByPolicy, and
 * saveSettings() skips the names it finds there, so that member is the link between loading and
 * saving. The user's registry can hold the own key and the user policy side by side, under
 * different paths.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "saver/settings/SettingsStore.h"
#include "tests/unit/settings/CompleteKey.h"
#include "tests/unit/settings/MemoryRegistry.h"

namespace {

using Value = MemoryRegistry::Value;
using Write = MemoryRegistry::Write;
using Values = std::map<std::string, Value>;
using Names = std::set<std::string, std::less<>>;

// The user's own complete key, every value unlike its default.
Values ownValues() { return completeKey(0, 1); }

// The record that loading ownValues() must give when no policy has a say. The two arguments are
// random placement off and stretching on, and must match those of ownValues().
Settings ownRecord() { return completeRecord(0, 1); }

// The key is added even when values is empty, which is how a case gets an existing policy key with
// nothing in it. Values put in this way do not count as writes(), so the tests can expect that
// list to hold only what the code under test wrote.
void store(MemoryRegistry& registry, const char* path, const Values& values) {
    registry.addKey(path);
    for (const auto& [name, value] : values) registry.setValue(path, name, value);
}

TEST(SettingsPolicy, MachineOverUserPolicyOverOwnByTheUsualRulesWritingNothing) {
    struct Case {
        const char* what;
        Values machine;
        Values userPolicy;
        std::function<void(Settings&)> change;  // of ownRecord()
        Names fixed;
    };
    // Presence alone decides which source wins and what goes into fixed; the winning value is then
    // cleaned up like an own one. The machine's text "7" for the pause therefore beats the user
    // policy's valid 9, and loads as the default 5.
    const std::vector<Case> cases = {
        {"no policy values, only empty policy keys", {}, {}, [](Settings&) {}, {}},
        {"machine over user policy",
         {{"ShowFlag", Value::dword(0)}, {"WaitBetweenFrames", Value::dword(2)}},
         {{"ShowFlag", Value::dword(1)}},
         [](Settings& s) {
             s.ShowFlag = 0;
             s.WaitBetweenFrames = 2;
         },
         {"ShowFlag", "WaitBetweenFrames"}},
        {"user policy over own",
         {},
         {{"ShowFlag", Value::dword(7)}, {"PlayMusic", Value::dword(1)}},
         [](Settings& s) {
             // Any non-zero DWORD counts as on, so the policy's 7 must reach the record as 1.
             s.ShowFlag = 1;
             s.PlayMusic = 1;
         },
         {"ShowFlag", "PlayMusic"}},
        {"pause out of range, both ways",
         {{"WaitBetweenFrames", Value::dword(100)}},
         {},
         [](Settings& s) { s.WaitBetweenFrames = 60; },
         {"WaitBetweenFrames"}},
        {"negative pause",
         {},
         {{"WaitBetweenFrames", Value::dword(static_cast<std::uint32_t>(-5))}},
         [](Settings& s) { s.WaitBetweenFrames = 0; },
         {"WaitBetweenFrames"}},
        {"a machine value of the wrong type still wins, as its default",
         {{"WaitBetweenFrames", Value::text("7")}},
         {{"WaitBetweenFrames", Value::dword(9)}},
         [](Settings& s) { s.WaitBetweenFrames = 5; },
         {"WaitBetweenFrames"}},
        {"texts of the wrong type and empty",
         {{"TransEffects", Value::dword(1)}, {"MusicDir", Value::dword(1)}},
         {{"ShowPictures", Value::text("")}},
         [](Settings& s) {
             s.TransEffects = std::string(30, '1');
             // A folder of the wrong type falls back to the root "c:\\", while a missing or empty
             // one would give "c:\\qvmusic\\".
             s.MusicDir = "c:\\";
             s.ShowPictures = std::string(20, '1');
         },
         {"TransEffects", "MusicDir", "ShowPictures"}},
        {"texts as stored, expandable ones unexpanded",
         {{"MusicDir", Value::expandText("%MUSIC%")}},
         {{"TransEffects", Value::text("011")}},
         [](Settings& s) {
             s.MusicDir = "%MUSIC%\\";
             // Three characters stay three: a short text is not padded to the 30 of the default.
             s.TransEffects = "011";
         },
         {"MusicDir", "TransEffects"}},
        {"random placement from a policy still turns stretching off",
         {{"RandomImagePosition", Value::dword(1)}},
         {},
         [](Settings& s) {
             s.RandomImagePosition = 1;
             // The own key has stretching on and no policy mentions it, yet the placement rule
             // clears it because random placement won. It stays out of the fixed names, since only
             // its value in the record was corrected.
             s.StretchImagesToFit = 0;
         },
         {"RandomImagePosition"}},
        {"scale modes: only the three",
         {{"StretchMode", Value::dword(9)}},
         {{"AllMonitors", Value::binary("\1")}},
         [](Settings& s) {
             s.StretchMode = ScaleMode::ToScreenShape;
             // This 1 is the default given for a wrong type, not the byte stored in the binary
             // value.
             s.AllMonitors = 1;
         },
         {"StretchMode", "AllMonitors"}},
        {"a valid scale mode",
         {},
         {{"StretchMode", Value::dword(1)}},
         [](Settings& s) { s.StretchMode = ScaleMode::FillScreen; },
         {"StretchMode"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryRegistry machine;
        MemoryRegistry user;  // the user's hive: own key and user policy alike
        store(machine, PolicyKeyPath, c.machine);
        store(user, PolicyKeyPath, c.userPolicy);
        store(user, ProductKeyPath, ownValues());
        Settings loaded;
        // The user's registry is passed twice: as the home of the own key and, after the
        // machine's, as the second policy source. That order is what gives the machine precedence.
        loadSettings(user, loaded, {&machine, &user});

        Settings expected = ownRecord();
        c.change(expected);
        EXPECT_EQ(fields(loaded), fields(expected));
        // Compared on its own, because expected never gets any fixed names and fields() must match
        // without them.
        EXPECT_EQ(loaded.fixedByPolicy, c.fixed);
        EXPECT_TRUE(machine.writes().empty());
        EXPECT_TRUE(user.writes().empty());
        // A load must leave no key open in either registry, whichever source supplied the values.
        EXPECT_FALSE(machine.keyOpen());
        EXPECT_FALSE(user.keyOpen());
    }
}

// No own key exists here, so each setting not fixed by policy is missing and gets its default
// stored. Of the nine defaults a first run writes, three are fixed, which leaves six.
TEST(SettingsPolicy, FirstRunWritesDefaultsOnlyForTheSettingsNoPolicyFixes) {
    MemoryRegistry machine;
    MemoryRegistry user;
    // A DWORD is no usable text for TransEffects, but it still fixes the setting and so keeps its
    // default from being written. The empty MusicDir below does the same.
    store(machine, PolicyKeyPath,
          {{"ShowFlag", Value::dword(0)}, {"TransEffects", Value::dword(3)}});
    store(user, PolicyKeyPath, {{"MusicDir", Value::text("")}});
    Settings loaded;
    loadSettings(user, loaded, {&machine, &user});

    std::vector<std::string> written;
    for (const Write& write : user.writes()) {
        EXPECT_EQ(write.key, ProductKeyPath) << write;
        written.push_back(write.name);
    }
    EXPECT_EQ(written, (std::vector<std::string>{"RandomImagePosition", "StretchImagesToFit",
                                                 "WaitBetweenFrames", "PlayMusic", "ShowPictures",
                                                 "AllMonitors"}));
    EXPECT_TRUE(machine.writes().empty());
    // The key is looked for first, so the value is asked for only where there is a key to hold it.
    EXPECT_FALSE(user.hasKey(ProductKeyPath) && user.value(ProductKeyPath, "ShowFlag"));
    // The empty policy text loads as the default folder, with its backslash, although that default
    // was not stored.
    EXPECT_EQ(loaded.MusicDir, "c:\\qvmusic\\");
}

TEST(SettingsPolicy, AReloadWithoutThePolicyForgetsWhatItFixed) {
    MemoryRegistry machine;
    MemoryRegistry user;
    store(machine, PolicyKeyPath, {{"ShowFlag", Value::dword(1)}});
    store(user, ProductKeyPath, ownValues());
    Settings loaded;
    // The same record goes through both loads on purpose: what the first one left in it must not
    // survive the second.
    loadSettings(user, loaded, {&machine, &user});
    // Without the policy's value in the record at this point, the rest of the test would prove
    // nothing, so it stops here.
    ASSERT_EQ(loaded.ShowFlag, 1);

    MemoryRegistry noPolicy;
    loadSettings(user, loaded, {&noPolicy, &user});
    EXPECT_EQ(fields(loaded), fields(ownRecord()));
    EXPECT_TRUE(loaded.fixedByPolicy.empty());
}

TEST(SettingsPolicy, SaveLeavesTheOwnValuesOfFixedSettingsAsTheyWere) {
    // Each pair holds the fixed names and the names still written, in saving order. A full save
    // writes nine values: two fixed leave seven. In the second pair five are fixed but only five
    // of the nine remain, since AllMonitors is not among the nine and takes nothing away.
    const std::vector<std::pair<Names, std::vector<std::string>>> cases = {
        {{"ShowFlag", "WaitBetweenFrames"},
         {"StretchImagesToFit", "RandomImagePosition", "TransEffects", "PlayMusic", "MusicDir",
          "ShowPictures", "StretchMode"}},
        {{"MusicDir", "TransEffects", "ShowPictures", "StretchMode", "AllMonitors"},
         {"WaitBetweenFrames", "StretchImagesToFit", "RandomImagePosition", "ShowFlag",
          "PlayMusic"}},
    };
    for (const auto& [fixed, expectedNames] : cases) {
        MemoryRegistry user;
        store(user, ProductKeyPath, ownValues());
        Settings record = ownRecord();
        // These two differ from the stored values, so in the first case a write that ignored the
        // fixed names would show up as a changed own value.
        record.ShowFlag = 1;
        record.WaitBetweenFrames = 2;
        record.fixedByPolicy = fixed;
        saveSettings(user, record);

        std::vector<std::string> written;
        for (const Write& write : user.writes()) {
            EXPECT_EQ(write.key, ProductKeyPath) << write;
            written.push_back(write.name);
        }
        EXPECT_EQ(written, expectedNames);
        for (const std::string& name : fixed)
            EXPECT_EQ(user.value(ProductKeyPath, name), ownValues().at(name)) << name;
    }
}

}  // namespace
