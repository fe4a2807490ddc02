#pragma once

#include <cstddef>
#include <string>
#include <vector>

inline constexpr int kPhotographCount = 20;
inline constexpr int kStoredSongCount = 4;
// The longest name of a copy below: "l3jvbfr9a20.jpg".
inline constexpr std::size_t kLongestTemporaryFileName = 15;

// The temporary copies of the stored media, each in the temporary folder.
std::string photographFile(int number);  // "l3jvbfr9a<n>.jpg"
std::string flagStripFile();             // "flags.bmp"
std::string storedSongFile(int number);  // "b39fjxdaa<n>.mid"
std::string previewThumbnailFile();      // "resldtmp.bmp"
// Every copy the saver makes: the photographs, the flag strip, the songs.
std::vector<std::string> saverMediaFiles();
// The setup dialog's copies: its monitor's two photographs and the two
// thumbnails on show.
std::string largePreviewFile();    // "jj11.bmp"
std::string smallPreviewFile();    // "jj12.bmp"
std::string leftThumbnailFile();   // "znvfq1.bmp"
std::string rightThumbnailFile();  // "znvfq2.bmp"

// The stored resources behind them.
std::string photographResource(int number);  // "IMAGE<n>"
std::string thumbnailResource(int number);   // "MINI<n>"
std::string storedSongResource(int number);  // "SONG<n>"

// Copies the twenty photographs, the flag strip and the four songs to the
// temporary folder; raises when a file cannot be written.
void extractSaverMedia();
// Deletes those copies; never raises.
void cleanUpSaverMedia();
