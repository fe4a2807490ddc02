#pragma once

#include <windows.h>

#include <exception>
#include <functional>
#include <string>

#include "toolkit/win32/Handles.h"

namespace win {

class Form;
class ErrorRoute;

// The program's application object: the hidden owner window of every form,
// the title, the message loop, and the standard report of an error that
// escapes an event handler.
class Application {
public:
    static Application& instance();

    HWND handle() const { return window_.get(); }
    HINSTANCE module() const { return module_; }

    const std::string& title() const { return title_; }
    void setTitle(const std::string& title);

    // Keeps the program off the taskbar: the owner window is hidden and made
    // a tool window.
    void hideFromTaskbar();

    // Shows the main form and dispatches messages until it is destroyed.
    void run(Form& mainForm);
    // Dispatches the messages waiting now, without blocking.
    void processMessages();
    // Hands one message on: dialog keys to the form they are for, the rest
    // to the window procedures. Every message loop of the program uses it.
    void dispatch(MSG& message);
    // Ends the message loop of run().
    void terminate();
    bool terminated() const { return terminated_; }
    // What Task Manager, a log-off or a shut-down asks of the program through
    // its hidden window: the main form closes as the user would close it
    // (its clean-up runs); without one, the loop ends.
    void closeRequested();

    // The standard error box: the error's message, the title as caption.
    void showException(const std::exception& error);
    // The same box, which goes by itself, ending the message loop, as soon
    // as stillWanted says false (asked a few times a second).
    void showExceptionWhile(const std::exception& error, std::function<bool()> stillWanted);

    // Runs an event handler. An error escaping it goes to the newest
    // ErrorRoute, or else to the standard error box, and the program goes on.
    template <typename Handler>
    void guarded(Handler&& handler) {
        try {
            handler();
        } catch (const std::exception& e) {
            handleError(e);
        } catch (...) {
            handleError(UnknownError());
        }
    }

    void mainFormDestroyed(const Form& form);
    // The owner window's timer while showExceptionWhile's box shows.
    void watchReport();

private:
    friend class ErrorRoute;

    // Anything thrown that is not a std::exception.
    struct UnknownError : std::exception {
        const char* what() const noexcept override { return "Unknown error"; }
    };

    Application();
    void handleError(const std::exception& error);

    HINSTANCE module_;
    UniqueWindow window_;
    std::string title_;
    Form* mainForm_ = nullptr;
    bool terminated_ = false;
    ErrorRoute* errorRoute_ = nullptr;
    std::function<bool()> reportWanted_;
};

}  // namespace win
