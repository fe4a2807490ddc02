#include "toolkit/win32/Application.h"

#include "toolkit/win32/CrashContainment.h"
#include "toolkit/win32/ErrorRoute.h"
#include "toolkit/win32/Form.h"
#include "toolkit/win32/controls/DialogKeys.h"

namespace win {

namespace {

constexpr char kOwnerClass[] = "TApplication";
constexpr UINT_PTR kReportWatchTimer = 1;
constexpr UINT kReportWatchInterval = 100;

std::string moduleBaseName(HINSTANCE module) {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(module, path, MAX_PATH);
    std::string name(path);
    const auto slash = name.find_last_of("\\/");
    if (slash != std::string::npos) name.erase(0, slash + 1);
    const auto dot = name.find_last_of('.');
    if (dot != std::string::npos) name.erase(dot);
    return name;
}

LRESULT CALLBACK ownerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CLOSE:
            Application::instance().closeRequested();
            return 0;
        // The session may end as far as we are concerned; once it does, the
        // process may be ended at any moment after this returns, so the
        // clean-up runs now.
        case WM_QUERYENDSESSION: return TRUE;
        case WM_ENDSESSION:
            if (wParam) Application::instance().closeRequested();
            return 0;
        case WM_TIMER:
            if (wParam != kReportWatchTimer) break;
            Application::instance().watchReport();
            return 0;
        default: break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

Application& Application::instance() {
    static Application application;
    return application;
}

Application::Application() : module_(GetModuleHandleA(nullptr)), title_(moduleBaseName(module_)) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = ownerWindowProc;
    windowClass.hInstance = module_;
    windowClass.lpszClassName = kOwnerClass;
    windowClass.hIcon = LoadIconA(module_, "MAINICON");
    RegisterClassA(&windowClass);
    // Visible-sized but never shown: it only owns the forms and carries the title.
    window_.reset(CreateWindowExA(0, kOwnerClass, title_.c_str(),
                                  WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU |
                                      WS_MINIMIZEBOX,
                                  GetSystemMetrics(SM_CXSCREEN) / 2,
                                  GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr, nullptr,
                                  module_, nullptr));
}

void Application::setTitle(const std::string& title) {
    title_ = title;
    SetWindowTextA(handle(), title_.c_str());
}

void Application::hideFromTaskbar() {
    ShowWindow(handle(), SW_HIDE);
    SetWindowLongA(handle(), GWL_EXSTYLE,
                   GetWindowLongA(handle(), GWL_EXSTYLE) | WS_EX_TOOLWINDOW);
}

void Application::run(Form& mainForm) {
    mainForm_ = &mainForm;
    terminated_ = false;
    mainForm.show();
    MSG message;
    while (!terminated_ && GetMessageA(&message, nullptr, 0, 0) > 0) dispatch(message);
    mainForm_ = nullptr;
}

void Application::processMessages() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            terminated_ = true;
            break;
        }
        dispatch(message);
    }
}

void Application::dispatch(MSG& message) {
    if (handleDialogKey(message)) return;
    TranslateMessage(&message);
    DispatchMessageA(&message);
}

void Application::terminate() {
    terminated_ = true;
    PostQuitMessage(0);
}

void Application::closeRequested() {
    guarded([this] {
        if (mainForm_)
            mainForm_->close();
        else
            terminate();
    });
}

void Application::showException(const std::exception& error) {
    MessageBoxA(handle(), error.what(), title_.c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

void Application::showExceptionWhile(const std::exception& error,
                                     std::function<bool()> stillWanted) {
    reportWanted_ = std::move(stillWanted);
    SetTimer(handle(), kReportWatchTimer, kReportWatchInterval, nullptr);
    showException(error);
    KillTimer(handle(), kReportWatchTimer);
    reportWanted_ = nullptr;
}

// A message box's own loop ends, and gives the quit on, when a quit comes.
void Application::watchReport() {
    if (reportWanted_ && !reportWanted_()) {
        reportWanted_ = nullptr;
        terminate();
    }
}

void Application::handleError(const std::exception& error) {
    if (!errorRoute_) {
        showException(error);
        return;
    }
    try {
        errorRoute_->handler_(error);
    } catch (...) {
        crash::endProcess();  // the route's own way out failed: nothing is left to try
    }
}

void Application::mainFormDestroyed(const Form& form) {
    if (&form == mainForm_) terminate();
}

}  // namespace win
