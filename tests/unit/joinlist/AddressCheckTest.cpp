#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "joinlist/AddressCheck.h"

namespace {

TEST(AddressCheck, RefusesEachFaultOnItsOwn) {
    struct Case {
        const char* text;
        const char* fault;
    };
    const Case cases[] = {
        {"", "empty"},
        {"alice.example.com", "no at sign"},
        {"@alice.example.com", "at sign first"},
        {"alice@examplecom", "no dot"},
        {".alice@example.com", "dot first"},
        {"alice.smith@example.com", "first dot before the at sign"},
        {"alice@example.com<", "angle bracket"},
        {"alice@example.com>", "angle bracket"},
        {"alice@example.com?subject=x", "question mark"},
        {"alice@example.com&list=other", "ampersand"},
        {"alice@example.com.", "dot at the end"},
        {"a@.", "dot at the end"},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(isAcceptableAddress(c.text)) << c.fault << ": " << c.text;
}

TEST(AddressCheck, AcceptsWhatNoRuleRefuses) {
    const char* const accepted[] = {
        "alice@example.com",
        "a@.b",                     // nothing needed between the at sign and the dot
        "alice@example.com@x",      // a second at sign after the dot
        "alice smith@example.com",  // a blank
        "alice@exa mple.com ",      // blanks anywhere, even last
        "al\xE9nor@exemple.fr",     // bytes beyond ASCII
        "a@b.c.d",
    };
    for (const char* text : accepted) EXPECT_TRUE(isAcceptableAddress(text)) << text;
}

// Every text of up to four characters made of a letter, "@" and ".": none
// shorter than four passes, and of four only a letter, the at sign, a dot and
// a letter (or a second at sign, which passes after the dot).
TEST(AddressCheck, ShortestAcceptedTextHasFourCharacters) {
    std::vector<std::string> texts{""};
    std::vector<std::string> acceptedTexts;
    for (int length = 1; length <= 4; ++length) {
        std::vector<std::string> longer;
        for (const std::string& text : texts)
            for (char c : {'a', '@', '.'}) longer.push_back(text + c);
        texts = longer;
        for (const std::string& text : texts)
            if (isAcceptableAddress(text)) acceptedTexts.push_back(text);
    }
    EXPECT_EQ(acceptedTexts, (std::vector<std::string>{"a@.a", "a@.@"}));
}

}  // namespace
