#pragma once

#include <string>
#include <vector>

namespace bench {

// The Linux path Wine gives a Windows path, or an empty text outside Wine.
std::string unixPathOf(const std::string& windowsPath);

// Starts a Linux program (as the bench's own user) from the Wine side; true
// when it could be started. Wine hands back no handle to wait on: callers
// wait for what the program changes.
bool startUnixProgram(const std::string& unixProgram, const std::vector<std::string>& arguments);

}  // namespace bench
