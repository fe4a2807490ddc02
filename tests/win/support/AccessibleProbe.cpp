#include "tests/win/support/AccessibleProbe.h"

// Needs windows.h first.
#include <oleacc.h>

#include <algorithm>

namespace bench {

namespace {

std::vector<WinEventListener::Event>& heardEvents() {
    static std::vector<WinEventListener::Event> events;
    return events;
}

void CALLBACK recordEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD,
                          DWORD) {
    heardEvents().push_back({event, window, object, child});
}

// Reads a text answer and frees it; empty when there is none.
template <typename Ask>
std::wstring textAnswer(Ask&& ask) {
    BSTR text = nullptr;
    std::wstring result;
    if (ask(&text) == S_OK && text) result.assign(text, SysStringLen(text));
    SysFreeString(text);
    return result;
}

template <typename Ask>
long numberAnswer(Ask&& ask) {
    VARIANT answer;
    VariantInit(&answer);
    const long number = ask(&answer) == S_OK && answer.vt == VT_I4 ? answer.lVal : 0;
    VariantClear(&answer);
    return number;
}

}  // namespace

ComThread::ComThread() : initialised_(SUCCEEDED(CoInitialize(nullptr))) {}
ComThread::~ComThread() {
    if (initialised_) CoUninitialize();
}

std::optional<AccessibleReading> readAccessible(HWND window, long child) {
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutA(window, WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT),
                             SMTO_ABORTIFHUNG, 30000, &answer) ||
        answer == 0)
        return std::nullopt;
    IAccessible* object = nullptr;
    // Not IID_IAccessible: the import library has no data of that name.
    if (FAILED(ObjectFromLresult(static_cast<LRESULT>(answer), __uuidof(IAccessible), 0,
                                 reinterpret_cast<void**>(&object))) ||
        !object) {
        return std::nullopt;
    }
    VARIANT id;
    VariantInit(&id);
    id.vt = VT_I4;
    id.lVal = child;
    AccessibleReading reading;
    reading.name = textAnswer([&](BSTR* text) { return object->get_accName(id, text); });
    reading.value = textAnswer([&](BSTR* text) { return object->get_accValue(id, text); });
    reading.description =
        textAnswer([&](BSTR* text) { return object->get_accDescription(id, text); });
    reading.role = numberAnswer([&](VARIANT* role) { return object->get_accRole(id, role); });
    reading.state = numberAnswer([&](VARIANT* state) { return object->get_accState(id, state); });
    if (child == 0) {
        LONG count = 0;
        if (object->get_accChildCount(&count) == S_OK) reading.childCount = count;
    }
    object->Release();
    return reading;
}

WinEventListener::WinEventListener(DWORD processId, DWORD firstEvent, DWORD lastEvent)
    : hook_(SetWinEventHook(firstEvent, lastEvent, nullptr, recordEvent, processId, 0,
                            WINEVENT_OUTOFCONTEXT)) {
    heardEvents().clear();
}

WinEventListener::~WinEventListener() {
    if (hook_) UnhookWinEvent(hook_);
}

bool WinEventListener::heard(DWORD event, HWND window, LONG child) const {
    const auto& events = heardEvents();
    return std::any_of(events.begin(), events.end(), [&](const Event& e) {
        return e.event == event && e.window == window && e.object == OBJID_CLIENT &&
               e.child == child;
    });
}

}  // namespace bench
