#pragma once

#include <windows.h>

namespace win {

// The keyboard of a dialog for the forms of the toolkit: Tab and Shift+Tab
// move through the controls in tab order (into panels and the active page),
// Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PageDown and Ctrl+PageUp turn the pages of
// a page control as in a property sheet, Enter presses the focused push
// button or else the default button, Esc the cancel button; arrows within
// groups and Alt+mnemonic work as in any dialog, and once a key is used the
// focus rectangle shows. Keys for a form without a focused control go to
// the form itself. Returns true when the message was a dialog key and has
// been handled.
bool handleDialogKey(MSG& message);

// The first control that Tab reaches on a form, or null.
HWND firstTabStop(HWND form);

}  // namespace win
