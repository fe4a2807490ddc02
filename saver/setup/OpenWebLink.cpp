#include "saver/setup/OpenWebLink.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include "toolkit/win32/Application.h"

void openWebLink(WebLink link) {
    ShellExecuteA(win::Application::instance().handle(), "open", webLinkAddress(link).c_str(),
                  nullptr, nullptr, SW_SHOW);
}
