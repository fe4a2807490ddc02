// The tests' handler of http URLs: appends the URL the shell hands it to a
// record file, one line each.
//   url_recorder <record file> <url>
#include <windows.h>

#include <string>

#include "toolkit/win32/Handles.h"

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    // A URL split at blanks by an unquoted command still shows up whole.
    std::string line = argv[2];
    for (int i = 3; i < argc; ++i) line.append(" ").append(argv[i]);
    line += "\r\n";
    // Appending one whole line with one write keeps the lines of recorders
    // that run at once apart.
    win::UniqueFile record(CreateFileA(argv[1], FILE_APPEND_DATA,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                       FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!record) return 1;
    DWORD written = 0;
    const auto size = static_cast<DWORD>(line.size());
    return WriteFile(record.get(), line.data(), size, &written, nullptr) && written == size ? 0 : 1;
}
