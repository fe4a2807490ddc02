#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "saver/settings/Settings.h"
#include "tests/unit/settings/MemoryRegistry.h"

// Every field of the record, to compare two records at once.
inline auto fields(const Settings& s) {
    return std::tie(s.RandomImagePosition, s.StretchImagesToFit, s.WaitBetweenFrames, s.PlayMusic,
                    s.MusicDir, s.ShowFlag, s.TransEffects, s.ShowPictures, s.StretchMode,
                    s.AllMonitors);
}

// A complete, valid key whose values all differ from the defaults but the
// two placements, given here, so a value replaced by mistake shows in the
// record.
inline std::map<std::string, MemoryRegistry::Value> completeKey(int random, int stretch) {
    using Value = MemoryRegistry::Value;
    return {
        {"RandomImagePosition", Value::dword(static_cast<std::uint32_t>(random))},
        {"StretchImagesToFit", Value::dword(static_cast<std::uint32_t>(stretch))},
        {"WaitBetweenFrames", Value::dword(12)},
        {"PlayMusic", Value::dword(0)},
        {"MusicDir", Value::text("d:\\music")},
        {"ShowFlag", Value::dword(0)},
        {"TransEffects", Value::text("101")},
        {"ShowPictures", Value::text("01100000000000000001")},
        {"StretchMode", Value::dword(2)},
        {"AllMonitors", Value::dword(0)},
    };
}

// The record that key loads as.
inline Settings completeRecord(int random, int stretch) {
    Settings s;
    s.RandomImagePosition = random;
    s.StretchImagesToFit = stretch;
    s.WaitBetweenFrames = 12;
    s.PlayMusic = 0;
    s.MusicDir = "d:\\music\\";
    s.ShowFlag = 0;
    s.TransEffects = "101";
    s.ShowPictures = "01100000000000000001";
    s.StretchMode = ScaleMode::WholePhotograph;
    s.AllMonitors = 0;
    return s;
}
