#pragma once

// The setup dialog's stored pictures go through temporary files, as the
// picture loaders read files. Copies raise ResourceFileError when a file
// cannot be written.

#include <array>
#include <string>

inline constexpr std::size_t kDialogPictureCount = 4;

// The two thumbnails of the pair that starts at leftPicture.
void extractThumbnailPair(int leftPicture);
// The monitor's two photographs and the first pair of thumbnails.
void extractDialogPictures();
// The paths of all four copies.
std::array<std::string, kDialogPictureCount> dialogPictureFiles();
// Removes all four copies; a missing one is no error, and nothing raises.
void deleteDialogPictures();
