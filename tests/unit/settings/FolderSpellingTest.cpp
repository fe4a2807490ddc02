/*
 * Checks how a folder's spelling is chosen from its long name and an optional short name. Each
 * spelling carries a flag telling whether the code page could express it exactly. The long name
 * wins if it is usable, then the short one, and if neither is usable the long name is returned
 * unchanged.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "saver/settings/FolderSpelling.h"

namespace {

constexpr std::size_t kRoom = 240;

TEST(FolderSpelling, TakesTheFoldersOwnNameWhereItNamesItAndFitsElseItsShortName) {
    // These sit on either side of the limit: 3 + 236 + 1 = 240 characters just fit, while the two
    // below have 3 + 237 + 1 = 241.
    const std::string fits = "C:\\" + std::string(kRoom - 4, 'f') + "\\";
    const std::string tooLong = "C:\\" + std::string(kRoom - 3, 'l') + "\\";
    const std::string deepShort = "C:\\" + std::string(kRoom - 3, 's') + "\\";
    struct Case {
        const char* what;
        AnsiSpelling longName;
        std::optional<AnsiSpelling> shortName;
        std::string chosen;
    };
    const Case cases[] = {
        {"an ASCII folder", {"C:\\TEMP\\", true}, AnsiSpelling{"C:\\TEMP\\", true}, "C:\\TEMP\\"},
        {"letters the code page lacks",
         {"C:\\??????\\", false},
         AnsiSpelling{"C:\\QVBE~FBU\\", true},
         "C:\\QVBE~FBU\\"},
        {"a long name that just fits", {fits, true}, AnsiSpelling{"C:\\FFFF~A1\\", true}, fits},
        {"one letter too long",
         {tooLong, true},
         AnsiSpelling{"C:\\LLLL~B2\\", true},
         "C:\\LLLL~B2\\"},
        {"letters lost and too long",
         {"C:\\?" + tooLong.substr(3), false},
         AnsiSpelling{"C:\\X~1\\", true},
         "C:\\X~1\\"},
        // No usable form: the folder's own, which then fails as it always did.
        {"no short name", {"C:\\??????\\", false}, std::nullopt, "C:\\??????\\"},
        {"a short name too long as well", {tooLong, true}, AnsiSpelling{deepShort, true}, tooLong},
        {"a short name the code page cannot spell",
         {"C:\\??????\\", false},
         AnsiSpelling{"C:\\?~1\\", false},
         "C:\\??????\\"},
        {"an empty short name", {tooLong, true}, AnsiSpelling{"", true}, tooLong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(usableSpelling(c.longName, c.shortName, kRoom), c.chosen);
    }
}

// The limit is inclusive, so 240 characters pass and 241 do not. An inexact or empty spelling
// fails however short it is.
TEST(FolderSpelling, IsUsableOnlyExactNonEmptyAndWithinTheRoom) {
    EXPECT_TRUE(usable({std::string(kRoom, 'a'), true}, kRoom));
    EXPECT_FALSE(usable({std::string(kRoom + 1, 'a'), true}, kRoom));
    EXPECT_FALSE(usable({"C:\\?\\", false}, kRoom));
    EXPECT_FALSE(usable({"", true}, kRoom));
}

}  // namespace
