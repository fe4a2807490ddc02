#pragma once

#include <optional>
#include <string>

#include "toolkit/win32/Font.h"
#include "toolkit/win32/controls/Control.h"

namespace win {

enum class Alignment { Left, Center };

struct LabelStyle {
    bool wordWrap = false;  // else one line, cut at the right edge
    Alignment alignment = Alignment::Left;
};

// Static text over its parent's colour, in the form's font or its own.
class Label : public Control {
public:
    Label(HWND parent, const Bounds& bounds, const std::string& caption, LabelStyle style = {});

    void setCaption(const std::string& caption);
    std::string caption() const { return windowText(); }

    // A font of its own, kept when the form's font changes.
    void setFont(Font font);

    AccessibleFacts accessibleFacts(long child) const override;

protected:
    bool handleNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    // The text colour.
    virtual COLORREF textColor() const;

private:
    std::optional<Font> font_;
};

}  // namespace win
