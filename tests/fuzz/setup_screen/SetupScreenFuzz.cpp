// The Screen page and its preview monitor over any stored placement values,
// stretch mode, screen size and monitor pictures, driven as the dialog
// drives them: the loaded record shown on activation through the boxes'
// click cascade and the mode list's change, the low-resolution rule after
// it, then the user's clicks on enabled boxes, choices in the mode list
// while it is open, activations again (as after a test run) and the
// timer's redraws.
//
// Input: for each of RandomImagePosition, StretchImagesToFit, ShowFlag and
// StretchMode a type byte (missing, DWORD, text, binary) and four bytes; the
// screen's width and height (two bytes each, little-endian); the width and
// height of the empty monitor, the photograph, its half-size copy and the
// small flag (a byte each); then one byte per event, taken modulo 8: click
// the stretch, random or flag box, activation, timer, choose mode 0, 1 or 2.
// A random placement draws the next input byte, modulo what is asked.
//
// Checked: the record always says what the boxes and the list show, and an
// activation shows it without changing it; an activation enables both
// placement boxes, or on a small screen neither; the mode list is open
// exactly while the stretch box alone is checked, or on a small screen;
// checking the stretch box unchecks and disables the random box, checking
// the random box disables the stretch box and leaves its mark; every change
// is followed by a drawing of the final state; every pixel of a drawing that
// is not scaled in proportion comes from the picture that should cover it
// there, the monitor wherever none does; and a drawing scaled in proportion
// keeps the monitor outside its screen, shows there only the photograph (in
// order, the whole photograph also on black) and, where the screen is
// whole, a centred picture of the primary screen's shape.

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "saver/settings/SettingsStore.h"
#include "saver/setup/MonitorDrawing.h"
#include "saver/setup/ScreenRules.h"
#include "saver/setup/SetupTexts.h"
#include "saver/transitions/TransitionEngine.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/unit/settings/MemoryRegistry.h"

namespace {

using gfx::Bitmap;

// The toolkit's check box: a change of state, from code or from a user's
// click on an enabled box, runs the click handler; the same state runs
// nothing.
class FakeBox final : public OptionBox {
public:
    std::function<void()> onClick;
    bool isChecked = false;
    bool isEnabled = true;
    int changes = 0;

    bool checked() const override { return isChecked; }
    void setChecked(bool value) override {
        if (value == isChecked) return;
        isChecked = value;
        ++changes;
        if (onClick) onClick();
    }
    void setEnabled(bool value) override { isEnabled = value; }
    void click() {
        if (isEnabled) setChecked(!isChecked);
    }
};

// The toolkit's drop-down list: a change of the chosen item, from code or
// from a user's choice in an open list, runs the change handler.
class FakeChoice final : public OptionChoice {
public:
    std::function<void()> onChange;
    int index = -1;
    bool isEnabled = true;
    int changes = 0;

    int chosen() const override { return index; }
    void choose(int value) override {
        if (value == index) return;
        index = value;
        ++changes;
        if (onChange) onChange();
    }
    void setEnabled(bool value) override { isEnabled = value; }
    void pick(int value) {
        if (isEnabled) choose(value);
    }
};

class InputRandom final : public RandomSource {
public:
    explicit InputRandom(FuzzInput& in) : in_(in) {}
    std::vector<int> asked, answered;
    int draw(int n) override {
        asked.push_back(n);
        answered.push_back(n <= 0 ? 0 : static_cast<int>(in_.byte() % static_cast<unsigned>(n)));
        return answered.back();
    }

private:
    FuzzInput& in_;
};

// Every pixel names its picture and its own place.
Bitmap coded(int width, int height, unsigned picture) {
    Bitmap b(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) b.setPixel(x, y, gfx::rgb(x, y, picture));
    return b;
}

bool inside(int x, int y, int left, int top, int width, int height) {
    return x >= left && y >= top && x < left + width && y < top + height;
}

// Where the monitor's screen lies, and the flag control's place and size,
// as the page lays them out.
constexpr int kScreenLeft = 12, kScreenTop = 10, kScreenRight = 90, kScreenBottom = 69;
constexpr int kFlagLeft = 63, kFlagTop = 57, kFlagWidth = 19, kFlagHeight = 10;
constexpr int kShown = 104;
constexpr unsigned kLargeCode = 2, kFlagCode = 4;

struct Box {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    void add(int x, int y) {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + 1);
        bottom = std::max(bottom, y + 1);
    }
    bool empty() const { return right <= left; }
};

