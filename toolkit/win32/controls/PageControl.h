#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/win32/controls/Control.h"
#include "toolkit/win32/controls/TabSheet.h"

namespace win {

// Tabs with a page each. onChange runs after the user switches pages with
// the tabs; setting the page from code runs nothing.
class PageControl : public Control {
public:
    PageControl(HWND parent, const Bounds& bounds);
    ~PageControl() override;

    std::function<void()> onChange;

    TabSheet& addPage(const std::string& caption);
    int pageCount() const { return static_cast<int>(pages_.size()); }
    TabSheet& page(int index) const;
    std::string pageCaption(int index) const;

    // The active page, or -1 before the first is added.
    int activePage() const;
    void setActivePage(int index);

    // The next page, or the one before, round from the last to the first, as
    // Ctrl+Tab and Ctrl+Shift+Tab choose it: onChange runs as after a click
    // on its tab. A focus on the page that goes moves to the first control
    // of the page that comes (to the tabs when it has none).
    void selectNextPage(bool forward);

    // The page area in the control's client coordinates.
    RECT pageArea() const;

    void setBounds(const Bounds& bounds) override;

protected:
    bool handleNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void showActivePage();

    std::vector<std::unique_ptr<TabSheet>> pages_;
};

}  // namespace win
