#include <windows.h>

#include "joinlist/Tfrm.h"
#include "toolkit/win32/Application.h"
#include "toolkit/win32/ComApartment.h"

// The command line is ignored.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    const win::ComApartment com;
    win::Application& application = win::Application::instance();
    Tfrm frm;
    application.guarded([&] {
        frm.create();
        application.run(frm);
    });
    return 0;
}