bool centredIn(const Box& b, int left, int top, int right, int bottom) {
    return std::abs((b.left - left) - (right - b.right)) <= 1 &&
           std::abs((b.top - top) - (bottom - b.bottom)) <= 1;
}

bool touchesTwoSides(const Box& b, int left, int top, int right, int bottom) {
    return (b.left == left && b.right == right) || (b.top == top && b.bottom == bottom);
}

// A drawing scaled in proportion, checked by what it must look like rather
// than pixel by pixel: the rounding of its sizes is the drawing's own.
void checkProportional(const Bitmap& drawn, const MonitorPictures& p, MonitorMode mode,
                       int screenWidth, int screenHeight) {
    const Bitmap& monitor = p.emptyMonitor;
    const bool whole = mode.stretchMode == ScaleMode::WholePhotograph;
    Box screen, photograph;
    int flagDx = INT_MIN, flagDy = INT_MIN;
    for (int y = 0; y < drawn.height(); ++y) {
        int lastSourceX = -1;
        for (int x = 0; x < drawn.width(); ++x) {
            const gfx::Pixel pixel = drawn.pixel(x, y);
            if (pixel == monitor.pixel(x, y)) continue;
            const int sx = static_cast<int>(gfx::redOf(pixel));
            const int sy = static_cast<int>(gfx::greenOf(pixel));
            if (gfx::blueOf(pixel) == kFlagCode && pixel != gfx::kBlack) {
                // One flag, copied one to one.
                require(mode.flag && sx < kFlagWidth && sy < kFlagHeight);
                if (flagDx == INT_MIN) flagDx = x - sx, flagDy = y - sy;
                require(x - sx == flagDx && y - sy == flagDy);
                continue;
            }
            require(x >= kScreenLeft && x < kScreenRight && y >= kScreenTop && y < kScreenBottom);
            screen.add(x, y);
            if (pixel == gfx::kBlack) {
                require(whole);
                continue;
            }
            require(gfx::blueOf(pixel) == kLargeCode && sx < p.largeScreen.width() &&
                    sy < p.largeScreen.height());
            // The photograph in order, left to right.
            require(sx >= lastSourceX);
            lastSourceX = sx;
            photograph.add(x, y);
        }
    }
    require(p.largeScreen.empty() == screen.empty() || monitor.width() < kScreenRight ||
            monitor.height() < kScreenBottom);
    // The shapes show where nothing cuts the drawing: the monitor holds the
    // whole screen and no flag lies over it.
    if (screen.empty() || mode.flag || monitor.width() < kScreenRight ||
        monitor.height() < kScreenBottom)
        return;
    require(centredIn(screen, kScreenLeft, kScreenTop, kScreenRight, kScreenBottom));
    require(touchesTwoSides(screen, kScreenLeft, kScreenTop, kScreenRight, kScreenBottom));
    // Without a screen size the drawn screen keeps its own shape.
    if (screenWidth <= 0 || screenHeight <= 0) {
        screenWidth = kScreenRight - kScreenLeft;
        screenHeight = kScreenBottom - kScreenTop;
    }
    const long long w = screen.right - screen.left, h = screen.bottom - screen.top;
    if (w > 1 && h > 1)  // the screen's shape, to the rounding of a pixel
        require(std::llabs(w * screenHeight - h * screenWidth) <=
                std::max<long long>(screenWidth, screenHeight));
    for (int y = screen.top; y < screen.bottom; ++y)
        for (int x = screen.left; x < screen.right; ++x)
            require(drawn.pixel(x, y) != monitor.pixel(x, y));
    if (whole) {
        require(!photograph.empty());
        require(centredIn(photograph, screen.left, screen.top, screen.right, screen.bottom));
        require(touchesTwoSides(photograph, screen.left, screen.top, screen.right, screen.bottom));
    }
}

