#pragma once

#include <windows.h>

#include <optional>

#include "toolkit/graphics/Bitmap.h"
#include "toolkit/win32/CallbackWindow.h"
#include "toolkit/win32/Handles.h"

namespace win {

// A child window showing a picture unscaled from its top-left corner, black
// beyond it. The picture's pixels live in a DIB section for as long as the
// control shows it, so the screen is updated straight from the buffer that
// drawing writes to, and only where the picture's damage list says.
// Mouse input passes through to the parent, as over a picture painted on it.
class ImageControl : private gfx::PixelMemory {
public:
    // The picture must outlive the control; it gets its own memory back when
    // the control goes.
    ImageControl(HWND parent, gfx::Bitmap& picture);
    ImageControl(const ImageControl&) = delete;
    ImageControl& operator=(const ImageControl&) = delete;
    ~ImageControl();

    HWND handle() const { return window_.handle(); }

    // Position and size in the parent's client area.
    void setBounds(const gfx::Rect& bounds);

    // Puts the rectangles changed since the last call on the screen, then
    // clears the picture's damage list.
    void present();

private:
    gfx::Pixel* allocate(int width, int height) override;
    bool handleMessage(UINT message, LRESULT& result);
    void paint();

    gfx::Bitmap& picture_;
    UniqueMemoryDc memoryDc_;
    UniqueGdiObject section_;
    // The section is selected into memoryDc_ while it exists.
    std::optional<SelectedObject> selection_;
    CallbackWindow window_;
};

}  // namespace win
