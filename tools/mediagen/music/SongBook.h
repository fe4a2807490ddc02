#pragma once

#include "tools/mediagen/music/Score.h"

namespace mediagen {

// The four stored songs as scores, one file each.
Score americaTheBeautiful();
Score amazingGrace();
Score simpleGifts();
Score homeOnTheRange();

} // namespace mediagen
