// The real programs meet faults set up before or during a run: an unusable
// temporary folder, copies of the media locked, deleted, truncated or
// replaced by odd pictures, odd music folders, huge settings of every type,
// a preview host that goes away, two savers at once, odd arguments. Each row
// names its fault and the ending it must come to; every row also checks
// that nothing crashed, nothing hung, no error box showed that should not,
// and no temporary file stayed behind.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "tests/win/support/CrashSigns.h"
#include "tests/win/support/ErrorBox.h"
#include "tests/win/support/FolderFaults.h"
#include "tests/win/support/HostWindow.h"
#include "tests/win/support/Input.h"
#include "tests/win/support/JpegFixtures.h"
#include "tests/win/support/SaverUnderTest.h"
#include "tests/win/support/ScratchFolder.h"
#include "tests/win/support/ScreenPixels.h"
#include "tests/win/support/TempFolder.h"
#include "tests/win/support/UnixCommand.h"
#include "tests/win/support/WindowProbe.h"
#include "toolkit/graphics/BmpFile.h"

using namespace bench;

namespace {

constexpr gfx::Pixel kFixtureColour = gfx::rgb(230, 40, 160);
constexpr gfx::Pixel kFixtureGrey = gfx::rgb(235, 235, 235);
constexpr char kSecondPhotograph[] = "l3jvbfr9a2.jpg";
constexpr char kFlagStrip[] = "flags.bmp";

std::vector<std::string> sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

// The saver's copies of its media found in a folder.
std::vector<std::string> saverCopiesIn(const std::string& folder) {
    std::vector<std::string> found;
    for (const std::string& name : filesIn(folder)) {
        const bool copy = name.rfind("l3jvbfr9a", 0) == 0 || name.rfind("b39fjxdaa", 0) == 0 ||
                          name == kFlagStrip;
        if (copy) found.push_back(name);
    }
    return found;
}

void writeBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
    ASSERT_EQ(written, bytes.size()) << path;
}

std::vector<unsigned char> committed(const std::string& relativePath) {
    return readFile(sourceFile(relativePath));
}

bool closeTo(gfx::Pixel a, gfx::Pixel b) {
    constexpr int kTolerance = 16;
    return std::abs(int(gfx::redOf(a)) - int(gfx::redOf(b))) <= kTolerance &&
           std::abs(int(gfx::greenOf(a)) - int(gfx::greenOf(b))) <= kTolerance &&
           std::abs(int(gfx::blueOf(a)) - int(gfx::blueOf(b))) <= kTolerance;
}

std::string messageBoxesOf(DWORD processId) {
    std::string seen;
    for (const WindowInfo& window : topLevelWindowsOf(processId))
        if (window.className == kMessageBoxClass) {
            seen += " [box:";
            for (const std::string& text : staticTextsOf(window.handle)) seen += " " + text;
            seen += "]";
        }
    return seen;
}

// The common ending of every row: the program ends by itself, with the
// given exit code, and neither it nor Wine shows anything on the way.
void expectCleanEnd(const Process& program, DWORD exitCode = 0) {
    const auto code = program.waitForExit();
    ASSERT_TRUE(code) << "still runs" << messageBoxesOf(program.id());
    EXPECT_EQ(*code, exitCode);
    EXPECT_FALSE(aCrashReporterRuns());
    EXPECT_FALSE(aDialogShows());
}

bool screenIsBlack() {
    const gfx::Bitmap black(screenWidth(), screenHeight());
    return captureScreen() == black;
}

// ---------------------------------------------------------------- the saver

// What one row's fault works with. The faults in place (locks, mounts) go
// first, after the leftovers have been counted, then the folders.
struct FaultScene {
    ScratchFolder temp{"fault-temp"};
    ScratchFolder music{"fault-music"};
    std::string givenTemp = temp.path();
    std::string skipReason;
    std::vector<std::shared_ptr<void>> faults;
};

enum class Ending { RunsOnUntilAKey, EndsByItself };

