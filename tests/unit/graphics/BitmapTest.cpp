#include <gtest/gtest.h>

#include "tests/unit/graphics/NumberedPicture.h"
#include "toolkit/graphics/Bitmap.h"

using gfx::Bitmap;
using gfx::Rect;

TEST(Bitmap, CopyNormalisesClipsAndRecordsOnlyTheChangedRectangle) {
    struct Case {
        Rect src, dst;
        Rect changed;  // empty: nothing copied
    };
    const Case cases[] = {
        {{0, 0, 4, 3}, {2, 1, 6, 4}, {2, 1, 6, 4}},
        {{4, 3, 0, 0}, {6, 4, 2, 1}, {2, 1, 6, 4}},     // inverted edges
        {{0, 0, 0, 5}, {0, 0, 0, 5}, {}},               // zero width
        {{-2, 0, 3, 2}, {-2, 0, 3, 2}, {0, 0, 3, 2}},   // clipped left
        {{6, 6, 12, 12}, {6, 6, 12, 12}, {6, 6, 8, 8}}, // clipped right and bottom
        {{20, 20, 22, 22}, {0, 0, 2, 2}, {}},           // source outside
    };
    const Bitmap src = numberedPicture(8, 8);
    for (const Case& c : cases) {
        Bitmap dst(8, 8);
        dst.clearDamage();
        dst.copyFrom(src, c.src, c.dst);
        if (c.changed.empty()) {
            EXPECT_TRUE(dst.damage().empty());
            EXPECT_EQ(dst, Bitmap(8, 8));
            continue;
        }
        ASSERT_EQ(dst.damage().size(), 1u);
        EXPECT_EQ(dst.damage()[0], c.changed);
        const Rect s = c.src.normalized(), d = c.dst.normalized();
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const bool inside = x >= c.changed.left && x < c.changed.right &&
                                    y >= c.changed.top && y < c.changed.bottom;
                const gfx::Pixel expected =
                    inside ? src.pixel(x - d.left + s.left, y - d.top + s.top) : 0;
                ASSERT_EQ(dst.pixel(x, y), expected) << x << "," << y;
            }
    }
}

TEST(Bitmap, CopyOfDifferentSizesIsRefused) {
    Bitmap a(4, 4), b(4, 4);
    EXPECT_THROW(a.copyFrom(b, {0, 0, 2, 2}, {0, 0, 3, 2}), std::invalid_argument);
}

TEST(Bitmap, StretchFillsEveryPixelWithoutSmoothing) {
    const Bitmap src = numberedPicture(4, 3);
    Bitmap dst(10, 7, gfx::rgb(1, 2, 3));
    dst.stretchFrom(src, dst.bounds());
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 10; ++x) EXPECT_EQ(dst.pixel(x, y), src.pixel(x * 4 / 10, y * 3 / 7));
    EXPECT_EQ(dst.pixel(9, 6), src.pixel(3, 2));  // last column and row from the source's last
}

TEST(Bitmap, FillClipsToThePicture) {
    Bitmap b(5, 5);
    b.clearDamage();
    b.fill({3, 3, 9, 9}, gfx::rgb(255, 0, 0));
    EXPECT_EQ(b.damage().at(0), (Rect{3, 3, 5, 5}));
    EXPECT_EQ(b.pixel(4, 4), gfx::rgb(255, 0, 0));
    EXPECT_EQ(b.pixel(2, 2), gfx::kBlack);
}
