#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "saver/setup/AboutTexts.h"
#include "saver/setup/Scrambling.h"

namespace {

TEST(AboutTexts, UnscrambleToTheProductsThreeTexts) {
    const auto texts = unscrambleAboutTexts();
    EXPECT_NE(texts[0].find("Ostrelle - QV"), std::string::npos);
    EXPECT_NE(texts[0].find("Quorvane"), std::string::npos);
    for (const std::string& text : texts) {
        EXPECT_GT(text.size(), 100u);
        // Readable through and through: no byte left scrambled.
        EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) {
            const auto b = static_cast<unsigned char>(c);
            return b >= 0x20 || c == '\r' || c == '\n' || b == 0xA9;
        })) << text;
    }
}

TEST(AboutTexts, ScramblingHidesEveryLetterAndReverses) {
    constexpr auto scrambled = scramble("Ostrelle - QV, thirty transitions.");
    EXPECT_TRUE(std::none_of(scrambled.begin(), scrambled.end(),
                             [](unsigned char b) { return b >= 0x20 && b < 0x7F; }));
    EXPECT_EQ(unscramble(scrambled), "Ostrelle - QV, thirty transitions.");

    // Bytes outside ASCII survive the round trip too.
    constexpr auto other = scramble("\xA9 \x01\x7F\x80\xFF");
    EXPECT_EQ(unscramble(other), "\xA9 \x01\x7F\x80\xFF");
}

}  // namespace
