// The Transitions page's effect list over any stored TransEffects text,
// driven as the dialog drives it: filled on activation, then clicks on the
// items, each click rebuilding the text, and activations again (as after a
// test run).
//
// Input: the stored text (a length byte, 255 followed by two more bytes,
// little-endian, then the bytes), then one byte per event: 0 to 29 click
// that item, anything else an activation.
//
// Checked: the list has one item per effect of the table; filling marks
// exactly the items the text reaches, "1" as checked, and leaves the others
// alone; every rebuilt text is thirty "0" or "1" matching the marks, built
// while no click can reach the list; and filling from a rebuilt text
// changes no mark.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "saver/setup/EffectList.h"
#include "saver/transitions/EffectTable.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

// The check list box: a new list has every item unchecked; only a user's
// click on an enabled list toggles an item and runs the click handler.
class FakeEffectList final : public EffectChecks {
public:
    std::array<bool, kEffectTable.size()> marks{};
    bool enabled = true;
    mutable int readsWhileEnabled = 0;

    int count() const override { return static_cast<int>(marks.size()); }
    bool checked(int index) const override {
        if (enabled) ++readsWhileEnabled;
        return marks.at(static_cast<std::size_t>(index));
    }
    void setChecked(int index, bool checked) override {
        marks.at(static_cast<std::size_t>(index)) = checked;
    }
    void setEnabled(bool value) override { enabled = value; }
};

void checkFilled(const FakeEffectList& before, const FakeEffectList& after,
                 const std::string& text) {
    for (std::size_t i = 0; i < after.marks.size(); ++i)
        require(after.marks[i] == (i < text.size() ? text[i] == '1' : before.marks[i]));
    require(after.enabled);
}

void checkRebuilt(const FakeEffectList& list, const std::string& text) {
    require(text.size() == static_cast<std::size_t>(kEffectCount));
    for (std::size_t i = 0; i < text.size(); ++i) require(text[i] == (list.marks[i] ? '1' : '0'));
    require(list.enabled && list.readsWhileEnabled == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static_assert(kEffectTable.size() == 30 && kEffectCount == 30);
    FuzzInput in(data, size);
    std::string transEffects = in.text();
    FakeEffectList list;
    bool rebuilt = false;

    const auto activate = [&] {
        const FakeEffectList before = list;
        fillEffectList(transEffects, list);
        checkFilled(before, list, transEffects);
        if (rebuilt) require(list.marks == before.marks);
    };
    activate();
    while (!in.empty()) {
        const unsigned event = in.byte();
        if (event >= kEffectTable.size()) {
            activate();
            continue;
        }
        list.marks[event] = !list.marks[event];
        changeTransEffects(list, transEffects);
        checkRebuilt(list, transEffects);
        rebuilt = true;
    }
    return 0;
}
