#pragma once

// True when the display works with a colour palette (256 colours or fewer),
// which the slideshow cannot show properly.
bool displayUsesPalette();

// Tells the user so, in an error box centred on the screen.
void showPaletteMessage();
