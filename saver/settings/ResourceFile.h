#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

// The longest name, type or path the extraction takes.
inline constexpr std::size_t kLongestResourcePath = 255;

// A stored resource that could not be written to its file.
class ResourceFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Copies the resource of the program's own module named name, of type
// "JPG", "BMP", "MID" or "PNG", to the file at path, replacing any file
// there (read-only ones included). A missing resource writes nothing and is
// no error; a file that cannot be written raises ResourceFileError, and so
// do names and paths longer than 255 characters.
void extractResourceToFile(const std::string& name, const std::string& path,
                           const std::string& type);