struct SaverFault {
    const char* name;
    Ending ending;
    std::function<void(FaultScene&)> before = {};  // before the saver starts
    std::function<void(FaultScene&)> during = {};  // once its first picture shows
    std::vector<std::string> leftBehind = {};      // files the test itself holds open
    std::function<void(FaultScene&)> after = {};   // once it has ended
    // Whether pictures follow one another; with a stored TransEffects
    // longer than thirty the chosen position names no effect, no transition
    // starts and the screen stays black, a key still ending the saver.
    bool slideshowMoves = true;
    // Seconds each picture stands. Without a pause photograph 2 is read
    // again and again; with one it is read ahead, during the pause.
    int pause = 0;
};

void PrintTo(const SaverFault& row, std::ostream* out) { *out << row.name; }

// A copy replaced in one step: the saver never reads half a file.
void replaceInTemp(FaultScene& scene, const std::string& name,
                   const std::vector<unsigned char>& bytes) {
    const std::string side = scene.temp.file("qvbench-swap.tmp");
    writeBytes(side, bytes);
    EXPECT_TRUE(waitUntil([&] {
        return MoveFileExA(side.c_str(), scene.temp.file(name).c_str(),
                           MOVEFILE_REPLACE_EXISTING) != 0;
    })) << name;
}

void holdInTemp(FaultScene& scene, const std::string& name) {
    // The saver may be reading it at this very moment.
    EXPECT_TRUE(waitUntil([&] {
        auto held = std::make_shared<HeldFile>(scene.temp.file(name));
        if (!held->held()) return false;
        scene.faults.push_back(held);
        return true;
    })) << name;
}

void deleteInTemp(FaultScene& scene, const std::string& name) {
    EXPECT_TRUE(waitUntil([&] { return DeleteFileA(scene.temp.file(name).c_str()) != 0; })) << name;
}

// The fixture shows where photograph 2 does, then the slideshow moves on.
std::function<void(FaultScene&)> replaceAndWatch(const SolidJpeg& fixture) {
    return [fixture](FaultScene& scene) {
        replaceInTemp(scene, kSecondPhotograph, encodeJpeg(fixture));
        const gfx::Pixel colour =
            fixture.greyscale ? gfx::rgb(gfx::redOf(fixture.colour), gfx::redOf(fixture.colour),
                                         gfx::redOf(fixture.colour))
                              : fixture.colour;
        EXPECT_TRUE(waitUntil([&] { return closeTo(screenPixel(0, 0), colour); }))
            << "the picture never showed";
        EXPECT_TRUE(waitUntil([&] { return !closeTo(screenPixel(0, 0), colour); }))
            << "the slideshow stopped on it";
    };
}

std::function<void(FaultScene&)> replaceWith(std::vector<unsigned char> bytes) {
    return [bytes](FaultScene& scene) { replaceInTemp(scene, kSecondPhotograph, bytes); };
}

std::function<void(FaultScene&)> musicFiles(int count) {
    return [count](FaultScene& scene) {
        const std::vector<unsigned char> song = committed("saver/resources/SONG1.mid");
        for (int n = 1; n <= count; ++n)
            writeBytes(scene.music.file("song" + std::to_string(1000 + n) + ".mid"), song);
    };
}

void musicWithForeignNames(FaultScene& scene) {
    const std::vector<unsigned char> song = committed("saver/resources/SONG2.mid");
    const wchar_t* names[] = {L"Gr\u00fc\u00dfe.mid", L"\u043f\u0435\u0441\u043d\u044f.mid",
                              L"\u6b4c.mid"};
    for (const wchar_t* name : names) {
        const std::wstring path =
            std::wstring(scene.music.path().begin(), scene.music.path().end()) + name;
        HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        DWORD written = 0;
        WriteFile(file, song.data(), static_cast<DWORD>(song.size()), &written, nullptr);
        CloseHandle(file);
    }
}

std::string songsFolder(const FaultScene& scene) { return scene.music.path() + "songs\\"; }

void musicInASubfolder(FaultScene& scene) {
    ASSERT_TRUE(CreateDirectoryA(songsFolder(scene).c_str(), nullptr));
    const std::vector<unsigned char> song = committed("saver/resources/SONG3.mid");
    for (int n = 1; n <= 3; ++n) writeBytes(songsFolder(scene) + std::to_string(n) + ".mid", song);
    productKey().write("MusicDir", StoredValue::text(songsFolder(scene)));
}

// From the Linux side: the open song does not keep it from going.
void removeMusicFolderAndSkip(FaultScene& scene) {
    const std::string folder = songsFolder(scene);
    ASSERT_TRUE(startUnixProgram("/bin/rm", {"-rf", unixPathOf(folder)}));
    ASSERT_TRUE(waitUntil([&] { return !fileExists(folder); }));
    pressKey(VK_RIGHT);
}

