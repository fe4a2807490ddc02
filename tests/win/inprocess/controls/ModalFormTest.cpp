#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "tests/win/inprocess/controls/ControlBench.h"
#include "tests/win/support/Input.h"
#include "toolkit/win32/Timer.h"
#include "toolkit/win32/controls/Button.h"

namespace {

// A form created hidden, as the programs make the forms they show modally;
// onActivate runs at each of its activations.
class ModalForm : public win::Form {
public:
    std::function<void()> onActivate;

    ModalForm() { create(); }
    ~ModalForm() override { close(); }

protected:
    CreateParams createParams() const override {
        CreateParams params;
        params.className = "TModalProbe";
        params.style = WS_POPUP | WS_CAPTION;
        params.centerOnScreen(200, 120);
        return params;
    }
    void FormActivate() override {
        if (onActivate) onActivate();
    }
};

// Runs an action once from inside the modal loop.
class Soon {
public:
    explicit Soon(std::function<void()> action) {
        timer_.setInterval(10);
        timer_.onTimer = [this, action] {
            timer_.setEnabled(false);
            action();
        };
    }

private:
    win::Timer timer_;
};

TEST(ModalForm, DisablesTheOtherFormsWhileShownThenGivesTheActivationBack) {
    bench::ControlHost owner;
    bench::ControlHost bystander(100, 80, "TBystander");
    owner.show();
    ASSERT_TRUE(bench::pumpUntil([&] { return GetActiveWindow() == owner.handle(); }));
    const int ownerActivations = owner.activations;

    ModalForm modal;
    bool ownerEnabledWhileModal = true;
    bool bystanderEnabledWhileModal = true;
    bool modalWasActive = false;
    modal.onActivate = [&] {
        ownerEnabledWhileModal = IsWindowEnabled(owner.handle());
        bystanderEnabledWhileModal = IsWindowEnabled(bystander.handle());
        modalWasActive = GetActiveWindow() == modal.handle();
        PostMessageA(modal.handle(), WM_CLOSE, 0, 0);
    };
    EXPECT_EQ(modal.showModal(), 0);

    EXPECT_FALSE(modal.exists());
    EXPECT_TRUE(modalWasActive);
    EXPECT_FALSE(ownerEnabledWhileModal);
    EXPECT_FALSE(bystanderEnabledWhileModal);
    EXPECT_TRUE(IsWindowEnabled(owner.handle()));
    EXPECT_TRUE(IsWindowEnabled(bystander.handle()));
    EXPECT_EQ(GetActiveWindow(), owner.handle());
    ASSERT_TRUE(bench::pumpUntil([&] { return owner.activations > ownerActivations; }));
}

TEST(ModalForm, ReturnsTheResultItWasGiven) {
    bench::ControlHost owner;
    ModalForm modal;
    modal.onActivate = [&] { modal.setModalResult(7); };
    EXPECT_EQ(modal.showModal(), 7);
    EXPECT_FALSE(modal.exists());
}

TEST(ModalForm, ItsLoopGivesItDialogKeys) {
    bench::ControlHost owner;
    ModalForm modal;
    win::Button yes(modal.handle(), {10, 10, 75, 25}, "&Yes");
    win::Button no(modal.handle(), {100, 10, 75, 25}, "&No");
    yes.setDefault(true);
    no.setCancel(true);
    yes.onClick = [&] { modal.setModalResult(1); };
    no.onClick = [&] { modal.setModalResult(2); };
    // The key is sent from inside the modal loop, to the modal form.
    const Soon escape([] { bench::pressKey(VK_ESCAPE); });
    EXPECT_EQ(modal.showModal(), 2);
}

TEST(ModalForm, ANestedModalFormReturnsToTheOneThatOpenedIt) {
    bench::ControlHost owner;
    ModalForm outer;
    HWND activeAfterInner = nullptr;
    bool ownerEnabledAfterInner = true;
    const Soon nested([&] {
        ModalForm inner;
        inner.onActivate = [&] { inner.setModalResult(3); };
        EXPECT_EQ(inner.showModal(), 3);
        activeAfterInner = GetActiveWindow();
        ownerEnabledAfterInner = IsWindowEnabled(owner.handle());
        outer.setModalResult(4);
    });
    HWND outerWindow = outer.handle();
    EXPECT_EQ(outer.showModal(), 4);
    EXPECT_EQ(activeAfterInner, outerWindow);
    EXPECT_FALSE(ownerEnabledAfterInner);  // still blocked by the outer one
    EXPECT_TRUE(IsWindowEnabled(owner.handle()));
    EXPECT_EQ(GetActiveWindow(), owner.handle());
}

TEST(ModalForm, CannotBeShownBeforeItIsCreated) {
    ModalForm modal;
    modal.close();
    EXPECT_THROW(modal.showModal(), std::logic_error);
}

TEST(ModalForm, AfterItAndAfterAMessageBoxTheFocusIsBackOnTheControlThatHadIt) {
    bench::ControlHost owner;
    win::Button first(owner.handle(), {10, 10, 75, 25}, "first");
    win::Button second(owner.handle(), {100, 10, 75, 25}, "second");
    second.setFocus();
    {
        ModalForm modal;
        win::Button inside(modal.handle(), {10, 10, 75, 25}, "inside");
        modal.onActivate = [&] { modal.setModalResult(1); };
        EXPECT_EQ(modal.showModal(), 1);
    }
    // As the setup dialog does after a test run.
    owner.setFocus();
    EXPECT_TRUE(second.focused());

    const Soon answer([] {
        if (HWND box = FindWindowA("#32770", "probe")) PostMessageA(box, WM_COMMAND, IDOK, 0);
    });
    MessageBoxA(owner.handle(), "text", "probe", MB_OK);
    EXPECT_TRUE(bench::pumpUntil([&] { return second.focused(); }));
}

}  // namespace
