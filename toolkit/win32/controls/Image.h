#pragma once

#include <string>

#include "toolkit/graphics/Bitmap.h"
#include "toolkit/win32/Handles.h"
#include "toolkit/win32/controls/Control.h"

namespace win {

// A small picture on a dialog: a bitmap (or an icon) unscaled from the top
// left corner, the parent's colour beyond it. With autoSize the control takes
// the picture's size at every load. A hidden image only holds its picture.
class Image : public Control {
public:
    Image(HWND parent, const Bounds& bounds);

    // Copies the picture.
    void setPicture(const gfx::Bitmap& picture);
    // To draw into; invalidate() shows the changes.
    gfx::Bitmap& picture() { return picture_; }
    const gfx::Bitmap& picture() const { return picture_; }
    void invalidate();

    // A BMP file; throws std::runtime_error when it cannot be read.
    void loadFromFile(const std::string& path);
    // A BMP file stored in the program as a resource of type "BMP"; throws
    // std::runtime_error when there is none or it cannot be read.
    void loadBmpResource(const std::string& name);
    // An ICON resource of the program, shown at its own size in place of the
    // picture; throws std::runtime_error when there is none.
    void loadIconResource(const std::string& name);

    void setAutoSize(bool autoSize) { autoSize_ = autoSize; }
    bool autoSize() const { return autoSize_; }

    // What a screen reader reads as a description of the picture.
    void setDescription(const std::string& description) { description_ = description; }
    AccessibleFacts accessibleFacts(long child) const override;

protected:
    bool handleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void pictureChanged(int width, int height);
    void paint();

    gfx::Bitmap picture_;
    UniqueIcon icon_;
    SIZE iconSize_ = {};
    bool autoSize_ = false;
    std::string description_;
};

}  // namespace win
