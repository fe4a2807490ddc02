#pragma once

#include <exception>
#include <functional>

namespace win {

// While it lives, an error escaping an event handler goes to its handler
// instead of the standard error box: for a window that must not stay on
// the screen with a box under it. Routes nest; the newest one takes the
// errors, and the one before it takes them again once it is gone.
class ErrorRoute {
public:
    using Handler = std::function<void(const std::exception& error)>;

    explicit ErrorRoute(Handler handler);
    ~ErrorRoute();
    ErrorRoute(const ErrorRoute&) = delete;
    ErrorRoute& operator=(const ErrorRoute&) = delete;

private:
    friend class Application;
    Handler handler_;
    ErrorRoute* previous_;
};

}  // namespace win
