#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "joinlist/SignUpUrl.h"

namespace {

TEST(PercentEncoding, KeepsLettersDigitsAndFiveMarksAndEncodesEveryOtherByte) {
    const std::string kept = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~@";
    EXPECT_EQ(percentEncoded(kept), kept);

    int keptCount = 0;
    for (int byte = 0; byte < 256; ++byte) {
        const std::string text(1, static_cast<char>(byte));
        const std::string encoded = percentEncoded(text);
        if (kept.find(static_cast<char>(byte)) != std::string::npos) {
            ++keptCount;
            continue;
        }
        char expected[4];
        std::snprintf(expected, sizeof expected, "%%%02X", byte);
        EXPECT_EQ(encoded, expected) << "byte " << byte;
    }
    EXPECT_EQ(keptCount, 67);
}

TEST(PercentEncoding, EncodesByteByByteInOrder) {
    const struct {
        std::string text, encoded;
    } cases[] = {
        {"", ""},
        {"alice smith@example.com", "alice%20smith@example.com"},
        {"a+b%c/d:e", "a%2Bb%25c%2Fd%3Ae"},
        {"\xE9l\xE8ve@\xFF.fr", "%E9l%E8ve@%FF.fr"},
        {std::string("a\0b", 3), "a%00b"},
    };
    for (const auto& c : cases) EXPECT_EQ(percentEncoded(c.text), c.encoded) << c.text;
}

TEST(SignUpUrl, JoinsHostPathEncodedAddressAndTheListKeys) {
    EXPECT_EQ(signUpUrl("www.example.net", "a@b.c"),
              "http://www.example.net/cgi-bin/sub.pl?email=a@b.c&list=svlist&saver=1");
    EXPECT_EQ(signUpUrl("lists.example.org", "alice smith@example.com"),
              "http://lists.example.org/cgi-bin/sub.pl?email=alice%20smith@example.com"
              "&list=svlist&saver=1");
    EXPECT_EQ(signUpUrl("www.example.net", "jane.doe+news@mail.example.co.uk"),
              "http://www.example.net/cgi-bin/sub.pl?email=jane.doe%2Bnews@mail.example.co.uk"
              "&list=svlist&saver=1");
}

}  // namespace
