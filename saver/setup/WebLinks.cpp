#include "saver/setup/WebLinks.h"

namespace {

// The web site's host name is a setting of the build (QV_WEB_HOST).
constexpr char kWebSite[] = "http://" QV_WEB_HOST;
// Tells the web site which program sent the visitor.
constexpr char kQuery[] = "?ostrell_abs";

const char* pathOf(WebLink link) {
    switch (link) {
        case WebLink::ScreensaverPage: return "/screensavers/ostrell/";
        case WebLink::StockPhotos: return "/stock_photos/";
        case WebLink::Photography: return "/photography/";
        case WebLink::CustomScreensavers: return "/custom_screensavers/";
    }
    return "/";
}

}  // namespace

std::string webLinkAddress(WebLink link) { return webLinkCaption(link) + kQuery; }

std::string webLinkCaption(WebLink link) { return std::string(kWebSite) + pathOf(link); }
