#include "tools/mediagen/art/Digits.h"

#include <array>

namespace mediagen {

namespace {

constexpr int kDigitColumns = 5;
constexpr int kDigitRows = 7;

// One row of five dots a string, '#' for a dot.
constexpr std::array<std::array<const char*, kDigitRows>, 10> kFace{{
    {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "},
    {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "},
    {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"},
    {"#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "},
    {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "},
    {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "},
    {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "},
    {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "},
    {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "},
    {" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "},
}};

}  // namespace

int numberWidth(const std::string& digits, int scale) {
    return static_cast<int>(digits.size()) * (kDigitColumns + 1) * scale - scale;
}

void drawNumber(gfx::Bitmap& picture, int x, int y, const std::string& digits, int scale,
                gfx::Pixel colour) {
    for (char d : digits) {
        const auto& glyph = kFace[static_cast<std::size_t>(d - '0')];
        for (int row = 0; row < kDigitRows; ++row)
            for (int col = 0; col < kDigitColumns; ++col)
                if (glyph[row][col] == '#')
                    picture.fill({x + col * scale, y + row * scale, x + (col + 1) * scale,
                                  y + (row + 1) * scale},
                                 colour);
        x += (kDigitColumns + 1) * scale;
    }
}

}  // namespace mediagen
