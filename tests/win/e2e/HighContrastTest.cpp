#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/win/support/DialogProbe.h"
#include "tests/win/support/RegistryProbe.h"
#include "tests/win/support/RemoteControls.h"
#include "tests/win/support/SaverRun.h"
#include "tests/win/support/ScreenPixels.h"
#include "tests/win/support/SetupDialog.h"
#include "tests/win/support/Wait.h"
#include "tests/win/support/WideFolder.h"
#include "tests/win/support/WindowProbe.h"

using namespace bench;

namespace {

enum Page { kScreen, kTransitions, kMusic };

constexpr int kColourCount = COLOR_MENUBAR + 1;
constexpr int kShellIconSize = 16;

// A high-contrast black scheme, element by element from COLOR_SCROLLBAR on:
// no colour of it is the standard scheme's window white or button grey.
constexpr std::array<COLORREF, kColourCount> kHighContrastBlack = {
    RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(128, 0, 128),   RGB(0, 128, 0),
    RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(255, 255, 255), RGB(255, 255, 255),
    RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 0),   RGB(0, 128, 0),
    RGB(0, 0, 0),       RGB(26, 235, 255),  RGB(0, 0, 0),       RGB(0, 0, 0),
    RGB(128, 128, 128), RGB(63, 242, 63),   RGB(255, 255, 255), RGB(0, 0, 0),
    RGB(255, 255, 255), RGB(0, 0, 0),       RGB(192, 192, 192), RGB(255, 255, 255),
    RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(255, 255, 0),   RGB(0, 0, 0),
    RGB(0, 0, 0),       RGB(128, 0, 128),   RGB(0, 0, 0),
};