// ------------------------------------------------------- huge settings

const char* const kDwordSettings[] = {"RandomImagePosition", "StretchImagesToFit",
                                      "WaitBetweenFrames",   "PlayMusic",
                                      "ShowFlag",            "AllMonitors"};
const char* const kTextSettings[] = {"MusicDir", "TransEffects", "ShowPictures"};
constexpr std::uint32_t kDwordDefaults[] = {0, 1, 5, 1, 1, 1};

// A megabyte: half a megabyte of "1", then NULs among other bytes.
StoredValue hugeValue(DWORD type) {
    StoredValue value;
    value.type = type;
    value.bytes.assign(512 * 1024, '1');
    const unsigned char tail[] = {0, 'x', 0, 0xE9, '\\', 0};
    while (value.bytes.size() < 1024 * 1024) value.bytes.insert(value.bytes.end(), tail, tail + 6);
    return value;
}

bool keepsText(DWORD type) { return type == REG_SZ || type == REG_EXPAND_SZ; }

std::function<void(FaultScene&)> hugeSettings(DWORD type) {
    return [type](FaultScene&) {
        const RegistryProbe key = productKey();
        key.deleteKey();
        for (const char* name : kDwordSettings) key.write(name, hugeValue(type));
        for (const char* name : kTextSettings) key.write(name, hugeValue(type));
    };
}

// The loader's rules: a DWORD that cannot be read as one gets its default,
// a text of a text type is kept as it is, any other type its default; then
// the setup dialog opens over the same values and closes again.
std::function<void(FaultScene&)> settingsRulesThenSetup(DWORD type) {
    return [type](FaultScene& scene) {
        const RegistryProbe key = productKey();
        for (std::size_t i = 0; i < std::size(kDwordSettings); ++i) {
            const auto stored = key.read(kDwordSettings[i]);
            ASSERT_TRUE(stored) << kDwordSettings[i];
            EXPECT_EQ(stored->type, DWORD{REG_DWORD}) << kDwordSettings[i];
            EXPECT_EQ(stored->asDword(), kDwordDefaults[i]) << kDwordSettings[i];
        }
        const std::string textDefaults[] = {"c:\\", std::string(30, '1'), std::string(20, '1')};
        for (std::size_t i = 0; i < std::size(kTextSettings); ++i) {
            const auto stored = key.read(kTextSettings[i]);
            ASSERT_TRUE(stored) << kTextSettings[i];
            if (keepsText(type)) {
                EXPECT_TRUE(stored->bytes == hugeValue(type).bytes) << kTextSettings[i];
            } else {
                EXPECT_EQ(stored->type, DWORD{REG_SZ}) << kTextSettings[i];
                EXPECT_EQ(stored->asText(), textDefaults[i]) << kTextSettings[i];
            }
        }

        Process setup = Process::start(saverProgram(), {"/c"}, scene.temp.asTemporaryFolder());
        const HWND dialog = waitForWindowOf(setup.id(), kSetupClass);
        ASSERT_NE(dialog, nullptr) << messageBoxesOf(setup.id());
        EXPECT_EQ(findWindowOf(setup.id(), kMessageBoxClass, false), nullptr);
        PostMessageA(dialog, WM_CLOSE, 0, 0);
        expectCleanEnd(setup);
        EXPECT_EQ(filesIn(scene.temp.path()), std::vector<std::string>{});
    };
}

SaverFault settingsRow(const char* name, DWORD type) {
    return {name, Ending::RunsOnUntilAKey,      hugeSettings(type), {},
            {},   settingsRulesThenSetup(type), !keepsText(type)};
}

// ------------------------------------------------------- the table

