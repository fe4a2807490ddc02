#include <gtest/gtest.h>

#include "saver/setup/WebLinks.h"

namespace {

TEST(WebLinks, EachLinkOpensItsPageWithTheQueryTagAndShowsItWithout) {
    struct Case {
        WebLink link;
        const char* path;
    };
    const std::string site = std::string("http://") + QV_WEB_HOST;
    for (const Case c :
         {Case{WebLink::ScreensaverPage, "/screensavers/ostrell/"},
          Case{WebLink::StockPhotos, "/stock_photos/"}, Case{WebLink::Photography, "/photography/"},
          Case{WebLink::CustomScreensavers, "/custom_screensavers/"}}) {
        EXPECT_EQ(webLinkAddress(c.link), site + c.path + "?ostrell_abs");
        EXPECT_EQ(webLinkCaption(c.link), site + c.path);
    }
}

}  // namespace
