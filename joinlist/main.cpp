#include <windows.h>
// Needs windows.h first.
#include <objbase.h>

#include "joinlist/Tfrm.h"
#include "toolkit/win32/Application.h"

namespace {

// The shell may hand the web address to components that need COM.
class ComApartment {
public:
    ComApartment() : initialised_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
    ~ComApartment() {
        if (initialised_) CoUninitialize();
    }

private:
    bool initialised_;
};

}  // namespace

// The command line is ignored.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    const ComApartment com;
    win::Application& application = win::Application::instance();
    Tfrm frm;
    application.guarded([&] {
        frm.create();
        application.run(frm);
    });
    return 0;
}
