#pragma once

#include <functional>
#include <optional>
#include <string>

#include "toolkit/win32/Font.h"
#include "toolkit/win32/controls/Label.h"

namespace win {

// A label that acts as a link: the form's font underlined, blue, the hand
// cursor over it; onClick runs when it is clicked.
class LinkLabel : public Label {
public:
    LinkLabel(HWND parent, const Bounds& bounds, const std::string& caption, LabelStyle style = {});

    std::function<void()> onClick;

    static constexpr COLORREF kLinkColor = RGB(0, 0, 255);

    void formFontChanged(HFONT font) override;

    // The address a screen reader reads as the link's value.
    void setAddress(const std::string& address) { address_ = address; }
    AccessibleFacts accessibleFacts(long child) const override;

protected:
    bool handleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    bool handleNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    // Under a high-contrast scheme, the scheme's colour for links.
    COLORREF textColor() const override;

private:
    std::optional<Font> underlined_;
    std::string address_;
};

}  // namespace win
