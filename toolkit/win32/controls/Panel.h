#pragma once

#include <optional>

#include "toolkit/win32/controls/Container.h"

namespace win {

enum class Bevel { None, Space, Raised, Lowered };

// A container for other controls (created with panel.handle() as their
// parent), with a bevel at its edge and a colour of its own or its parent's.
class Panel : public Container {
public:
    Panel(HWND parent, const Bounds& bounds, Bevel bevel = Bevel::Raised);

    void setColor(COLORREF color);
    // Shows the parent's colour again.
    void useParentColor();
    // Its own colour, if it has one.
    std::optional<COLORREF> color() const { return color_; }

    void setBevel(Bevel bevel);
    Bevel bevel() const { return bevel_; }

protected:
    bool handleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    void paintBackground(HDC dc) const override;

private:
    void paintBevel(HDC dc) const;

    Bevel bevel_;
    std::optional<COLORREF> color_;
};

}  // namespace win
