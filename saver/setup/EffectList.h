#pragma once

#include <string>

// The check marks of the effect list as the rules see them; setting a mark
// runs no handler.
class EffectChecks {
public:
    virtual int count() const = 0;
    virtual bool checked(int index) const = 0;
    virtual void setChecked(int index, bool checked) = 0;
    virtual void setEnabled(bool enabled) = 0;

protected:
    ~EffectChecks() = default;
};

// Item i (from 0) is checked when character i + 1 of the stored text is "1".
// Items the text does not reach keep their marks; characters beyond the last
// item are ignored, so an over-long stored text still fills every item.
void fillEffectList(const std::string& transEffects, EffectChecks& list);

// Rebuilds the enable string from the list: one "1" or "0" per item.
void changeTransEffects(EffectChecks& list, std::string& transEffects);
