#include "saver/setup/ServicesPage.h"

#include "saver/setup/OpenWebLink.h"
#include "saver/setup/SetupTexts.h"
#include "saver/setup/WebLinks.h"
#include "toolkit/win32/BmpResource.h"

namespace {

constexpr win::LabelStyle kWrapped{true, win::Alignment::Left};
constexpr char kStockPhotosPicture[] = "SERVICE1";
constexpr char kPhotographyPicture[] = "SERVICE2";
constexpr char kCustomSaverPicture[] = "SERVICE3";

}  // namespace

ServicesPage::ServicesPage(win::TabSheet& sheet)
    : Image2(sheet.handle(), {8, 8, 65, 65}),
      Label15(sheet.handle(), {88, 8, 337, 57}, SetupText::StockPhotoOffer, kWrapped),
      Label18(sheet.handle(), {88, 80, 337, 15}, webLinkCaption(WebLink::StockPhotos)),
      Image3(sheet.handle(), {8, 108, 65, 65}),
      Label16(sheet.handle(), {88, 108, 337, 61}, SetupText::PhotographerOffer, kWrapped),
      Label19(sheet.handle(), {88, 176, 337, 15}, webLinkCaption(WebLink::Photography)),
      Image4(sheet.handle(), {8, 208, 65, 65}),
      Label17(sheet.handle(), {88, 208, 337, 57}, SetupText::CustomSaverOffer, kWrapped),
      Label20(sheet.handle(), {88, 272, 329, 15}, webLinkCaption(WebLink::CustomScreensavers)) {
    Image2.setPicture(win::loadBmpResource(kStockPhotosPicture));
    Image3.setPicture(win::loadBmpResource(kPhotographyPicture));
    Image4.setPicture(win::loadBmpResource(kCustomSaverPicture));
    Label18.setAddress(webLinkAddress(WebLink::StockPhotos));
    Label19.setAddress(webLinkAddress(WebLink::Photography));
    Label20.setAddress(webLinkAddress(WebLink::CustomScreensavers));
    Label18.onClick = [this] { Label18Click(); };
    Label19.onClick = [this] { Label19Click(); };
    Label20.onClick = [this] { Label20Click(); };
}

void ServicesPage::Label18Click() { openWebLink(WebLink::StockPhotos); }
void ServicesPage::Label19Click() { openWebLink(WebLink::Photography); }
void ServicesPage::Label20Click() { openWebLink(WebLink::CustomScreensavers); }
