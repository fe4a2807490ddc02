#pragma once

#include <windows.h>

#include <exception>
#include <string>

#include "toolkit/win32/Handles.h"

namespace win {

class Form;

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

    // The standard error box: the error's message, the title as caption.
    void showException(const std::exception& error);

    // Runs an event handler; an escaping error is reported and the program goes on.
    template <typename Handler>
    void guarded(Handler&& handler) {
        try {
            handler();
        } catch (const std::exception& e) {
            showException(e);
        }
    }

    void mainFormDestroyed(const Form& form);

private:
    Application();

    HINSTANCE module_;
    UniqueWindow window_;
    std::string title_;
    const Form* mainForm_ = nullptr;
    bool terminated_ = false;
};

}  // namespace win
