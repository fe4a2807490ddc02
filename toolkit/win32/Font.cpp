#include "toolkit/win32/Font.h"

#include <cstring>
#include <stdexcept>

namespace win {

namespace {

LOGFONTA describe(const std::string& face, int height, bool bold) {
    LOGFONTA font = {};
    font.lfHeight = height;
    font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfOutPrecision = OUT_DEFAULT_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfQuality = DEFAULT_QUALITY;
    font.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    std::strncpy(font.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    return font;
}

}  // namespace

Font::Font(const std::string& face, int height, bool bold) : Font(describe(face, height, bold)) {}

Font::Font(const LOGFONTA& description) : font_(CreateFontIndirectA(&description)) {
    if (!font_)
        throw std::runtime_error(std::string("Cannot create the font ") + description.lfFaceName);
}

Font Font::of(HWND window) {
    auto current = reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0));
    if (!current) current = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    LOGFONTA description = {};
    GetObjectA(current, sizeof description, &description);
    return Font(description);
}

LOGFONTA Font::description() const {
    LOGFONTA description = {};
    GetObjectA(font_.get(), sizeof description, &description);
    return description;
}

std::string Font::face() const { return description().lfFaceName; }
int Font::height() const { return description().lfHeight; }
bool Font::bold() const { return description().lfWeight >= FW_BOLD; }

Font Font::underlined() const {
    LOGFONTA underlined = description();
    underlined.lfUnderline = TRUE;
    return Font(underlined);
}

}  // namespace win
