#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "saver/setup/EffectList.h"

namespace {

// Thirty marks, as the effect list holds them; records whether it was
// enabled while the string was rebuilt.
class FakeList : public EffectChecks {
public:
    std::vector<bool> marks = std::vector<bool>(30, false);
    bool enabled = true;
    std::vector<bool> enabledWhileRead;

    int count() const override { return static_cast<int>(marks.size()); }
    bool checked(int index) const override {
        const_cast<FakeList*>(this)->enabledWhileRead.push_back(enabled);
        return marks.at(index);
    }
    void setChecked(int index, bool value) override { marks.at(index) = value; }
    void setEnabled(bool value) override { enabled = value; }

    std::string asText() const {
        std::string s;
        for (bool m : marks) s += m ? '1' : '0';
        return s;
    }
};

TEST(EffectList, FillingMarksTheItemsTheStoredTextReaches) {
    struct Case {
        std::string stored;
        std::string marksBefore;
        std::string marksAfter;
    };
    const std::string ones(30, '1'), zeros(30, '0');
    const Case cases[] = {
        {ones, zeros, ones},
        {zeros, ones, zeros},
        // A short text leaves the other items as they were.
        {"10", ones, "10" + std::string(28, '1')},
        {"", ones, ones},
        // Anything but "1" disables.
        {"12x0 1", zeros, "100001" + std::string(24, '0')},
        // An over-long text fills every item; the rest is ignored.
        {std::string(29, '1') + "0" + "11111", ones, std::string(29, '1') + "0"},
    };
    for (const Case& c : cases) {
        FakeList list;
        for (int i = 0; i < 30; ++i) list.marks[i] = c.marksBefore[i] == '1';
        fillEffectList(c.stored, list);
        EXPECT_EQ(list.asText(), c.marksAfter) << '"' << c.stored << '"';
    }
}

TEST(EffectList, ChangeWritesThirtyCharactersFromTheMarks) {
    FakeList list;
    fillEffectList(std::string(30, '1'), list);
    list.marks[2] = false;
    std::string transEffects = "1";
    changeTransEffects(list, transEffects);
    EXPECT_EQ(transEffects, "110" + std::string(27, '1'));

    std::fill(list.marks.begin(), list.marks.end(), false);
    changeTransEffects(list, transEffects);
    EXPECT_EQ(transEffects, std::string(30, '0'));
}

TEST(EffectList, ShortStoredTextBecomesThirtyCharactersAtTheFirstChange) {
    FakeList list;
    std::string transEffects = "011";
    fillEffectList(transEffects, list);
    changeTransEffects(list, transEffects);
    EXPECT_EQ(transEffects, "011" + std::string(27, '0'));
}

TEST(EffectList, TheListIsDisabledWhileTheTextIsRebuilt) {
    FakeList list;
    std::string transEffects;
    changeTransEffects(list, transEffects);
    EXPECT_EQ(list.enabledWhileRead, std::vector<bool>(30, false));
    EXPECT_TRUE(list.enabled);
}

}  // namespace
