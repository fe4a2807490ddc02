#include "toolkit/win32/ErrorRoute.h"

#include <utility>

#include "toolkit/win32/Application.h"

namespace win {

ErrorRoute::ErrorRoute(Handler handler)
    : handler_(std::move(handler)), previous_(Application::instance().errorRoute_) {
    Application::instance().errorRoute_ = this;
}

ErrorRoute::~ErrorRoute() { Application::instance().errorRoute_ = previous_; }

}  // namespace win
