#pragma once

#include <array>
#include <string>

#include "saver/setup/AboutTexts.h"
#include "toolkit/win32/controls/Image.h"
#include "toolkit/win32/controls/Label.h"
#include "toolkit/win32/controls/LinkLabel.h"
#include "toolkit/win32/controls/TabSheet.h"

// The "About" page: the product's icon and texts, and a link to its web page.
class AboutPage {
public:
    explicit AboutPage(win::TabSheet& sheet);

    void showTexts(const std::array<std::string, kAboutTextCount>& texts);

private:
    void Label14Click();

    win::Image Image1;
    win::Label label22;
    win::Label label23;
    win::Label label24;
    win::LinkLabel Label14;
};
