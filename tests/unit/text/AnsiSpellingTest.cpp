#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "toolkit/text/AnsiSpelling.h"

namespace {

constexpr std::size_t kRoom = 240;

TEST(AnsiSpelling, TakesThePathsOwnSpellingWhereExactAndShortEnoughElseItsShortOne) {
    const std::string fits = "C:\\" + std::string(kRoom - 3, 'f');
    const std::string tooLong = "C:\\" + std::string(kRoom - 2, 'l');
    const std::string shortTooLong = "C:\\" + std::string(kRoom - 2, 's');
    const std::optional<std::string> inexact;
    struct Case {
        const char* what;
        std::optional<std::string> longName;
        std::optional<std::string> shortName;
        std::optional<std::string> chosen;
    };
    const Case cases[] = {
        {"an ASCII path", "C:\\TEMP\\", "C:\\TEMP\\", "C:\\TEMP\\"},
        {"letters the code page lacks", inexact, "C:\\QVBE~FBU\\", "C:\\QVBE~FBU\\"},
        {"a long spelling that just fits", fits, "C:\\FFFF~A1", fits},
        {"one letter too long", tooLong, "C:\\LLLL~B2", "C:\\LLLL~B2"},
        {"letters lost and too long", inexact, "C:\\X~1", "C:\\X~1"},
        {"no short spelling", inexact, inexact, std::nullopt},
        {"a short spelling too long as well", tooLong, shortTooLong, std::nullopt},
        {"an empty short spelling", tooLong, "", std::nullopt},
        {"an empty path", "", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(usableSpelling(c.longName, c.shortName, kRoom), c.chosen);
    }
}

}  // namespace