void checkDrawing(const Bitmap& drawn, const MonitorPictures& p, MonitorMode mode,
                  const InputRandom& random) {
    const Bitmap& monitor = p.emptyMonitor;
    require(drawn.width() == std::min(monitor.width(), kShown));
    require(drawn.height() == std::min(monitor.height(), kShown));

    const bool stretched = mode.stretch || mode.smallScreen;
    if (stretched && mode.stretchMode != ScaleMode::ToScreenShape) {
        require(random.asked.empty());
        checkProportional(drawn, p, mode, mode.screenWidth, mode.screenHeight);
        return;
    }
    const bool placedAtRandom = !stretched && mode.random;
    require(random.asked == (placedAtRandom
                                 ? std::vector<int>{kRandomLeftChoices, kRandomTopChoices}
                                 : std::vector<int>{}));
    const int left = placedAtRandom ? kRandomLeftMin + random.answered[0] : kScreenLeft;
    const int top = placedAtRandom ? kRandomTopMin + random.answered[1] : kScreenTop;

    const int w = p.largeScreen.width();
    const int h = p.largeScreen.height();
    // The stretched photograph leaves out its last row and column.
    const bool stretchDrawn = stretched && w > 1 && h > 1;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            gfx::Pixel expected = monitor.pixel(x, y);
            if (stretchDrawn && inside(x, y, kScreenLeft, kScreenTop, w, h))
                expected = p.largeScreen.pixel((x - kScreenLeft) * (w - 1) / w,
                                               (y - kScreenTop) * (h - 1) / h);
            if (!stretched && inside(x, y, left, top, w / 2, h / 2) &&
                inside(x - left, y - top, 0, 0, p.smallScreen.width(), p.smallScreen.height()))
                expected = p.smallScreen.pixel(x - left, y - top);
            if (mode.flag && inside(x, y, kFlagLeft, kFlagTop, kFlagWidth, kFlagHeight) &&
                inside(x - kFlagLeft, y - kFlagTop, 0, 0, p.smallFlag.width(),
                       p.smallFlag.height()))
                expected = p.smallFlag.pixel(x - kFlagLeft, y - kFlagTop);
            require(drawn.pixel(x, y) == expected);
        }
    }
}

const char* const kNames[] = {SettingName::RandomImagePosition, SettingName::StretchImagesToFit,
                              SettingName::ShowFlag, SettingName::StretchMode};

// The record the dialog starts from: the loader's reading of the stored values.
Settings loadedRecord(FuzzInput& in) {
    MemoryRegistry registry;
    registry.addKey(ProductKeyPath);
    for (const char* name : kNames) {
        const unsigned type = in.byte() % 4;
        const std::string bytes = in.bytes(4);
        if (type != 0)
            registry.setValue(ProductKeyPath, name,
                              {type == 1   ? RegistryValueType::Dword
                               : type == 2 ? RegistryValueType::String
                                           : RegistryValueType::Other,
                               bytes});
    }
    Settings settings;
    loadSettings(registry, settings);
    return settings;
}

