#include "tests/win/support/DialogProbe.h"

#include "tests/win/support/Input.h"

namespace bench {

namespace {

struct Descendants {
    std::vector<HWND> found;
};

BOOL CALLBACK collect(HWND child, LPARAM context) {
    reinterpret_cast<Descendants*>(context)->found.push_back(child);
    return TRUE;
}

std::vector<HWND> descendantsOf(HWND root) {
    Descendants all;
    EnumChildWindows(root, collect, reinterpret_cast<LPARAM>(&all));
    return all.found;
}

POINT onScreen(HWND window, int x, int y) {
    POINT point{x, y};
    ClientToScreen(window, &point);
    return point;
}

}  // namespace

std::vector<WindowInfo> childrenOf(HWND parent) {
    std::vector<WindowInfo> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(describe(child));
    return children;
}

HWND descendantWithText(HWND root, const std::string& text) {
    for (HWND window : descendantsOf(root))
        if (describe(window).text == text) return window;
    return nullptr;
}

HWND descendantAt(HWND root, const std::string& className, const gfx::Rect& place) {
    for (HWND window : descendantsOf(root))
        if (describe(window).className == className && placeInParent(window) == place)
            return window;
    return nullptr;
}

gfx::Rect placeInParent(HWND window) {
    RECT r = {};
    GetWindowRect(window, &r);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right, r.bottom};
}

gfx::Rect clientOnScreen(HWND window) {
    RECT r = {};
    GetClientRect(window, &r);
    const POINT topLeft = onScreen(window, 0, 0);
    return gfx::Rect{0, 0, r.right, r.bottom}.offset(topLeft.x, topLeft.y);
}

void clickAt(HWND window, int x, int y) { clickOnScreen(onScreen(window, x, y)); }

void doubleClickAt(HWND window, int x, int y) { doubleClickOnScreen(onScreen(window, x, y)); }

void clickMiddleOf(HWND window) {
    RECT r = {};
    GetClientRect(window, &r);
    clickAt(window, r.right / 2, r.bottom / 2);
}

}  // namespace bench
