#pragma once

namespace win {

// Tells Windows (Vista and later) that the program draws for the screen's
// real pixels, so the system neither reports scaled sizes to it nor stretches
// its windows on a display scaled above 100 %. Looked up at run time, as
// Windows XP has no such function; call it before the first window exists.
void declareDpiAware();

}  // namespace win
