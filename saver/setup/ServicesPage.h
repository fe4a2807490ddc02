#pragma once

#include "toolkit/win32/controls/Image.h"
#include "toolkit/win32/controls/Label.h"
#include "toolkit/win32/controls/LinkLabel.h"
#include "toolkit/win32/controls/TabSheet.h"

// The "Services" page: three offers of the maker, each with its picture and
// a link to its page.
class ServicesPage {
public:
    explicit ServicesPage(win::TabSheet& sheet);

private:
    void Label18Click();
    void Label19Click();
    void Label20Click();

    win::Image Image2;
    win::Label Label15;
    win::LinkLabel Label18;
    win::Image Image3;
    win::Label Label16;
    win::LinkLabel Label19;
    win::Image Image4;
    win::Label Label17;
    win::LinkLabel Label20;
};
