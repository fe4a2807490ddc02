#pragma once

#include <utility>

#include "saver/setup/EffectList.h"
#include "saver/setup/OptionBox.h"
#include "saver/setup/OptionChoice.h"
#include "toolkit/win32/controls/CheckBox.h"
#include "toolkit/win32/controls/CheckListBox.h"
#include "toolkit/win32/controls/ComboBox.h"

// The dialog's controls as the page rules see them.
class CheckBoxOption final : public OptionBox {
public:
    explicit CheckBoxOption(win::CheckBox& box) : box_(box) {}
    bool checked() const override { return box_.checked(); }
    void setChecked(bool checked) override { box_.setChecked(checked); }
    void setEnabled(bool enabled) override { box_.setEnabled(enabled && !fixed_); }
    // A setting fixed by policy: disabled for good, whatever the rules say.
    void fix() {
        fixed_ = true;
        box_.setEnabled(false);
    }

private:
    win::CheckBox& box_;
    bool fixed_ = false;
};

class ComboBoxChoice final : public OptionChoice {
public:
    explicit ComboBoxChoice(win::ComboBox& list) : list_(list) {}
    int chosen() const override { return list_.selected(); }
    void choose(int index) override { list_.setSelected(index); }
    void setEnabled(bool enabled) override { list_.setEnabled(enabled && !fixed_); }
    void fix() {
        fixed_ = true;
        list_.setEnabled(false);
    }

private:
    win::ComboBox& list_;
    bool fixed_ = false;
};

class CheckListEffects final : public EffectChecks {
public:
    explicit CheckListEffects(win::CheckListBox& list) : list_(list) {}
    int count() const override { return list_.count(); }
    bool checked(int index) const override { return list_.checked(index); }
    void setChecked(int index, bool checked) override { list_.setChecked(index, checked); }
    // Windows takes the focus from a window it disables: the list that had
    // it gets it back when enabled again, or the keyboard would be lost after
    // every click and arrow key there.
    void setEnabled(bool enabled) override {
        if (!enabled) hadFocus_ = list_.focused();
        list_.setEnabled(enabled);
        if (enabled && std::exchange(hadFocus_, false)) list_.setFocus();
    }

private:
    win::CheckListBox& list_;
    bool hadFocus_ = false;
};
