#include "tests/win/support/UnixCommand.h"

#include <windows.h>

#include "toolkit/win32/Handles.h"

namespace bench {

namespace {

using UnixFileName = char*(CDECL*)(const wchar_t*);

std::wstring wide(const std::string& text) {
    const int length = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
    std::wstring result(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, result.data(), length);
    result.resize(static_cast<std::size_t>(length > 0 ? length - 1 : 0));
    return result;
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

std::string unixPathOf(const std::string& windowsPath) {
    const auto convert = reinterpret_cast<UnixFileName>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    if (!convert) return {};
    char* path = convert(wide(windowsPath).c_str());
    if (!path) return {};
    std::string result(path);
    HeapFree(GetProcessHeap(), 0, path);
    if (!result.empty() && result.back() == '/') result.pop_back();
    return result;
}

bool startUnixProgram(const std::string& unixProgram, const std::vector<std::string>& arguments) {
    // Drive Z: is the Unix root on the bench.
    std::string program = "Z:" + unixProgram;
    for (char& c : program)
        if (c == '/') c = '\\';
    std::string commandLine = quoted(program);
    for (const std::string& argument : arguments) commandLine += " " + quoted(argument);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info = {};
    if (!CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &info))
        return false;
    // Whatever Wine hands back is not ours to keep.
    win::UniqueHandle process(info.hProcess);
    win::UniqueHandle thread(info.hThread);
    return true;
}

}  // namespace bench
