#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "joinlist/AddressCheck.h"

namespace {

TEST(AddressCheck, AcceptsAddressesOfTheUsualFormAndRefusesEachFault) {
    struct Case {
        const char* text;
        bool accepted;
        const char* why;
    };
    const Case cases[] = {
        {"alice@example.com", true, "plain"},
        {"jane.doe@example.com", true, "a dot before the at sign"},
        {"j.r.r.tolkien@example.com", true, "several dots before the at sign"},
        {"jane.doe+lists@example.com", true, "a plus sign"},
        {"a@mail.example.co.uk", true, "sub-domains"},
        {"a@b.c", true, "the shortest"},
        {"a.b@c.d", true, "the shortest with a dotted name"},
        {"alice@example.com@x", true, "a second at sign after the dot"},
        {"a@b@c.d", true, "a second at sign before the dot"},
        {"alice smith@example.com", true, "a blank"},
        {"alice@exa mple.com ", true, "blanks anywhere, even last"},
        {"al\xE9nor@exemple.fr", true, "bytes beyond ASCII"},
        {"a@.b.c", true, "a dot right after the at sign, and another later"},
        {"", false, "empty"},
        {"alice.example.com", false, "no at sign"},
        {"a@b", false, "no dot"},
        {"alice@examplecom", false, "no dot"},
        {"jane.doe@example", false, "no dot after the at sign"},
        {"a@.com", false, "the only dot right after the at sign"},
        {"a@.", false, "the only dot right after the at sign, and last"},
        {"a@b.", false, "dot at the end"},
        {"alice@example.com.", false, "dot at the end"},
        {"a@", false, "at sign last"},
        {"@a.b", false, "at sign first"},
        {"@alice.example.com", false, "at sign first"},
        {".a@b.c", false, "dot first"},
        {"a&b@c.d", false, "ampersand"},
        {"alice@example.com&list=other", false, "ampersand"},
        {"alice@example.com?subject=x", false, "question mark"},
        {"<alice@example.com", false, "angle bracket"},
        {"alice@example.com>", false, "angle bracket"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isAcceptableAddress(c.text), c.accepted) << c.why << ": " << c.text;
}

// Every text of up to five characters made of a letter, "@" and ".": none
// shorter than five passes, and of five only those with the letter first,
// the "@" second, a "." fourth and no "." last.
TEST(AddressCheck, ShortestAcceptedTextHasFiveCharacters) {
    std::vector<std::string> texts{""};
    std::vector<std::string> acceptedTexts;
    for (int length = 1; length <= 5; ++length) {
        std::vector<std::string> longer;
        for (const std::string& text : texts)
            for (char c : {'a', '@', '.'}) longer.push_back(text + c);
        texts = longer;
        for (const std::string& text : texts)
            if (isAcceptableAddress(text)) acceptedTexts.push_back(text);
    }
    EXPECT_EQ(acceptedTexts,
              (std::vector<std::string>{"a@a.a", "a@a.@", "a@@.a", "a@@.@", "a@..a", "a@..@"}));
}

}  // namespace
