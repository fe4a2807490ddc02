#include "saver/setup/AboutPage.h"

#include "saver/setup/OpenWebLink.h"
#include "saver/setup/SetupTexts.h"
#include "saver/setup/WebLinks.h"

namespace {

constexpr char kAboutIcon[] = "ABOUTICON";
constexpr win::LabelStyle kWrapped{true, win::Alignment::Left};

}  // namespace

AboutPage::AboutPage(win::TabSheet& sheet)
    : Image1(sheet.handle(), {8, 16, 32, 32}),
      label22(sheet.handle(), {48, 16, 377, 73}, "", kWrapped),
      label23(sheet.handle(), {8, 96, 417, 73}, "", kWrapped),
      label24(sheet.handle(), {8, 176, 417, 73}, "", kWrapped),
      Label14(sheet.handle(), {8, 256, 417, 33}, SetupText::WebPageLink,
              {true, win::Alignment::Center}) {
    Image1.setAutoSize(true);
    Image1.loadIconResource(kAboutIcon);
    Label14.setAddress(webLinkAddress(WebLink::ScreensaverPage));
    Label14.onClick = [this] { Label14Click(); };
}

void AboutPage::showTexts(const std::array<std::string, kAboutTextCount>& texts) {
    label22.setCaption(texts[0]);
    label23.setCaption(texts[1]);
    label24.setCaption(texts[2]);
}

void AboutPage::Label14Click() { openWebLink(WebLink::ScreensaverPage); }
