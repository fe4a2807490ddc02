#include "saver/settings/DebugHook.h"

#include <utility>

namespace {

DebugSink& sink() {
    static DebugSink current;
    return current;
}

}  // namespace

void debugHook(const std::string& message) {
    if (sink()) sink()(message);
}

void setDebugSink(DebugSink newSink) { sink() = std::move(newSink); }
