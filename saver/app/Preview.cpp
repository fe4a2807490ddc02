#include "saver/app/Preview.h"

// The thumbnails arrive with the stored media; until then the preview ends at once.
void runPreview(HWND) {}
