#pragma once

#include <string>

#include "toolkit/win32/controls/Container.h"

namespace win {

class PageControl;

// One page of a page control: a container covering the page area (its
// origin is the page area's top left), shown while its page is active. Its
// background is the page texture of the visual style when one is on, else
// the colour of the form behind the page control.
class TabSheet : public Container {
public:
    const std::string& caption() const { return caption_; }
    PageControl& pageControl() const { return pages_; }

protected:
    void paintBackground(HDC dc) const override;

private:
    friend class PageControl;
    TabSheet(PageControl& pages, const std::string& caption);

    PageControl& pages_;
    std::string caption_;
};

}  // namespace win
