#include <gtest/gtest.h>

#include <string>

#include "toolkit/text/Utf8.h"

namespace {

TEST(Utf8, SpellsEveryKindOfLetterAsItsStandardBytes) {
    struct Case {
        const char* what;
        std::u16string utf16;
        std::string utf8;
    };
    const Case cases[] = {
        {"nothing", u"", ""},
        {"a folder in ASCII", u"C:\\qvmusic\\", "C:\\qvmusic\\"},
        {"a Western letter", u"C:\\Musik-\u00dcbung", "C:\\Musik-\xc3\x9c" "bung"},
        {"Cyrillic", u"C:\\\u041c\u0443\u0437\u044b\u043a\u0430",
         "C:\\\xd0\x9c\xd1\x83\xd0\xb7\xd1\x8b\xd0\xba\xd0\xb0"},
        {"Chinese", u"\u97f3\u4e50", "\xe9\x9f\xb3\xe4\xb9\x90"},
        {"a letter beyond the first plane", u"\U0001F3B5", "\xf0\x9f\x8e\xb5"},
        {"the edges of each length", u"\u007f\u0080\u07ff\u0800\uffff",
         "\x7f\xc2\x80\xdf\xbf\xe0\xa0\x80\xef\xbf\xbf"},
        {"the last code point", u"\U0010FFFF", "\xf4\x8f\xbf\xbf"},
        {"a lone high surrogate", std::u16string(1, 0xD83C), "\xed\xa0\xbc"},
        {"a lone low surrogate before a letter", std::u16string{0xDFB5, u'x'}, "\xed\xbe\xb5x"},
        {"surrogates in the wrong order", std::u16string{0xDFB5, 0xD83C},
         "\xed\xbe\xb5\xed\xa0\xbc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(utf8FromUtf16(c.utf16), c.utf8);
        EXPECT_EQ(utf16FromUtf8(c.utf8), c.utf16);
    }
}

TEST(Utf8, EveryUtf16UnitAndPairComesBackExactly) {
    std::u16string all;
    for (char32_t unit = 0; unit <= 0xFFFF; ++unit) all += static_cast<char16_t>(unit);
    EXPECT_EQ(utf16FromUtf8(utf8FromUtf16(all)), all);
    std::u16string pairs;
    for (char16_t high = 0xD800; high <= 0xDBFF; high += 0x3F)
        for (char16_t low = 0xDC00; low <= 0xDFFF; low += 0x3F) pairs += {high, low};
    EXPECT_EQ(utf16FromUtf8(utf8FromUtf16(pairs)), pairs);
}

TEST(Utf8, EachByteOfNoSequenceBecomesOneReplacementLetter) {
    constexpr char16_t r = 0xFFFD;
    struct Case {
        const char* what;
        std::string utf8;
        std::u16string utf16;
    };
    const Case cases[] = {
        {"a stray continuation byte", "a\x80z", {u'a', r, u'z'}},
        {"a sequence cut short by a letter", "\xe0\xa0z", {r, r, u'z'}},
        {"a sequence cut short by the end", "x\xf0\x9f\x8e", {u'x', r, r, r}},
        {"an overlong slash", "\xc0\xaf", {r, r}},
        {"an overlong three-byte form", "\xe0\x80\xaf", {r, r, r}},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", {r, r, r, r}},
        {"bytes that open nothing", "\xf8\xff", {r, r}},
        {"a Western letter in its ANSI byte", "\xdc" "bung", {r, u'b', u'u', u'n', u'g'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(utf16FromUtf8(c.utf8), c.utf16);
    }
}

}  // namespace
