#include "saver/app/PaletteDisplay.h"

#include <windows.h>

namespace {

constexpr char kPaletteMessage[] =
    "Sorry, but you cannot run this screensaver without changing your color mode. See the "
    "readme file in the Ostrelle - QV program group for details.";
constexpr char kErrorCaption[] = "Error";

}  // namespace

void showPaletteMessage() {
    MessageBoxA(nullptr, kPaletteMessage, kErrorCaption, MB_OK | MB_ICONERROR | MB_TASKMODAL);
}