std::vector<SaverFault> saverFaults() {
    const std::vector<unsigned char> photograph = committed("saver/resources/IMAGE2.jpg");
    const std::vector<unsigned char> truncated(photograph.begin(),
                                               photograph.begin() + photograph.size() / 2);
    std::vector<unsigned char> corrupt = photograph;
    // The header stays; the data after it is noise.
    for (std::size_t i = 600; i < corrupt.size(); i += 7) corrupt[i] = 0xFF;

    return {
        // The temporary folder.
        {"TempFolderMissing", Ending::EndsByItself,
         [](FaultScene& scene) { scene.givenTemp = scene.temp.path() + "not-there\\"; }},
        {"TempFolderReadOnlyAttribute", Ending::RunsOnUntilAKey,
         [](FaultScene& scene) {
             // Windows writes into a folder marked read-only all the same.
             SetFileAttributesA(scene.temp.path().c_str(), FILE_ATTRIBUTE_READONLY);
             scene.faults.push_back(
                 std::shared_ptr<void>(nullptr, [path = scene.temp.path()](void*) {
                     SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                 }));
         }},
        {"TempFolderUnwritable", Ending::EndsByItself,
         [](FaultScene& scene) {
             auto fault = std::make_shared<ImmutableFolder>(scene.temp.path());
             if (!fault->held()) scene.skipReason = "chattr +i is not available on this bench";
             scene.faults.push_back(fault);
         }},
        {"TempFolderFull", Ending::EndsByItself,
         [](FaultScene& scene) {
             auto fault = std::make_shared<SmallFileSystem>(scene.temp.path(), 64);
             if (!fault->held()) scene.skipReason = "no tmpfs can be mounted on this bench";
             scene.faults.push_back(fault);
         }},
        {"TempFolderIsAFile",
         Ending::EndsByItself,
         [](FaultScene& scene) {
             writeBytes(scene.temp.file("a-file"), {'x'});
             scene.givenTemp = scene.temp.file("a-file") + "\\";
         },
         {},
         {"a-file"}},
        // Too long for the system's temporary path: the saver falls back on C:\.
        {"TempFolderPathTooLong",
         Ending::RunsOnUntilAKey,
         [](FaultScene& scene) {
             scene.givenTemp = scene.temp.path() + std::string(300, 'l') + "\\";
         },
         [](FaultScene&) { EXPECT_TRUE(waitUntil([] { return !saverCopiesIn("C:\\").empty(); })); },
         {},
         [](FaultScene&) { EXPECT_EQ(saverCopiesIn("C:\\"), std::vector<std::string>{}); }},
        // The copies of the media, while the saver runs.
        {"PhotographLocked",
         Ending::EndsByItself,
         {},
         [](FaultScene& scene) { holdInTemp(scene, kSecondPhotograph); },
         {kSecondPhotograph}},
        {"PhotographDeleted",
         Ending::EndsByItself,
         {},
         [](FaultScene& scene) { deleteInTemp(scene, kSecondPhotograph); }},
        {"PhotographTruncated", Ending::EndsByItself, {}, replaceWith(truncated)},
        {"FlagStripLockedBeforeTheRun",
         Ending::EndsByItself,
         [](FaultScene& scene) { holdInTemp(scene, kFlagStrip); },
         {},
         {kFlagStrip}},
        {"FlagStripLocked",
         Ending::RunsOnUntilAKey,
         {},
         [](FaultScene& scene) { holdInTemp(scene, kFlagStrip); },
         {kFlagStrip}},
        {"FlagStripDeleted",
         Ending::RunsOnUntilAKey,
         {},
         [](FaultScene& scene) { deleteInTemp(scene, kFlagStrip); }},
        {"FlagStripTruncated",
         Ending::RunsOnUntilAKey,
         {},
         [](FaultScene& scene) {
             replaceInTemp(scene, kFlagStrip, {'B', 'M'});
         }},
        // Photograph 2 replaced by pictures of every odd kind.
        {"PhotographCorrupt", Ending::EndsByItself, {}, replaceWith(corrupt)},
        {"PhotographNotAJpeg", Ending::EndsByItself, {}, replaceWith({'n', 'o', 'p', 'e'})},
        {"PhotographCorruptReadDuringAPause",
         Ending::EndsByItself,
         {},
         replaceWith(corrupt),
         {},
         {},
         true,
         2},
        {"PhotographProgressive",
         Ending::RunsOnUntilAKey,
         {},
         replaceAndWatch({1024, 768, kFixtureColour, false, true})},
        {"PhotographGreyscale",
         Ending::RunsOnUntilAKey,
         {},
         replaceAndWatch({1024, 768, kFixtureGrey, true, false})},
        {"PhotographOnePixel",
         Ending::RunsOnUntilAKey,
         {},
         replaceAndWatch({1, 1, kFixtureColour, false, false})},
        {"PhotographHuge",
         Ending::RunsOnUntilAKey,
         {},
         replaceAndWatch({8000, 8000, kFixtureColour, false, false})},
        // All of its coefficients would not fit the decoder's memory limit.
        {"PhotographHugeProgressive",
         Ending::EndsByItself,
         {},
         replaceWith(encodeJpeg({8000, 8000, kFixtureColour, false, true}))},
        // The music folder.
        {"MusicFolderOf401Songs", Ending::RunsOnUntilAKey, musicFiles(401)},
        {"MusicFolderWithACorruptSong", Ending::RunsOnUntilAKey,
         [](FaultScene& scene) {
             writeBytes(scene.music.file("broken.mid"), {'M', 'T', 'h', 'd', 0});
         }},
        {"MusicFolderWithForeignNames", Ending::RunsOnUntilAKey, musicWithForeignNames},
        {"MusicFolderDeletedWhilePlaying", Ending::RunsOnUntilAKey, musicInASubfolder,
         removeMusicFolderAndSkip},
        // Every setting a megabyte long, of each registry type.
        settingsRow("SettingsOfAMegabyteText", REG_SZ),
        settingsRow("SettingsOfAMegabyteExpandText", REG_EXPAND_SZ),
        settingsRow("SettingsOfAMegabyteBinary", REG_BINARY),
        settingsRow("SettingsOfAMegabyteDword", REG_DWORD),
        settingsRow("SettingsOfAMegabyteQword", REG_QWORD),
        settingsRow("SettingsOfAMegabyteMultiText", REG_MULTI_SZ),
        settingsRow("SettingsOfAMegabyteNone", REG_NONE),
    };
}

