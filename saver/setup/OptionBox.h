#pragma once

// A check box as the page rules see it. Setting its state from code runs its
// click handler when the state changes, exactly as a user's click would; the
// rules of the Screen page rely on that cascade.
class OptionBox {
public:
    virtual bool checked() const = 0;
    virtual void setChecked(bool checked) = 0;
    virtual void setEnabled(bool enabled) = 0;

protected:
    ~OptionBox() = default;
};
