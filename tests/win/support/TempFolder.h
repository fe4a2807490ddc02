#pragma once

#include <string>
#include <vector>

namespace bench {

// The temporary folder the programs under test see (with a final backslash).
std::string tempFolder();
// The names of the files directly in a folder.
std::vector<std::string> filesIn(const std::string& folder);
// The names of the folders directly in a folder.
std::vector<std::string> foldersIn(const std::string& folder);
bool fileExists(const std::string& path);
// The file exists and nothing holds it open for writing: the programs write
// their copies unshared, so a copy that exists may still be half written.
bool fileWritten(const std::string& path);
std::vector<unsigned char> readFile(const std::string& path);

}  // namespace bench
