#pragma once

#include <windows.h>

#include <chrono>
#include <cstdlib>

namespace bench {

// How many times slower than these machines the one running the tests runs
// Wine (QV_PATIENCE_FACTOR, 1 to 20; the emulated machine sets it).
inline int slownessFactor() {
    static const int factor = [] {
        char text[8] = {};
        const DWORD length = GetEnvironmentVariableA("QV_PATIENCE_FACTOR", text, sizeof text);
        const int given = length > 0 && length < sizeof text ? std::atoi(text) : 1;
        return given >= 1 && given <= 20 ? given : 1;
    }();
    return factor;
}

// A bound that a test asserts on how soon something happens, stretched by
// the slowness of the machine.
inline std::chrono::milliseconds stretched(std::chrono::milliseconds bound) {
    return bound * slownessFactor();
}

// Generous by design: tests wait for conditions, never for a fixed time, so
// a state that comes costs only its own time, and the patience is there for
// a machine whose every core is busy, where a Wine process can take many
// seconds to start. A machine that runs Wine several times slower, as the
// emulated one does, stretches it by the whole factor.
inline const std::chrono::milliseconds kPatience = stretched(std::chrono::milliseconds{60000});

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
