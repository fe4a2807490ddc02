// A batch of same-place copies against the copies one by one it stands for:
// the same pixels and the same damage list, whatever the rectangles.
#include <gtest/gtest.h>

#include <vector>

#include "tests/unit/graphics/NumberedPicture.h"
#include "toolkit/graphics/CopyBatch.h"

using gfx::Bitmap;
using gfx::Rect;

namespace {

struct Case {
    const char* name;
    std::vector<Rect> rects;
};

class CopyBatchCases : public testing::TestWithParam<Case> {};

TEST_P(CopyBatchCases, LeavesWhatCopyingEachInTurnLeaves) {
    // A source as wide as the target (whole rows lie end to end in both),
    // and a wider and lower one (the copies clip to both).
    for (const int sourceWidth : {36, 40}) {
        const Bitmap source = numberedPicture(sourceWidth, 30);
        Bitmap oneByOne(36, 32, gfx::rgb(1, 2, 3));
        Bitmap batched = oneByOne;
        oneByOne.clearDamage();
        batched.clearDamage();
        gfx::CopyBatch batch;
        for (const Rect& r : GetParam().rects) {
            oneByOne.copyFrom(source, r);
            batch.add(r);
        }
        batch.copy(source, batched);
        EXPECT_TRUE(batched == oneByOne) << "source " << sourceWidth << " wide";
        EXPECT_EQ(batched.damage(), oneByOne.damage()) << "source " << sourceWidth << " wide";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, CopyBatchCases,
    testing::Values(
        Case{"Nothing", {}},
        Case{"ColumnsOutOfOrder", {{9, 0, 10, 32}, {2, 0, 3, 32}, {3, 0, 4, 32}, {30, 0, 31, 32}}},
        Case{"StripsTwoWide", {{0, 0, 2, 30}, {6, 0, 8, 30}, {12, 0, 14, 30}, {35, 0, 37, 30}}},
        Case{"RowsAndColumnsCrossing",
             {{5, 0, 6, 30}, {0, 5, 36, 6}, {20, 0, 21, 30}, {0, 17, 36, 18}}},
        Case{"CellsOverlappingAndTouching",
             {{0, 0, 7, 5}, {7, 0, 14, 5}, {3, 2, 10, 9}, {14, 5, 21, 10}}},
        Case{"WholeRowsEndToEnd", {{0, 4, 36, 6}, {0, 6, 36, 7}, {0, 20, 36, 22}}},
        Case{"InvertedEmptyAndClipped",
             {{10, 10, 4, 4}, {8, 8, 8, 20}, {-5, -5, 3, 3}, {30, 25, 60, 60}, {50, 0, 60, 5}}},
        Case{"TheSameTwice", {{2, 2, 12, 12}, {2, 2, 12, 12}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CopyBatch, OntoItselfChangesNothingButRecordsTheDamage) {
    Bitmap picture = numberedPicture(10, 10);
    const Bitmap before = picture;
    picture.clearDamage();
    gfx::CopyBatch batch;
    batch.add({1, 1, 4, 4});
    batch.copy(picture, picture);
    EXPECT_TRUE(picture == before);
    EXPECT_EQ(picture.damage(), (std::vector<Rect>{{1, 1, 4, 4}}));
}

TEST(CopyBatch, StartsAnewAfterEachCopy) {
    const Bitmap source = numberedPicture(8, 8);
    Bitmap target(8, 8);
    gfx::CopyBatch batch;
    batch.add({0, 0, 2, 2});
    batch.copy(source, target);
    target.clearDamage();
    batch.add({4, 4, 6, 6});
    batch.copy(source, target);
    EXPECT_EQ(target.damage(), (std::vector<Rect>{{4, 4, 6, 6}}));
}

}  // namespace
