#pragma once

#include <array>
#include <memory>
#include <string>

#include "saver/app/ProcessState.h"
#include "saver/setup/AboutTexts.h"
#include "saver/setup/DialogPictures.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/win32/CrashContainment.h"
#include "toolkit/win32/Form.h"
#include "toolkit/win32/Timer.h"

namespace win {
class Button;
class Label;
class PageControl;
}  // namespace win
class ScreenPage;
class TransitionsPage;
class MusicPage;
class AboutPage;
class ServicesPage;
class PicturesPage;

// The setup dialog: six pages whose controls write straight into the
// settings record, a preview monitor redrawn twice a second, and OK (save
// and end), Cancel (end) and Test (run the saver with the unsaved settings).
class TSetup : public win::Form {
public:
    explicit TSetup(ProcessState& process);
    ~TSetup() override;

protected:
    CreateParams createParams() const override;
    void FormCreate() override;
    void FormActivate() override;
    void FormClose() override;
    void FormColoursChanged() override;

private:
    void dddClick();
    void eeeClick();
    void fffClick();
    void setThemeColor();
    void timerRandomImageTimer();
    void showManagedLine();

    ProcessState& process_;
    // Unscrambled once, as the program starts.
    const std::array<std::string, kAboutTextCount> aboutTexts_;
    bool firstActivation_ = false;
    // Made in advance: after a crash nothing is built that need not be.
    const std::array<std::string, kDialogPictureCount> pictureFiles_;
    // A crash while the dialog is open leaves none of its pictures behind.
    win::crash::CleanupAction crashCleanup_;
    // imgFlag: the small flag of the preview monitor.
    gfx::Bitmap smallFlag_;

    std::unique_ptr<win::PageControl> PageControl1;
    std::unique_ptr<ScreenPage> screenPage_;
    std::unique_ptr<TransitionsPage> transitionsPage_;
    std::unique_ptr<MusicPage> musicPage_;
    std::unique_ptr<AboutPage> aboutPage_;
    std::unique_ptr<ServicesPage> servicesPage_;
    std::unique_ptr<PicturesPage> picturesPage_;
    std::unique_ptr<win::Button> OKButton;
    std::unique_ptr<win::Button> cancelbutton;
    std::unique_ptr<win::Button> testbutton;
    // Only while a policy fixes a setting.
    std::unique_ptr<win::Label> managedLine_;
    win::Timer timerRandomImage;
};
