/*
 * Answers the questions of accessibility clients about a window's control, and announces its
 * changes to them. answerAccessibleObject wraps the system's standard object for the window in one
 * of its own and returns it in the form the client's request expects. The wrapper keeps the window
 * handle, not the control, and looks the control up again for each question it answers itself;
 * otherwise it forwards to the standard object. The functions come from libraries loaded at run
 * time, held in one shared instance that both entry points use.
 */
#include "toolkit/win32/Accessible.h"

#include "toolkit/win32/SystemLibrary.h"
#include "toolkit/win32/controls/Control.h"

namespace win {

namespace {

// Windows XP has both libraries, but a program that imports neither still
// starts where one is missing: they are loaded at the first question.
class AccessibilityLibrary {
public:
    // Constructed on the first call and shared from then on; C++ guarantees that this happens once
    // even if two threads arrive together.
    static const AccessibilityLibrary& instance() {
        static const AccessibilityLibrary library;
        return library;
    }

    // All four must be there before a ControlAccessible is made, so answerText can call
    // allocString without testing it.
    bool usable() const { return createStandard && fromObject && allocString && notifyEvent; }

    // Taking only the type of each declaration keeps the signatures exact without importing the
    // function.
    decltype(&::CreateStdAccessibleObject) createStandard = nullptr;
    decltype(&::LresultFromObject) fromObject = nullptr;
    decltype(&::SysAllocString) allocString = nullptr;
    decltype(&::NotifyWinEvent) notifyEvent = nullptr;

private:
    // A function that is not found must leave its pointer null, which is what usable and
    // notifyAccessible test.
    AccessibilityLibrary() : oleacc_("oleacc.dll"), oleaut_("oleaut32.dll"), user_("user32.dll") {
        createStandard = oleacc_.function<decltype(createStandard)>("CreateStdAccessibleObject");
        fromObject = oleacc_.function<decltype(fromObject)>("LresultFromObject");
        allocString = oleaut_.function<decltype(allocString)>("SysAllocString");
        notifyEvent = user_.function<decltype(notifyEvent)>("NotifyWinEvent");
    }

    SystemLibrary oleacc_;
    SystemLibrary oleaut_;
    SystemLibrary user_;
};

// The child a VARIANT names: 0 for the object itself, -1 for none we know.
long childOf(const VARIANT& child) { return child.vt == VT_I4 ? child.lVal : -1; }

// The text must hold a value: callers test that first. The string is newly allocated and belongs
// to the caller, as COM asks of a returned BSTR.
HRESULT answerText(const std::optional<std::wstring>& text, BSTR* answer) {
    if (!answer) return E_POINTER;
    *answer = AccessibilityLibrary::instance().allocString(text->c_str());
    return *answer ? S_OK : E_OUTOFMEMORY;
}

// Serves roles, states and child numbers alike, all of which travel as VT_I4.
HRESULT answerNumber(long number, VARIANT* answer) {
    if (!answer) return E_POINTER;
    answer->vt = VT_I4;
    answer->lVal = number;
    return S_OK;
}

// The object a screen reader asks about a control: each question reads the
// control's facts anew (the control may have changed, or gone, meanwhile),
// and what they leave open goes to the system's own object for the window.
class ControlAccessible final : public IAccessible {
public:
    // Takes over the caller's reference to standard without adding one; the destructor gives it
    // back.
    ControlAccessible(HWND window, IAccessible* standard) : window_(window), standard_(standard) {}
    ControlAccessible(const ControlAccessible&) = delete;
    ControlAccessible& operator=(const ControlAccessible&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (!object) return E_POINTER;
        // IAccessible derives from IDispatch and that from IUnknown, so one pointer answers for
        // all three.
        if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
    ULONG STDMETHODCALLTYPE Release() override {
        // The decision and the return value use the result of the decrement: the field may be
        // changed by another thread, and is gone after the delete.
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0) delete this;
        return left;
    }

