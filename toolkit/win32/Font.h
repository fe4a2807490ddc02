#pragma once

#include <windows.h>

#include <string>

#include "toolkit/win32/Handles.h"

namespace win {

// A GDI font, owned. The height is as in LOGFONT: negative for the height of
// the characters, positive for the height of the character cell.
class Font {
public:
    Font(const std::string& face, int height, bool bold = false);
    explicit Font(const LOGFONTA& description);
    // The same font as a window has now (or the default GUI font).
    static Font of(HWND window);

    HFONT handle() const { return static_cast<HFONT>(font_.get()); }
    LOGFONTA description() const;
    std::string face() const;
    int height() const;
    bool bold() const;

    // The same font underlined, as a link shows its text.
    Font underlined() const;

private:
    UniqueGdiObject font_;
};

}  // namespace win