class SaverFaults : public ::testing::TestWithParam<SaverFault> {
protected:
    void TearDown() override { productKey().deleteKey(); }
};

TEST_P(SaverFaults, EndAsExpected) {
    const SaverFault& row = GetParam();
    FaultScene scene;
    const RegistryProbe key = productKey();
    key.deleteKey();
    // Photographs 1 and 2 in turn, with no pause unless the row asks for
    // one: a fault on photograph 2 is met soon, whenever it came.
    key.write("WaitBetweenFrames", StoredValue::dword(static_cast<DWORD>(row.pause)));
    key.write("ShowPictures", StoredValue::text("11"));
    key.write("MusicDir", StoredValue::text(scene.music.path()));
    if (row.before) row.before(scene);
    if (!scene.skipReason.empty()) GTEST_SKIP() << scene.skipReason;
    ASSERT_FALSE(HasFatalFailure());

    Process saver = Process::start(saverProgram(), {"/s"},
                                   {{"TMP", scene.givenTemp}, {"TEMP", scene.givenTemp}});
    if (row.during || row.ending == Ending::RunsOnUntilAKey) {
        ASSERT_NE(waitForSaverInFront(saver), nullptr);
        if (row.slideshowMoves) {
            ASSERT_TRUE(waitUntil([] { return !screenIsBlack(); })) << "no picture";
        }
    }
    if (row.during) row.during(scene);
    if (row.ending == Ending::RunsOnUntilAKey) {
        if (row.slideshowMoves) {
            const gfx::Bitmap shown = captureScreen();
            EXPECT_TRUE(waitUntil([&] { return !(captureScreen() == shown); })) << "nothing moves";
        }
        ASSERT_TRUE(saver.running());
        EXPECT_EQ(messageBoxesOf(saver.id()), "");
        pressKey(VK_ESCAPE);
    }
    expectCleanEnd(saver);
    EXPECT_EQ(sorted(filesIn(scene.temp.path())), row.leftBehind);
    if (row.after) row.after(scene);
}

INSTANTIATE_TEST_SUITE_P(Matrix, SaverFaults, ::testing::ValuesIn(saverFaults()),
                         [](const auto& info) { return std::string(info.param.name); });

// ----------------------------------------------------------- the preview

enum class HostGoes { RightAfterStart, DuringTheFirstDrawing, AfterSomeFrames };

struct PreviewFault {
    const char* name;
    HostGoes when;
};
void PrintTo(const PreviewFault& row, std::ostream* out) { *out << row.name; }

