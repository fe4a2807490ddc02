#pragma once

#include <functional>
#include <string>

// Trace points pass fixed texts here. The product discards them; a sink lets
// a test (or a debugging session) watch them without changing the callers.
void debugHook(const std::string& message);

using DebugSink = std::function<void(const std::string&)>;
// An empty sink (the default) discards every message again.
void setDebugSink(DebugSink sink);