    // No type information is offered and calls by name are not implemented; clients use the
    // IAccessible methods directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (!count) return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        return E_NOTIMPL;
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return standard_->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
        const long items = itemCount();
        // A control without items of its own leaves the count to the standard object.
        if (items == 0) return standard_->get_accChildCount(count);
        if (!count) return E_POINTER;
        *count = items;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        if (!isItem(childOf(child))) return standard_->get_accChild(child, object);
        // Items are simple elements, asked about through their parent.
        if (!object) return E_POINTER;
        *object = nullptr;
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        const AccessibleFacts facts = factsOf(child);
        // What counts is whether a fact is present, not what it holds: a name that is set but
        // empty is still the answer. Value, description, role and state follow the same pattern.
        return facts.name ? answerText(facts.name, name) : standard_->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        const AccessibleFacts facts = factsOf(child);
        return facts.value ? answerText(facts.value, value) : standard_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        const AccessibleFacts facts = factsOf(child);
        return facts.description ? answerText(facts.description, description)
                                 : standard_->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        const AccessibleFacts facts = factsOf(child);
        return facts.role ? answerNumber(*facts.role, role) : standard_->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        const AccessibleFacts facts = factsOf(child);
        return facts.state ? answerNumber(*facts.state, state)
                           : standard_->get_accState(child, state);
    }
    // The facts are not asked for help, shortcuts or default actions; these questions go straight
    // to the standard object.
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return standard_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return standard_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
        const long items = itemCount();
        // An item can be reported as focused only while the window itself has the keyboard focus.
        if (items == 0 || GetFocus() != window_) return standard_->get_accFocus(focus);
        // Items are numbered from 1, because 0 (CHILDID_SELF) stands for the control.
        for (long child = 1; child <= items; ++child)
            if (stateOf(child) & STATE_SYSTEM_FOCUSED) return answerNumber(child, focus);
        // The window has the focus but no item claims it, so the control itself is the answer.
        return answerNumber(CHILDID_SELF, focus);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
        const long items = itemCount();
        if (items == 0) return standard_->get_accSelection(selection);
        // The search ends at the first item whose state has the selected flag.
        for (long child = 1; child <= items; ++child)
            if (stateOf(child) & STATE_SYSTEM_SELECTED) return answerNumber(child, selection);
        if (!selection) return E_POINTER;
        // VT_EMPTY with S_FALSE says that nothing is selected.
        selection->vt = VT_EMPTY;
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return standard_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
        return standard_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                          VARIANT child) override {
        RECT area = {};
        const Control* control = Control::fromHandle(window_);
        // The order matters: isItem is true only when the control was found, so it keeps a null
        // control from being asked for bounds. The control itself, and an item without bounds, are
        // located by the standard object.
        if (!isItem(childOf(child)) || !control->accessibleItemBounds(childOf(child), area))
            return standard_->accLocation(left, top, width, height, child);
        if (!left || !top || !width || !height) return E_POINTER;
        *left = area.left;
        *top = area.top;
        *width = area.right - area.left;
        *height = area.bottom - area.top;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
        return standard_->accNavigate(direction, start, end);
    }
    // The bounds are compared with x and y unconverted, and accLocation hands them out as they
    // are. Both methods work in screen coordinates, so accessibleItemBounds has to give those.
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override {
        const Control* control = Control::fromHandle(window_);
        // With the control gone the count is 0, and the loop that uses the pointer is not entered.
        const long items = control ? itemCount() : 0;
        for (long item = 1; item <= items; ++item) {
            RECT area = {};
            // The right and bottom edges lie outside, so a point on the border of two adjoining
            // items belongs to one of them only.
            if (control->accessibleItemBounds(item, area) && x >= area.left && x < area.right &&
                y >= area.top && y < area.bottom)
                return answerNumber(item, child);
        }
        return standard_->accHitTest(x, y, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return standard_->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return standard_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return standard_->put_accValue(child, value);
    }

private:
    // Private, so that the object can be ended only through Release, when the last reference goes.
    ~ControlAccessible() { standard_->Release(); }

    // Looked up afresh, as the count may change between two questions; a window that no longer has
    // a control counts as having no items.
    long itemCount() const {
        const Control* control = Control::fromHandle(window_);
        return control ? control->accessibleItemCount() : 0;
    }
    // Rules out 0, the control itself, and the -1 that childOf gives for a VARIANT of another
    // type.
    bool isItem(long child) const { return child > 0 && child <= itemCount(); }
    AccessibleFacts factsOf(const VARIANT& child) const {
        const Control* control = Control::fromHandle(window_);
        const long id = childOf(child);
        // The control is asked only about itself or an item it has now. An unknown child gets no
        // facts, which passes the question on to the standard object.
        if (!control || (id != CHILDID_SELF && !isItem(id))) return {};
        return control->accessibleFacts(id);
    }
    long stateOf(long child) const {
        const Control* control = Control::fromHandle(window_);
        // A missing state reads as 0, so the flag tests in get_accFocus and get_accSelection fail
        // for it.
        return control ? control->accessibleFacts(child).state.value_or(0) : 0;
    }

    // The first reference belongs to the creator, answerAccessibleObject, which releases it once
    // the answer is made.
    LONG references_ = 1;
    HWND window_;
    // Holds one reference for the whole life of this object, so the forwarding methods need no
    // null test.
    IAccessible* standard_;
};

}  // namespace

// Returns 0 whenever no object can be given: a function is missing, the standard object cannot be
// made, or packing the answer fails.
LRESULT answerAccessibleObject(HWND window, WPARAM wParam) {
    const AccessibilityLibrary& library = AccessibilityLibrary::instance();
    if (!library.usable()) return 0;
    IAccessible* standard = nullptr;
    if (FAILED(library.createStandard(window, OBJID_CLIENT, __uuidof(IAccessible),
                                      reinterpret_cast<void**>(&standard))) ||
        !standard)
        return 0;
    // From here on the standard object belongs to the wrapper and must not be released separately.
    auto* object = new ControlAccessible(window, standard);
    // Packs the object into a number that the system turns back into an interface for the client;
    // wParam comes from the client's request and is passed on unchanged.
    const LRESULT answer = library.fromObject(__uuidof(IAccessible), wParam, object);
    // The answer holds its own reference.
    object->Release();
    // A negative result is an error code, not an object, and is turned into 0.
    return answer > 0 ? answer : 0;
}

// Needs only its own function, so events still go out where the other libraries are missing;
// without it the event is dropped.
void notifyAccessible(DWORD event, HWND window, long child) {
    if (const auto notify = AccessibilityLibrary::instance().notifyEvent)
        notify(event, window, OBJID_CLIENT, child);
}

}  // namespace win
