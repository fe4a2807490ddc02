#pragma once

#include <windows.h>

#include <chrono>

namespace bench {

// Generous by design: tests wait for conditions, never for a fixed time.
inline constexpr std::chrono::milliseconds kPatience{20000};

// Polls the condition (pumping this thread's messages) until it holds or the
// time is up; returns whether it held.
template <typename Condition>
bool waitUntil(Condition&& condition, std::chrono::milliseconds timeout = kPatience) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
        Sleep(20);
    }
}

}  // namespace bench
