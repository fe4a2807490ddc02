#pragma once

#include <string>
#include <vector>

// Looks through a folder for MIDI files.
class FolderListing {
public:
    virtual ~FolderListing() = default;
    // Names, without folder, of the entries matching "*.mid" in folder (which
    // ends in a backslash), whatever their attributes, in the order the file
    // system lists them, at most maxCount. Never raises: an error ends the
    // listing and what was found before it is returned.
    virtual std::vector<std::string> midiFiles(const std::string& folder, int maxCount) = 0;
};
