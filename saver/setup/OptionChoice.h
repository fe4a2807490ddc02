#pragma once

// A drop-down choice of items 0 .. n-1 as the page rules see it. Choosing
// from code runs its change handler when the choice changes, exactly as a
// user's choice would; choosing the item already chosen runs nothing.
class OptionChoice {
public:
    // -1 while nothing is chosen.
    virtual int chosen() const = 0;
    virtual void choose(int index) = 0;
    virtual void setEnabled(bool enabled) = 0;

protected:
    ~OptionChoice() = default;
};
