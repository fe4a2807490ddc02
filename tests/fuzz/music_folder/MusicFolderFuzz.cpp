// The music over any folder: file names of any bytes and number (past the
// 400 the list keeps), then any order of song ends, skips, stops and
// failures of the device.
//
// Input: the names, separated by byte 1, up to a byte 0; then one byte per
// event: a notification, a skip, the device failing to close, to stop, or
// to open the next song, or the window closing.
//
// Checked: only listed songs are opened, each with its folder; the song
// position stays on the list; after the window closes nothing is opened.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "saver/screen/Music.h"
#include "saver/settings/Backslash.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/unit/screen/ScreenFakes.h"

namespace {

constexpr char kMusicDir[] = "d:\\music";
constexpr char kMusicFolder[] = "d:\\music\\";
constexpr char kTemporaryFolder[] = "c:\\temp\\";

bool listed(const std::string& path, const std::string& folder,
            const std::set<std::string>& names) {
    return path.rfind(folder, 0) == 0 && names.count(path.substr(folder.size())) > 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::uint8_t* end = data + size;
    const std::uint8_t* namesEnd = std::find(data, end, 0);
    std::vector<std::string> names(1);
    for (const std::uint8_t* at = data; at < namesEnd; ++at) {
        if (*at == 1)
            names.emplace_back();
        else
            names.back() += static_cast<char>(*at);
    }
    if (namesEnd == data) names.clear();
    const std::vector<std::string> storedSongs = {"b39fjxdaa1.mid", "b39fjxdaa2.mid",
                                                  "b39fjxdaa3.mid", "b39fjxdaa4.mid"};

    FakeMediaDevice device;
    FakeFolderListing listing;
    listing.folders[kMusicFolder] = names;
    listing.folders[kTemporaryFolder] = storedSongs;
    Music music(device, listing);
    music.start(kMusicDir, kTemporaryFolder);

    std::size_t callsBeforeClosing = 0;
    bool closed = false;
    for (const std::uint8_t* at = std::min(namesEnd + 1, end); at < end; ++at) {
        switch (*at % 6) {
            case 0: music.musicPlayerNotify(); break;
            case 1: music.skip(); break;
            case 2: device.failClose = !device.failClose; break;
            case 3: device.failStop = !device.failStop; break;
            case 4:
                if (!music.files().empty()) {
                    const std::size_t next =
                        static_cast<std::size_t>(music.songPosition()) % music.files().size();
                    device.unopenable.insert(withTrailingBackslash(music.folder()) +
                                             music.files()[next]);
                }
                break;
            case 5:
                if (!closed) callsBeforeClosing = device.calls.size();
                closed = true;
                music.stopForClose();
                break;
        }
        require(music.songPosition() >= 1 &&
                music.songPosition() <= std::max<int>(1, static_cast<int>(music.files().size())));
    }
    const std::set<std::string> musicNames(names.begin(), names.end());
    const std::set<std::string> storedNames(storedSongs.begin(), storedSongs.end());
    for (const std::string& path : device.opened())
        require(listed(path, kMusicFolder, musicNames) ||
                listed(path, kTemporaryFolder, storedNames));
    if (closed)
        for (std::size_t i = callsBeforeClosing; i < device.calls.size(); ++i)
            require(device.calls[i].rfind("open ", 0) != 0);
    return 0;
}