gfx::Pixel pixelOf(COLORREF colour) {
    return gfx::rgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

gfx::Pixel scheme(int element) { return pixelOf(kHighContrastBlack[element]); }

constexpr char kThemeManager[] = "Software\\Microsoft\\Windows\\CurrentVersion\\ThemeManager";

// A high-contrast scheme as Windows switches one on, for the programs
// started meanwhile (Wine gives a program the colours set when it starts
// and cannot switch the scheme's flag itself): its colours in place of the
// system's, and no visual styles. All comes back when it goes.
class HighContrastScheme {
public:
    HighContrastScheme() : themeActive_(themes_.read("ThemeActive")) {
        for (int element = 0; element < kColourCount; ++element) {
            elements_[element] = element;
            saved_[element] = GetSysColor(element);
        }
        SetSysColors(kColourCount, elements_.data(), kHighContrastBlack.data());
        themes_.write("ThemeActive", StoredValue::text("0"));
    }
    HighContrastScheme(const HighContrastScheme&) = delete;
    HighContrastScheme& operator=(const HighContrastScheme&) = delete;
    ~HighContrastScheme() {
        SetSysColors(kColourCount, elements_.data(), saved_.data());
        if (themeActive_)
            themes_.write("ThemeActive", *themeActive_);
        else
            themes_.deleteValue("ThemeActive");
    }

private:
    std::array<int, kColourCount> elements_{};
    std::array<COLORREF, kColourCount> saved_{};
    const RegistryProbe themes_{kThemeManager};
    const std::optional<StoredValue> themeActive_;
};

bool inScheme(gfx::Pixel pixel) {
    return std::any_of(kHighContrastBlack.begin(), kHighContrastBlack.end(),
                       [&](COLORREF colour) { return pixelOf(colour) == pixel; });
}

// Whether a pixel lies between two colours, as the edge of smoothed text in
// the one over the other does (to within rounding).
bool between(gfx::Pixel pixel, gfx::Pixel from, gfx::Pixel to) {
    using Channel = unsigned (*)(gfx::Pixel);
    const Channel channels[] = {gfx::redOf, gfx::greenOf, gfx::blueOf};
    const auto span = [&](Channel c) {
        return static_cast<int>(c(to)) - static_cast<int>(c(from));
    };
    const Channel widest = *std::max_element(
        std::begin(channels), std::end(channels),
        [&](Channel a, Channel b) { return std::abs(span(a)) < std::abs(span(b)); });
    if (span(widest) == 0) return pixel == from;
    const double share = (static_cast<int>(widest(pixel)) - static_cast<int>(widest(from))) /
                         static_cast<double>(span(widest));
    if (share < 0 || share > 1) return false;
    return std::all_of(std::begin(channels), std::end(channels), [&](Channel c) {
        return std::abs(c(from) + share * span(c) - c(pixel)) <= 2.5;
    });
}

// The colours a list draws with: the scheme's, and text smoothed into its
// background (window, highlight or disabled text).
bool drawnInScheme(gfx::Pixel pixel) {
    const auto on = [&](int text, int background) {
        return between(pixel, scheme(background), scheme(text));
    };
    return inScheme(pixel) || on(COLOR_WINDOWTEXT, COLOR_WINDOW) ||
           on(COLOR_HIGHLIGHTTEXT, COLOR_HIGHLIGHT) || on(COLOR_GRAYTEXT, COLOR_WINDOW);
}

// The colours in a rectangle of a picture (top, bottom, left, right).
std::set<gfx::Pixel> coloursIn(const gfx::Bitmap& shot, int top, int bottom, int left, int right) {
    std::set<gfx::Pixel> colours;
    for (int y = std::max(top, 0); y < std::min(bottom, shot.height()); ++y)
        for (int x = std::max(left, 0); x < std::min(right, shot.width()); ++x)
            colours.insert(shot.row(y)[x]);
    return colours;
}

std::string describeColours(const std::set<gfx::Pixel>& colours) {
    std::string text;
    char one[16];
    for (const gfx::Pixel pixel : colours) {
        snprintf(one, sizeof one, " %06x", pixel);
        text += one;
    }
    return text;
}

// Whether these are the colours of text in one colour over another: both,
// and what smoothing makes between them, nothing else.
bool textOn(const std::set<gfx::Pixel>& colours, int text, int background) {
    return colours.count(scheme(text)) && colours.count(scheme(background)) &&
           std::all_of(colours.begin(), colours.end(), [&](gfx::Pixel pixel) {
               return between(pixel, scheme(background), scheme(text));
           });
}

// How many pixels of an item's band, left of a column, have this colour.
int countOf(const gfx::Bitmap& shot, const RECT& item, int right, gfx::Pixel colour) {
    int count = 0;
    for (int y = std::max<int>(item.top, 0); y < std::min<int>(item.bottom, shot.height()); ++y)
        count += static_cast<int>(std::count(shot.row(y), shot.row(y) + right, colour));
    return count;
}

// The columns of an item's band that hold a colour outside the scheme, as
// [first, last]; first > last when there are none.
std::pair<int, int> foreignColumns(const gfx::Bitmap& shot, const RECT& item) {
    int first = shot.width();
    int last = -1;
    for (int y = std::max<int>(item.top, 0); y < std::min<int>(item.bottom, shot.height()); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (!drawnInScheme(shot.row(y)[x])) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

std::map<std::string, StoredValue> storedSettings() {
    return completeSettings({{"PlayMusic", StoredValue::dword(1)},
                             {"MusicDir", StoredValue::text("C:\\hc music")},
                             {"TransEffects", StoredValue::text("10" + std::string(28, '1'))}});
}

class HighContrastDialog : public ::testing::Test {
protected:
    void SetUp() override {
        run_ = std::make_unique<SaverRun>("contrast", storedSettings(),
                                          std::vector<std::string>{"/c"}, kSetupClass);
        ASSERT_TRUE(setupDialogReady(*run_));
        dialog_ = run_->window();
    }
    void TearDown() override {
        run_.reset();
        productKey().deleteKey();
    }

    HWND sheet(int page) const { return setupSheet(dialog_, page); }
    void showPage(int page) { ASSERT_TRUE(showSetupPage(dialog_, page)); }

    // Waits until the list shows its items' text (and the selection's band
    // when one is selected) in the scheme's colours, then takes its picture.
    gfx::Bitmap shownList(HWND list) {
        const LRESULT selected = SendMessageA(list, LB_GETCURSEL, 0, 0);
        gfx::Bitmap shot;
        waitUntil([&] {
            shot = captureWindow(list);
            const auto colours = coloursIn(shot, 0, shot.height(), 0, shot.width());
            return colours.count(scheme(COLOR_WINDOWTEXT)) &&
                   (selected < 0 || colours.count(scheme(COLOR_HIGHLIGHT)));
        });
        return shot;
    }

    const HighContrastScheme scheme_;
    const WideFolder music_{L"C:\\hc music\\"};
    const WideFolder marches_{music_.file(L"marches\\")};
    std::unique_ptr<SaverRun> run_;
    HWND dialog_ = nullptr;
};

TEST_F(HighContrastDialog, TheEffectListDrawsInTheSchemesColoursOnly) {
    showPage(kTransitions);
    HWND effects = descendantAt(sheet(kTransitions), "ListBox", {8, 40, 417, 241});
    ASSERT_NE(effects, nullptr);
    // Selected without the focus, whose dotted rectangle inverts what lies
    // under it (in any scheme).
    SendMessageA(effects, LB_SETCURSEL, 2, 0);
    const RECT third = listItemRectangle(effects, 2);

    const gfx::Bitmap shot = shownList(effects);
    for (const gfx::Pixel pixel : coloursIn(shot, 0, shot.height(), 0, shot.width()))
        EXPECT_TRUE(drawnInScheme(pixel)) << std::hex << pixel;
    // Items on the window colour with its text; the selected one on the
    // highlight with the highlight's text; the check marks of the window's text.
    const RECT first = listItemRectangle(effects, 0);
    EXPECT_TRUE(textOn(coloursIn(shot, first.top, first.bottom, 20, first.right), COLOR_WINDOWTEXT,
                       COLOR_WINDOW));
    EXPECT_TRUE(textOn(coloursIn(shot, third.top, third.bottom, 20, third.right),
                       COLOR_HIGHLIGHTTEXT, COLOR_HIGHLIGHT));
    // The first box has its mark, the second none.
    const RECT second = listItemRectangle(effects, 1);
    EXPECT_GT(countOf(shot, first, 18, scheme(COLOR_WINDOWTEXT)),
              countOf(shot, second, 18, scheme(COLOR_WINDOWTEXT)) + 10);
    // The page around the list: the scheme's button face.
    EXPECT_EQ(captureWindow(sheet(kTransitions)).row(4)[4], scheme(COLOR_BTNFACE));
}

TEST_F(HighContrastDialog, TheFolderListDrawsInTheSchemesColoursBesideItsIcons) {
    showPage(kMusic);
    // The music box's caption, right of its box, in the scheme's text.
    HWND musicBox = descendantAt(sheet(kMusic), "Button", {8, 16, 177, 33});
    ASSERT_NE(musicBox, nullptr);
    std::set<gfx::Pixel> caption;
    EXPECT_TRUE(waitUntil([&] {
        const gfx::Bitmap box = captureWindow(musicBox);
        caption = coloursIn(box, 0, box.height(), 20, box.width());
        return textOn(caption, COLOR_WINDOWTEXT, COLOR_BTNFACE);
    })) << describeColours(caption);

    HWND folders = descendantAt(sheet(kMusic), "ListBox", {32, 136, 417, 281});
    ASSERT_NE(folders, nullptr);
    const LRESULT count = SendMessageA(folders, LB_GETCOUNT, 0, 0);
    ASSERT_EQ(count, 3);  // the drive, the music folder (selected), marches
    const gfx::Bitmap shot = shownList(folders);
    for (int index = 0; index < count; ++index) {
        SCOPED_TRACE(index);
        const RECT item = listItemRectangle(folders, index);
        // The shell's folder icons keep their own colours, as in Windows'
        // own lists; everything else is the scheme's.
        const auto [first, last] = foreignColumns(shot, item);
        EXPECT_LT(last - first, kShellIconSize);
        const auto colours = coloursIn(shot, item.top, item.bottom, last + 1, item.right);
        for (const gfx::Pixel pixel : colours)
            EXPECT_TRUE(drawnInScheme(pixel)) << std::hex << pixel;
        // The open folder is selected: its name on the highlight (whose
        // text colour is the window's in this scheme).
        const bool selected = index == 1;
        EXPECT_TRUE(textOn(colours, selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT,
                           selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        EXPECT_TRUE(colours.count(scheme(COLOR_WINDOW)));
    }
    const RECT last = listItemRectangle(folders, static_cast<int>(count) - 1);
    EXPECT_EQ(coloursIn(shot, last.bottom, shot.height(), 0, shot.width()),
              std::set{scheme(COLOR_WINDOW)});
}

}  // namespace
