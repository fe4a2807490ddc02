#pragma once

#include <optional>

#include "toolkit/win32/Form.h"
#include "toolkit/win32/controls/Button.h"
#include "toolkit/win32/controls/Edit.h"
#include "toolkit/win32/controls/Image.h"
#include "toolkit/win32/controls/Label.h"
#include "toolkit/win32/controls/Panel.h"

// The sign-up window: the user types an e-mail address, and Subscribe opens
// the list's sign-up page for it in the browser and ends the program.
class Tfrm : public win::Form {
protected:
    CreateParams createParams() const override;
    void FormCreate() override;
    void FormActivate() override;
    void FormColoursChanged() override;

private:
    void colourTextPanel();
    void Button1Click();
    void Button2Click();
    void edtEmailAddressClick();
    void edtEmailAddressEnter(bool byLeftClick);

    // The controls exist from FormCreate on: they need the window.
    std::optional<win::Panel> Panel1;
    std::optional<win::Label> Label1;
    std::optional<win::Label> Label2;
    std::optional<win::Label> Label3;
    std::optional<win::Edit> edtEmailAddress;
    std::optional<win::Panel> Panel2;
    std::optional<win::Image> Image1;
    std::optional<win::Button> Button1;
    std::optional<win::Button> Button2;
};
