#include <gtest/gtest.h>

#include <string>

#include "saver/setup/PictureChoice.h"

namespace {

const std::string kAll(20, '1');

TEST(PictureChoice, PairShowsCaptionsMarksAndButtons) {
    struct Case {
        int left;
        std::string showPictures;
        const char* leftCaption;
        const char* rightCaption;
        bool leftChecked, rightChecked, previousEnabled, nextEnabled;
    };
    const Case cases[] = {
        {1, kAll, "Picture 1", "Picture 2", true, true, false, true},
        {19, kAll, "Picture 19", "Picture 20", true, true, true, false},
        {7, "11111101111111111111", "Picture 7", "Picture 8", false, true, true, true},
        {11, "00000000001000000000", "Picture 11", "Picture 12", true, false, true, true},
        // Positions beyond the end count as not shown; other characters too.
        {3, "111", "Picture 3", "Picture 4", true, false, true, true},
        {1, "21", "Picture 1", "Picture 2", false, true, false, true},
        {1, "", "Picture 1", "Picture 2", false, false, false, true},
    };
    for (const Case& c : cases) {
        const PicturePair pair = picturePair(c.left, c.showPictures);
        EXPECT_EQ(pair.left, c.left);
        EXPECT_EQ(pair.right, c.left + 1);
        EXPECT_EQ(pair.leftCaption, c.leftCaption);
        EXPECT_EQ(pair.rightCaption, c.rightCaption);
        EXPECT_EQ(pair.leftChecked, c.leftChecked) << c.left << " " << c.showPictures;
        EXPECT_EQ(pair.rightChecked, c.rightChecked) << c.left << " " << c.showPictures;
        EXPECT_EQ(pair.previousEnabled, c.previousEnabled) << c.left;
        EXPECT_EQ(pair.nextEnabled, c.nextEnabled) << c.left;
    }
}

TEST(PictureChoice, PagingGoesTwoAtATimeAndStopsAtTheEnds) {
    int left = kFirstLeftPicture;
    for (int press = 1; press <= 9; ++press) {
        left = nextLeftPicture(left);
        EXPECT_EQ(left, 1 + 2 * press);
    }
    EXPECT_EQ(nextLeftPicture(left), 19);
    for (int press = 1; press <= 9; ++press) left = previousLeftPicture(left);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(previousLeftPicture(left), 1);
}

TEST(PictureChoice, MarkReplacesExactlyThePicturesCharacter) {
    struct Case {
        std::string before;
        int number;
        bool shown;
        std::string after;
    };
    const Case cases[] = {
        {kAll, 7, false, "11111101111111111111"},
        {kAll, 20, false, std::string(19, '1') + "0"},
        {kAll, 1, true, kAll},
        {"0000", 2, true, "0100"},
        // Other characters stay as they are.
        {"1x21", 3, true, "1x11"},
        // A short text is padded with "0" so the mark lands on its picture.
        {"111", 7, true, "1110001"},
        {"111", 7, false, "1110000"},
        {"", 1, true, "1"},
        {"111", 4, true, "1111"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withPictureShown(c.before, c.number, c.shown), c.after)
            << c.before << " #" << c.number;
}

TEST(PictureChoice, PaddedMarkShowsTheCheckedPictureOnly) {
    const std::string after = withPictureShown("11", 9, true);
    for (int n = 3; n <= 20; ++n) EXPECT_EQ(pictureShown(after, n), n == 9) << n;
}

TEST(PictureChoice, CountLine) {
    EXPECT_EQ(picturesContainedText(), "This screensaver contains 20 pictures.");
}

}  // namespace
