#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/win/inprocess/controls/ControlBench.h"
#include "tests/win/support/ErrorBox.h"
#include "toolkit/win32/MessageDialog.h"

namespace {

struct DialogCase {
    const char* name;
    win::MessageType type;
    int pressed;
    win::DialogResult result;
    const char* caption;
    std::vector<std::string> buttons;
    LPCSTR icon;
};

class MessageDialog : public testing::TestWithParam<DialogCase> {};

TEST_P(MessageDialog, ShowsItsCaptionIconAndButtonsOwnedByTheActiveForm) {
    const DialogCase& c = GetParam();
    bench::ControlHost host;
    auto box = bench::dismissNextMessageBox(c.pressed);
    EXPECT_EQ(win::messageDlg("Exit without signing onto the mailing list. Are you sure?", c.type),
              c.result);
    const bench::SeenBox seen = box.get();
    EXPECT_EQ(seen.window.text, c.caption);
    EXPECT_EQ(seen.window.owner, host.handle());
    EXPECT_EQ(seen.texts, std::vector<std::string>{
                              "Exit without signing onto the mailing list. Are you sure?"});
    EXPECT_EQ(seen.buttons, c.buttons);
    EXPECT_EQ(seen.icon, LoadIcon(nullptr, c.icon));
    EXPECT_TRUE(IsWindowEnabled(host.handle()));
}

INSTANTIATE_TEST_SUITE_P(Toolkit, MessageDialog,
                         testing::Values(DialogCase{"Warning",
                                                    win::MessageType::Warning,
                                                    IDOK,
                                                    win::DialogResult::Ok,
                                                    "Warning",
                                                    {"OK"},
                                                    IDI_EXCLAMATION},
                                         DialogCase{"ConfirmedWithYes",
                                                    win::MessageType::Confirmation,
                                                    IDYES,
                                                    win::DialogResult::Yes,
                                                    "Confirm",
                                                    {"&Yes", "&No"},
                                                    IDI_QUESTION},
                                         DialogCase{"RefusedWithNo",
                                                    win::MessageType::Confirmation,
                                                    IDNO,
                                                    win::DialogResult::No,
                                                    "Confirm",
                                                    {"&Yes", "&No"},
                                                    IDI_QUESTION}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MessageDialog, ClosingGivesTheActivationBackWithoutActivatingTheFormAnew) {
    bench::ControlHost host;
    const int activations = host.activations;
    auto box = bench::dismissNextMessageBox();
    win::messageDlg("Your screen is set up with a small resolution.", win::MessageType::Warning);
    box.get();
    ASSERT_TRUE(bench::pumpUntil([&] { return GetActiveWindow() == host.handle(); }));
    bench::settle();
    EXPECT_EQ(host.activations, activations);
}

TEST(MessageDialog, WithoutAnActiveFormBlocksTheWholeProgram) {
    auto box = bench::dismissNextMessageBox();
    EXPECT_EQ(win::messageDlg("alone", win::MessageType::Warning), win::DialogResult::Ok);
    const bench::SeenBox seen = box.get();
    EXPECT_EQ(seen.window.text, "Warning");
    EXPECT_EQ(seen.window.owner, nullptr);
}

}  // namespace