int flag(bool on) { return on ? 1 : 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    Settings settings = loadedRecord(in);
    const int screenWidth = static_cast<int>(in.byte() | (in.byte() << 8));
    const int screenHeight = static_cast<int>(in.byte() | (in.byte() << 8));
    const bool small = isSmallScreen(screenWidth, screenHeight);
    const Bitmap monitor = coded(in.byte() % 131, in.byte() % 131, 1);
    const Bitmap large = coded(in.byte() % 101, in.byte() % 101, 2);
    const Bitmap half = coded(in.byte() % 61, in.byte() % 61, 3);
    const Bitmap smallFlag = coded(in.byte() % 31, in.byte() % 31, 4);
    const MonitorPictures pictures{monitor, large, half, smallFlag};

    FakeBox stretch, random, flagBox;
    FakeChoice modeList;
    InputRandom draws(in);
    int redraws = 0;
    MonitorMode lastDrawn;
    // As the page redraws: from the boxes' and the list's states at that moment.
    const auto redraw = [&] {
        const MonitorMode mode{stretch.checked(),
                               random.checked(),
                               flagBox.checked(),
                               small,
                               static_cast<ScaleMode>(std::max(0, modeList.chosen())),
                               screenWidth,
                               screenHeight};
        draws.asked.clear();
        draws.answered.clear();
        checkDrawing(redrawMonitor(pictures, mode, draws), pictures, mode, draws);
        lastDrawn = mode;
        ++redraws;
    };
    ScreenRules rules(settings, {stretch, random, flagBox, modeList}, redraw);
    stretch.onClick = [&] { rules.chkStretchImagesToFitClick(); };
    random.onClick = [&] { rules.chkRandomImagePositionClick(); };
    flagBox.onClick = [&] { rules.chkShowFlagClick(); };
    modeList.onChange = [&] { rules.cmbStretchModeChange(); };

    const auto activate = [&] {
        const Settings before = settings;
        rules.fill();
        const std::string warning = rules.applyLowResolution(small);
        require(warning == (small ? SetupText::LowResolutionWarning : ""));
        // Showing the record leaves it as it was.
        require(settings.StretchImagesToFit == before.StretchImagesToFit &&
                settings.RandomImagePosition == before.RandomImagePosition &&
                settings.ShowFlag == before.ShowFlag && settings.StretchMode == before.StretchMode);
        require(modeList.index == static_cast<int>(settings.StretchMode));
        require(stretch.isEnabled == !small && random.isEnabled == !small);
    };
    const auto clickStretch = [&] {
        if (!stretch.isEnabled) return;
        stretch.click();
        require(!random.isChecked && random.isEnabled == !stretch.isChecked);
        require(stretch.isEnabled);
    };
    const auto clickRandom = [&] {
        if (!random.isEnabled) return;
        const bool stretched = stretch.isChecked;
        random.click();
        require(stretch.isChecked == stretched && stretch.isEnabled == !random.isChecked);
        require(random.isEnabled);
    };
    const auto changes = [&] {
        return stretch.changes + random.changes + flagBox.changes + modeList.changes;
    };
    const auto check = [&](int changesBefore, int redrawsBefore) {
        require(settings.StretchImagesToFit == flag(stretch.isChecked));
        require(settings.RandomImagePosition == flag(random.isChecked));
        require(settings.ShowFlag == flag(flagBox.isChecked));
        require(static_cast<int>(settings.StretchMode) == modeList.index);
        require(flagBox.isEnabled);
        require(modeList.isEnabled == (small || (stretch.isChecked && !random.isChecked)));
        if (changes() != changesBefore) {
            require(redraws > redrawsBefore);
            require(lastDrawn.stretch == stretch.isChecked &&
                    lastDrawn.random == random.isChecked && lastDrawn.flag == flagBox.isChecked &&
                    static_cast<int>(lastDrawn.stretchMode) == modeList.index);
        }
    };

    activate();
    check(0, 0);
    while (!in.empty()) {
        const int changesBefore = changes();
        const int redrawsBefore = redraws;
        const unsigned event = in.byte() % 8;
        switch (event) {
            case 0: clickStretch(); break;
            case 1: clickRandom(); break;
            case 2: flagBox.click(); break;
            case 3: activate(); break;
            case 4: redraw(); break;
            default: modeList.pick(static_cast<int>(event) - 5); break;
        }
        check(changesBefore, redrawsBefore);
    }
    return 0;
}
