#pragma once

#include "saver/screen/FolderListing.h"
#include "saver/screen/MediaDevice.h"
#include "saver/screen/MusicThread.h"

// The music on its own thread: lists the folder, plays its songs in order as
// the notifications come, skips on request, and returns once asked to stop,
// the device stopped and closed. Between the calls that may wait on the file
// system (listing a folder, opening a song outside the temporary folder) it
// lets the saver window know, and once a stop is asked it opens and plays
// nothing more. The device and the listing belong to the calling thread.
void runMusic(MediaDevice& device, FolderListing& listing, MusicThread& thread,
              const MusicFolders& folders);
