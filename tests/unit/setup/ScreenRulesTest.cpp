#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "saver/setup/ScreenRules.h"
#include "saver/setup/SetupTexts.h"
#include "saver/transitions/TransitionEngine.h"

namespace {

// Behaves as the toolkit's check box: a change of state, from code or from
// the user, runs the click handler; the same state runs nothing.
class FakeBox : public OptionBox {
public:
    std::function<void()> onClick;
    bool isChecked = false;
    bool isEnabled = true;

    bool checked() const override { return isChecked; }
    void setChecked(bool value) override {
        if (value == isChecked) return;
        isChecked = value;
        if (onClick) onClick();
    }
    void setEnabled(bool value) override { isEnabled = value; }
    // A user's click: only an enabled box toggles.
    void click() {
        if (isEnabled) setChecked(!isChecked);
    }
};

// Behaves as the toolkit's drop-down list: a change of the chosen item, from
// code or from the user, runs the change handler; the same item runs nothing.
class FakeChoice : public OptionChoice {
public:
    std::function<void()> onChange;
    int index = -1;
    bool isEnabled = true;

    int chosen() const override { return index; }
    void choose(int value) override {
        if (value == index) return;
        index = value;
        if (onChange) onChange();
    }
    void setEnabled(bool value) override { isEnabled = value; }
    // A user's choice: only an enabled list can be used.
    void pick(int value) {
        if (isEnabled) choose(value);
    }
};

struct BoxState {
    bool checked;
    bool enabled;
    bool operator==(const BoxState&) const = default;
};

std::ostream& operator<<(std::ostream& out, const BoxState& s) {
    return out << (s.checked ? "checked" : "unchecked") << (s.enabled ? "/enabled" : "/disabled");
}

class ScreenPage : public ::testing::Test {
protected:
    ScreenPage() {
        stretch.onClick = [this] { rules.chkStretchImagesToFitClick(); };
        random.onClick = [this] { rules.chkRandomImagePositionClick(); };
        flag.onClick = [this] { rules.chkShowFlagClick(); };
        mode.onChange = [this] { rules.cmbStretchModeChange(); };
    }

    static BoxState state(const FakeBox& box) { return {box.isChecked, box.isEnabled}; }

