#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/win/inprocess/controls/ControlBench.h"
#include "tests/win/support/ErrorBox.h"
#include "toolkit/win32/controls/Button.h"

namespace {

class ButtonPresses : public testing::Test {
protected:
    bench::ControlHost host;
    win::Button button{host.handle(), {392, 152, 33, 25}, "-->"};
    int clicks = 0;

    ButtonPresses() {
        button.onClick = [this] { ++clicks; };
    }
};

TEST_F(ButtonPresses, AMouseClickRunsOnClick) {
    bench::clickCentre(button.handle());
    ASSERT_TRUE(bench::pumpUntil([&] { return clicks == 1; }));
    bench::settle();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonPresses, ClickFromCodeRunsOnClickWhenEnabled) {
    button.click();
    EXPECT_EQ(clicks, 1);
    button.setEnabled(false);
    EXPECT_FALSE(button.enabled());
    button.click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonPresses, ADisabledButtonIgnoresTheMouse) {
    win::Button other(host.handle(), {8, 152, 33, 25}, "<--");
    int otherClicks = 0;
    other.onClick = [&] { ++otherClicks; };
    button.setEnabled(false);
    bench::clickCentre(button.handle());
    bench::clickCentre(other.handle());
    ASSERT_TRUE(bench::pumpUntil([&] { return otherClicks == 1; }));
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonPresses, AnErrorInOnClickGoesToTheErrorBoxAndTheButtonWorksOn) {
    button.onClick = [this] {
        if (++clicks == 1) throw std::runtime_error("Failed to set data for 'ShowFlag'");
    };
    auto box = bench::dismissNextMessageBox();
    bench::clickCentre(button.handle());
    // The box shows (and is dismissed) while the click is handled.
    ASSERT_TRUE(bench::pumpUntil([&] { return clicks == 1; }));
    const bench::SeenBox seen = box.get();
    EXPECT_EQ(seen.texts, std::vector<std::string>{"Failed to set data for 'ShowFlag'"});
    bench::clickCentre(button.handle());
    ASSERT_TRUE(bench::pumpUntil([&] { return clicks == 2; }));
    EXPECT_TRUE(host.exists());
}

TEST_F(ButtonPresses, CaptionIsSetAndRead) {
    EXPECT_EQ(button.caption(), "-->");
    button.setCaption("&Test");
    EXPECT_EQ(button.caption(), "&Test");
}

}  // namespace
