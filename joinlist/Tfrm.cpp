#include "joinlist/Tfrm.h"

#include <shellapi.h>

#include "joinlist/AddressCheck.h"
#include "joinlist/SignUpUrl.h"
#include "toolkit/win32/Application.h"
#include "toolkit/win32/HighContrast.h"
#include "toolkit/win32/MessageDialog.h"

namespace {

constexpr char kClassName[] = "Tfrm";
constexpr char kCaption[] = "Sign Onto the Mailing List";
constexpr int kClientWidth = 493;
constexpr int kClientHeight = 356;
constexpr char kFontFace[] = "MS Sans Serif";
constexpr int kFontHeight = -11;
constexpr int kHeadingFontHeight = -16;
constexpr COLORREF kNavy = RGB(0, 0, 128);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr char kPictureName[] = "JOINLIST";
constexpr int kMaxAddressLength = 60;

constexpr char kSubscribe[] = "&Subscribe";
constexpr char kCancel[] = "&Cancel";
constexpr char kHeading[] =
    "Sign onto the SVLIST e-mail list for free announcements of new screensavers!";
constexpr char kExplanation[] =
    "This form will let you sign onto the SVLIST e-mail list. This list will provide free "
    "announcements on when new screensavers are released by Quorvane. Just enter your e-mail "
    "address below and press the \"Subscribe\" button.";
constexpr char kBrowserNote[] =
    "This will open a new browser window and let you know if the sign-on succeeded. Note that "
    "you should sign onto your Internet provider before continuing.";
constexpr char kPlaceholder[] = "Enter Your full Internet E-Mail Address Here!";
constexpr char kAskForAddress[] =
    "Please enter in your FULL Internet e-mail address, then press the \"Subscribe\" button.";
constexpr char kAddressRefused[] =
    "I'm sorry, but you need to enter your FULL Internet e-mail address.";
// What a screen reader reads for the address box, whose text is a hint, and
// for the picture.
constexpr char kAddressName[] = "Your e-mail address";
constexpr char kPictureDescription[] = "The screensaver's emblem";
constexpr char kCancelQuestion[] = "Exit without signing onto the mailing list. Are you sure?";

constexpr char kWebHost[] = QV_WEB_HOST;

void warn(const char* text) {
    MessageBeep(0);
    win::messageDlg(text, win::MessageType::Warning);
}

}  // namespace

Tfrm::CreateParams Tfrm::createParams() const {
    CreateParams params;
    params.className = kClassName;
    params.caption = kCaption;
    // A single border, and no maximise button: the layout has one size.
    params.style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    // The program's only window: it has the taskbar button.
    params.exStyle = WS_EX_APPWINDOW;
    params.centerOnScreen(kClientWidth, kClientHeight);
    return params;
}

void Tfrm::FormCreate() {
    setFont(win::Font(kFontFace, kFontHeight));

    Panel1.emplace(handle(), win::Bounds{160, 0, 337, 313}, win::Bevel::Space);
    colourTextPanel();
    const win::LabelStyle wrapped{.wordWrap = true};
    Label1.emplace(Panel1->handle(), win::Bounds{16, 16, 305, 81}, kHeading, wrapped);
    Label1->setFont(win::Font(kFontFace, kHeadingFontHeight, true));
    Label2.emplace(Panel1->handle(), win::Bounds{16, 104, 305, 57}, kExplanation, wrapped);
    Label3.emplace(Panel1->handle(), win::Bounds{16, 168, 305, 105}, kBrowserNote, wrapped);
    edtEmailAddress.emplace(Panel1->handle(), win::Bounds{16, 280, 305, 21}, kPlaceholder);
    edtEmailAddress->setMaxLength(kMaxAddressLength);
    edtEmailAddress->setAccessibleName(kAddressName);
    edtEmailAddress->onMouseDown = [this] { edtEmailAddressClick(); };
    edtEmailAddress->onEnter = [this](bool byLeftClick) { edtEmailAddressEnter(byLeftClick); };

    Panel2.emplace(handle(), win::Bounds{0, 0, 161, 313}, win::Bevel::Space);
    Panel2->setColor(kNavy);
    Image1.emplace(Panel2->handle(), win::Bounds{0, 0, 161, 313});
    Image1->setDescription(kPictureDescription);

    Button1.emplace(handle(), win::Bounds{320, 320, 75, 25}, kSubscribe);
    Button1->setDefault(true);
    Button1->onClick = [this] { Button1Click(); };
    Button2.emplace(handle(), win::Bounds{408, 320, 75, 25}, kCancel);
    Button2->setCancel(true);
    Button2->onClick = [this] { Button2Click(); };
    win::setTabOrder({&*Panel1, &*Button1, &*Button2});
    // Last: should it fail, the window still works, without its picture.
    Image1->loadBmpResource(kPictureName);
}

void Tfrm::FormActivate() { edtEmailAddress->setFocus(); }

void Tfrm::FormColoursChanged() { colourTextPanel(); }

// The texts are in the window text colour: under a high-contrast scheme
// they stand on the scheme's window colour, as white would hide white text.
void Tfrm::colourTextPanel() {
    Panel1->setColor(win::highContrastOn() ? GetSysColor(COLOR_WINDOW) : kWhite);
}

void Tfrm::edtEmailAddressClick() {
    if (edtEmailAddress->text() == kPlaceholder) edtEmailAddress->setText("");
}

void Tfrm::edtEmailAddressEnter(bool byLeftClick) {
    // Typing then replaces the text, unless the user clicked a place in it.
    if (!byLeftClick) edtEmailAddress->selectAll();
}

void Tfrm::Button1Click() {
    const std::string address = edtEmailAddress->text();
    if (address == kPlaceholder) {
        warn(kAskForAddress);
        edtEmailAddress->setFocus();
        edtEmailAddress->setText("");
        return;
    }
    if (!isAcceptableAddress(address)) {
        warn(kAddressRefused);
        edtEmailAddress->setFocus();
        return;
    }
    // The web page reports how the sign-up went; the program is done.
    ShellExecuteA(win::Application::instance().handle(), "open",
                  signUpUrl(kWebHost, address).c_str(), nullptr, nullptr, SW_SHOW);
    close();
}

void Tfrm::Button2Click() {
    MessageBeep(0);
    if (win::messageDlg(kCancelQuestion, win::MessageType::Confirmation) == win::DialogResult::Yes)
        close();
}