    Settings settings;
    FakeBox stretch, random, flag;
    FakeChoice mode;
    int redraws = 0;
    ScreenRules rules{settings, {stretch, random, flag, mode}, [this] { ++redraws; }};
};

TEST_F(ScreenPage, FillingShowsTheRecordThroughTheClickCascade) {
    struct Case {
        const char* what;
        int stretchStored, randomStored, flagStored;
        bool stretchBefore, randomBefore, flagBefore;
        BoxState stretchAfter, randomAfter, flagAfter;
        int stretchRecord, randomRecord;
        int redraws;
    };
    const Case cases[] = {
        {"defaults on fresh boxes",
         1,
         0,
         1,
         false,
         false,
         false,
         {true, true},
         {false, false},
         {true, true},
         1,
         0,
         2},
        {"random only",
         0,
         1,
         0,
         false,
         false,
         false,
         {false, false},
         {true, true},
         {false, true},
         0,
         1,
         1},
        {"plain, nothing changes",
         0,
         0,
         0,
         false,
         false,
         false,
         {false, true},
         {false, true},
         {false, true},
         0,
         0,
         0},
        // Checking stretch unchecks the random box, whose click clears the
        // record's random placement before it is read.
        {"stretch stored, random box still checked",
         1,
         1,
         1,
         false,
         true,
         true,
         {true, true},
         {false, false},
         {true, true},
         1,
         0,
         2},
        {"both stored, fresh boxes",
         1,
         1,
         0,
         false,
         false,
         false,
         {true, false},
         {true, false},
         {false, true},
         1,
         1,
         2},
        {"stretch box unchecked again",
         0,
         0,
         1,
         true,
         false,
         true,
         {false, true},
         {false, true},
         {true, true},
         0,
         0,
         1},
    };
    for (const Case& c : cases) {
        settings = {};
        settings.StretchImagesToFit = c.stretchStored;
        settings.RandomImagePosition = c.randomStored;
        settings.ShowFlag = c.flagStored;
        stretch.isChecked = c.stretchBefore;
        random.isChecked = c.randomBefore;
        flag.isChecked = c.flagBefore;
        stretch.isEnabled = random.isEnabled = flag.isEnabled = true;
        mode.index = 0;  // the mode shown already: these cases are about the boxes
        redraws = 0;

        rules.fill();

        EXPECT_EQ(state(stretch), c.stretchAfter) << c.what;
        EXPECT_EQ(state(random), c.randomAfter) << c.what;
        EXPECT_EQ(state(flag), c.flagAfter) << c.what;
        EXPECT_EQ(settings.StretchImagesToFit, c.stretchRecord) << c.what;
        EXPECT_EQ(settings.RandomImagePosition, c.randomRecord) << c.what;
        EXPECT_EQ(settings.ShowFlag, c.flagStored) << c.what;
        EXPECT_EQ(redraws, c.redraws) << c.what;
    }
}

TEST_F(ScreenPage, SmallScreensDisableBothPlacementBoxesAndWarn) {
    settings.StretchImagesToFit = 1;
    rules.fill();
    EXPECT_EQ(rules.applyLowResolution(true), SetupText::LowResolutionWarning);
    EXPECT_FALSE(stretch.isEnabled);
    EXPECT_FALSE(random.isEnabled);
    EXPECT_TRUE(flag.isEnabled);

    // A normal screen enables both, although the stretch box is checked.
    EXPECT_EQ(rules.applyLowResolution(false), "");
    EXPECT_TRUE(stretch.isEnabled);
    EXPECT_TRUE(random.isEnabled);
}

TEST_F(ScreenPage, SmallScreenIsNarrowerThan800OrLowerThan600) {
    EXPECT_TRUE(isSmallScreen(640, 480));
    EXPECT_TRUE(isSmallScreen(799, 1200));
    EXPECT_TRUE(isSmallScreen(1600, 599));
    EXPECT_FALSE(isSmallScreen(800, 600));
    EXPECT_FALSE(isSmallScreen(1920, 1080));
}

TEST_F(ScreenPage, CheckingStretchClearsRandomPlacement) {
    rules.fill();
    rules.applyLowResolution(false);
    random.click();
    ASSERT_EQ(settings.RandomImagePosition, 1);
    EXPECT_FALSE(stretch.isEnabled);

    // The stretch box is disabled now: a click does nothing.
    stretch.click();
    EXPECT_EQ(settings.StretchImagesToFit, 0);

    random.click();
    stretch.click();
    EXPECT_EQ(settings.StretchImagesToFit, 1);
    EXPECT_EQ(state(random), (BoxState{false, false}));

    stretch.click();
    EXPECT_EQ(settings.StretchImagesToFit, 0);
    EXPECT_EQ(state(random), (BoxState{false, true}));
}

TEST_F(ScreenPage, RandomCheckedOverStretchKeepsBothOnUntilUnchecked) {
    settings.StretchImagesToFit = 1;
    rules.fill();
    rules.applyLowResolution(false);
    ASSERT_TRUE(random.isEnabled);

    random.click();
    EXPECT_EQ(settings.RandomImagePosition, 1);
    EXPECT_EQ(settings.StretchImagesToFit, 1);
    EXPECT_EQ(state(stretch), (BoxState{true, false}));

    random.click();
    EXPECT_EQ(settings.RandomImagePosition, 0);
    EXPECT_EQ(state(stretch), (BoxState{true, true}));
}

TEST_F(ScreenPage, FillingChoosesTheRecordsModeThroughItsChangeHandler) {
    struct Case {
        ScaleMode stored;
        int shownBefore;
        int shownAfter;
        int redraws;  // the choice's own change redraws; the same item runs nothing
    };
    for (const Case c :
         {Case{ScaleMode::ToScreenShape, -1, 0, 1}, Case{ScaleMode::FillScreen, 0, 1, 1},
          Case{ScaleMode::WholePhotograph, 2, 2, 0}, Case{ScaleMode::ToScreenShape, 2, 0, 1}}) {
        settings = {};
        settings.StretchMode = c.stored;
        mode.index = c.shownBefore;
        redraws = 0;
        rules.fill();
        EXPECT_EQ(mode.index, c.shownAfter);
        EXPECT_EQ(settings.StretchMode, c.stored);
        EXPECT_EQ(redraws, c.redraws);
    }
}

TEST_F(ScreenPage, ChoosingAModeWritesTheRecordAtOnceAndRedraws) {
    settings.StretchImagesToFit = 1;
    rules.fill();
    rules.applyLowResolution(false);
    ASSERT_TRUE(mode.isEnabled);
    const struct {
        int index;
        ScaleMode mode;
    } choices[] = {
        {1, ScaleMode::FillScreen}, {2, ScaleMode::WholePhotograph}, {0, ScaleMode::ToScreenShape}};
    for (const auto& choice : choices) {
        redraws = 0;
        mode.pick(choice.index);
        EXPECT_EQ(settings.StretchMode, choice.mode);
        EXPECT_EQ(redraws, 1);
    }
    // No item chosen, as before the first activation: the mode of old.
    settings.StretchMode = ScaleMode::FillScreen;
    mode.index = -1;
    rules.cmbStretchModeChange();
    EXPECT_EQ(settings.StretchMode, ScaleMode::ToScreenShape);
}

// The choice is open exactly when the saver will scale the photographs.
TEST_F(ScreenPage, TheModeIsOpenWhileStretchAloneIsCheckedOrTheScreenIsSmall) {
    struct Case {
        const char* what;
        int stretchStored, randomStored;
        bool smallScreen;
        bool open;
    };
    const Case cases[] = {
        {"stretch", 1, 0, false, true},
        {"random", 0, 1, false, false},
        {"neither", 0, 0, false, false},
        // The loader never leaves both on; a test run may, and stretching
        // then still shows as checked while random wins.
        {"both", 1, 1, false, false},
        {"stretch, small screen", 1, 0, true, true},
        {"random, small screen: scaling is forced", 0, 1, true, true},
        {"neither, small screen", 0, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings = {};
        settings.StretchImagesToFit = c.stretchStored;
        settings.RandomImagePosition = c.randomStored;
        stretch.isChecked = random.isChecked = false;
        mode.isEnabled = !c.open;
        rules.fill();
        rules.applyLowResolution(c.smallScreen);
        EXPECT_EQ(mode.isEnabled, c.open);
    }
}

TEST_F(ScreenPage, ClickingThePlacementBoxesOpensAndClosesTheMode) {
    rules.fill();
    rules.applyLowResolution(false);
    EXPECT_FALSE(mode.isEnabled);
    stretch.click();
    EXPECT_TRUE(mode.isEnabled);
    // After an activation the random box is open beside a checked stretch box.
    rules.applyLowResolution(false);
    random.click();
    EXPECT_FALSE(mode.isEnabled);
    mode.pick(2);
    EXPECT_EQ(settings.StretchMode, ScaleMode::ToScreenShape);
    random.click();
    EXPECT_TRUE(mode.isEnabled);
    stretch.click();
    EXPECT_FALSE(mode.isEnabled);
    // Clicks change the mode itself never.
    EXPECT_EQ(mode.index, 0);
}

TEST_F(ScreenPage, EveryClickRedrawsTheMonitor) {
    rules.fill();
    redraws = 0;
    flag.click();
    EXPECT_EQ(settings.ShowFlag, 1);
    EXPECT_EQ(redraws, 1);
    flag.click();
    EXPECT_EQ(settings.ShowFlag, 0);
    EXPECT_EQ(redraws, 2);
    // Stretch unchecks a checked random box: both handlers redraw.
    random.click();
    redraws = 0;
    random.setEnabled(true);
    stretch.setEnabled(true);
    stretch.click();
    EXPECT_EQ(redraws, 2);
}

}  // namespace