bool hostShowsThumbnail(const HostWindow& host, int number) {
    const gfx::Bitmap thumbnail =
        gfx::decodeBmp(committed("saver/resources/MINI" + std::to_string(number) + ".bmp"));
    const gfx::Bitmap shown = captureWindow(host.handle());
    gfx::Bitmap corner(thumbnail.width(), thumbnail.height());
    corner.copyFrom(shown, corner.bounds());
    return corner == thumbnail;
}

class PreviewFaults : public ::testing::TestWithParam<PreviewFault> {};

TEST_P(PreviewFaults, TheHostGoingEndsThePreviewSilently) {
    ScratchFolder temp("fault-preview");
    HostWindow host(200, 150, true);
    const auto handle = reinterpret_cast<std::uintptr_t>(host.handle());
    Process preview =
        Process::start(saverProgram(), {"/p", std::to_string(handle)}, temp.asTemporaryFolder());
    switch (GetParam().when) {
        case HostGoes::RightAfterStart: break;
        case HostGoes::DuringTheFirstDrawing:
            // The thumbnail's file lives only while it is drawn: catch it
            // there, or as the first pixels show.
            ASSERT_TRUE(waitUntil(
                [&] {
                    return fileExists(temp.file("resldtmp.bmp")) || hostShowsThumbnail(host, 1);
                },
                kPatience));
            break;
        case HostGoes::AfterSomeFrames:
            ASSERT_TRUE(waitUntil([&] { return hostShowsThumbnail(host, 2); }));
            break;
    }
    host.destroy();
    expectCleanEnd(preview);
    EXPECT_EQ(filesIn(temp.path()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Matrix, PreviewFaults,
    ::testing::Values(PreviewFault{"RightAfterStart", HostGoes::RightAfterStart},
                      PreviewFault{"DuringTheFirstDrawing", HostGoes::DuringTheFirstDrawing},
                      PreviewFault{"AfterSomeFrames", HostGoes::AfterSomeFrames}),
    [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------- two savers at once

struct TwoStarts {
    const char* name;
    bool fromTwoThreads;
};
void PrintTo(const TwoStarts& row, std::ostream* out) { *out << row.name; }

std::vector<Process> startTwoSavers(const ScratchFolder& temp, bool fromTwoThreads) {
    const auto start = [&] {
        return Process::start(saverProgram(), {"/s"}, temp.asTemporaryFolder());
    };
    std::vector<Process> savers;
    if (!fromTwoThreads) {
        savers.push_back(start());
        savers.push_back(start());
        return savers;
    }
    // Both threads wait at the same gate, opened once both stand there.
    const win::UniqueHandle gate(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    std::optional<Process> started[2];
    std::vector<std::thread> threads;
    for (std::optional<Process>& process : started)
        threads.emplace_back([&] {
            WaitForSingleObject(gate.get(), INFINITE);
            process.emplace(start());
        });
    SetEvent(gate.get());
    for (std::thread& thread : threads) thread.join();
    for (std::optional<Process>& process : started) savers.push_back(std::move(*process));
    return savers;
}

class InstanceFaults : public ::testing::TestWithParam<TwoStarts> {
protected:
    void TearDown() override { productKey().deleteKey(); }
};

TEST_P(InstanceFaults, OnlyOneSaverShowsAndTheOtherEndsSilently) {
    ScratchFolder temp("fault-twice");
    productKey().deleteKey();
    std::vector<Process> savers = startTwoSavers(temp, GetParam().fromTwoThreads);
    // The one that lost the race ends at once, the other shows its window.
    ASSERT_TRUE(waitUntil([&] { return savers[0].running() != savers[1].running(); }));
    Process& loser = savers[0].running() ? savers[1] : savers[0];
    Process& winner = savers[0].running() ? savers[0] : savers[1];
    EXPECT_EQ(loser.waitForExit(), DWORD{0});
    EXPECT_NE(waitForSaverInFront(winner), nullptr);
    EXPECT_EQ(findWindowOf(loser.id(), kSaverClass, false), nullptr);
    ASSERT_TRUE(waitUntil([] { return !screenIsBlack(); }));
    pressKey(VK_ESCAPE);
    expectCleanEnd(winner);
    EXPECT_EQ(filesIn(temp.path()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Matrix, InstanceFaults,
                         ::testing::Values(TwoStarts{"BackToBack", false},
                                           TwoStarts{"FromTwoThreads", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------- the helper programs

struct SetSaverArgument {
    const char* name;
    std::string commandLineTail;
    DWORD exitCode;
};
void PrintTo(const SetSaverArgument& row, std::ostream* out) { *out << row.name; }

// The longest command line Windows passes on is 32767 characters.
constexpr std::size_t kLongestArgument = 32000;

class SetSaverFaults : public ::testing::TestWithParam<SetSaverArgument> {};

TEST_P(SetSaverFaults, RefusesWithItsMessageAndExitCode) {
    const std::string program = programFolder() + "setsaver.exe";
    std::string commandLine = "\"" + program + "\" " + GetParam().commandLineTail;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info = {};
    ASSERT_TRUE(CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                               nullptr, nullptr, &startup, &info));
    const win::UniqueHandle process(info.hProcess);
    const win::UniqueHandle thread(info.hThread);
    const SeenBox box = answerMessageBoxOf(info.dwProcessId);
    EXPECT_NE(box.window.handle, nullptr) << "no message";
    ASSERT_EQ(WaitForSingleObject(process.get(), static_cast<DWORD>(kPatience.count())),
              WAIT_OBJECT_0);
    DWORD code = 0;
    GetExitCodeProcess(process.get(), &code);
    EXPECT_EQ(code, GetParam().exitCode);
    EXPECT_FALSE(aCrashReporterRuns());
}

INSTANTIATE_TEST_SUITE_P(
    Matrix, SetSaverFaults,
    ::testing::Values(SetSaverArgument{"LongestPath", "C:\\" + std::string(kLongestArgument, 'q'),
                                       2},
                      SetSaverArgument{"LongestQuotedPath",
                                       "\"C:\\" + std::string(kLongestArgument, 'q') + "\"", 2},
                      SetSaverArgument{"UnclosedQuote", "\"C:\\no such saver.scr", 2},
                      SetSaverArgument{"OnlyAQuote", "\"", 1},
                      SetSaverArgument{"EmptyQuotes", "\"\" C:\\windows\\notepad.exe", 1},
                      SetSaverArgument{"QuotesInside", "C:\\wi\"ndo\"ws\\no\"\"ne.scr", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JoinListFaults, TwoAtOnceEachShowAndEndCleanly) {
    Process first = Process::start(programFolder() + "joinlist.exe", {});
    Process second = Process::start(programFolder() + "joinlist.exe", {});
    for (Process* program : {&first, &second}) {
        const HWND window = waitForWindowOf(program->id(), "Tfrm");
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(messageBoxesOf(program->id()), "");
        PostMessageA(window, WM_CLOSE, 0, 0);
        expectCleanEnd(*program);
    }
}

// ------------------------------------------------------------ screen sizes

// Run once per size, each on a virtual display of that size (see the
// suite's labels): the saver covers it, a transition runs, the files go.
class Screens : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    void TearDown() override { productKey().deleteKey(); }
};

TEST_P(Screens, TheSaverCoversTheScreenAndCleansUp) {
    const auto [width, height] = GetParam();
    ASSERT_EQ(screenWidth(), width);
    ASSERT_EQ(screenHeight(), height);
    ScratchFolder temp("fault-screen");
    productKey().deleteKey();
    productKey().write("WaitBetweenFrames", StoredValue::dword(0));
    Process saver = Process::start(saverProgram(), {"/s"}, temp.asTemporaryFolder());
    const HWND window = waitForSaverInFront(saver);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(waitUntil([] { return !screenIsBlack(); })) << "no picture";
    RECT covered = {};
    GetWindowRect(window, &covered);
    EXPECT_EQ(covered.left, 0);
    EXPECT_EQ(covered.top, 0);
    EXPECT_EQ(covered.right, width);
    EXPECT_EQ(covered.bottom, height);
    const gfx::Bitmap shown = captureScreen();
    EXPECT_TRUE(waitUntil([&] { return !(captureScreen() == shown); })) << "no transition";
    pressKey(VK_ESCAPE);
    expectCleanEnd(saver);
    EXPECT_EQ(filesIn(temp.path()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Matrix, Screens,
                         ::testing::Values(std::pair{640, 480}, std::pair{3840, 2160},
                                           std::pair{7680, 4320}, std::pair{1080, 1920}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

}  // namespace
