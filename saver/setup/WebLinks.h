#pragma once

#include <string>

// The four links of the About and Services pages to the maker's web site.
enum class WebLink { ScreensaverPage, StockPhotos, Photography, CustomScreensavers };

// The full address the link opens, for instance
// "http://www.quorvane.com/stock_photos/?ostrell_abs".
std::string webLinkAddress(WebLink link);
// The address as a link label shows it: without the query.
std::string webLinkCaption(WebLink link);
