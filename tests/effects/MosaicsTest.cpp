#include "effects/Mosaics.h"
#include "support/EffectImages.h"

#include <gtest/gtest.h>

namespace qw::test {
namespace {

EffectImage Numbered(int width, int height) { return NumberedImage(width, height, 77); }

using MosaicFunction = void (*)(int, EffectImage&, const EffectImage&);

struct TooLargeCase {
    const char* name;
    MosaicFunction mosaic;
    int size, width, height;
};

class MosaicTooLarge : public testing::TestWithParam<TooLargeCase> {};

TEST_P(MosaicTooLarge, ChangesNothing)
{
    const TooLargeCase& c = GetParam();
    EffectImage a = Numbered(c.width, c.height);
    const EffectImage b = a;
    c.mosaic(c.size, a, b);
    EXPECT_EQ(a.pixels(), b.pixels());
}

INSTANTIATE_TEST_SUITE_P(Sizes, MosaicTooLarge,
                         testing::Values(TooLargeCase{"AboveHalfTheWidth", &Mosaic, 5, 9, 40},
                                         TooLargeCase{"AboveHalfTheHeight", &Mosaic, 4, 40, 7},
                                         TooLargeCase{"CirclesAboveHalfTheWidth", &CircleMosaic, 8, 15, 40},
                                         TooLargeCase{"CirclesAboveHalfTheHeight", &CircleMosaic, 8, 40, 15}),
                         [](const testing::TestParamInfo<TooLargeCase>& info) { return std::string(info.param.name); });

// 11 x 8 in blocks of 4: two whole blocks per row of blocks, a strip of 3
// columns at the right and none at the bottom.
TEST(Mosaic, FillsBlocksWithTheirMiddleAndStripsWithTheLastColumn)
{
    EffectImage a = Numbered(11, 8);
    const EffectImage b = a;
    Mosaic(4, a, b);
    EXPECT_EQ(a.at(0, 0), b.at(2, 2));
    EXPECT_EQ(a.at(3, 3), b.at(2, 2));
    EXPECT_EQ(a.at(4, 7), b.at(6, 6));
    EXPECT_EQ(a.at(8, 0), b.at(10, 2)) << "right strip";
    EXPECT_EQ(a.at(10, 7), b.at(10, 6)) << "right strip";
}

// 9 x 11 in blocks of 4: a strip of 3 rows at the bottom takes the last row,
// a strip of 1 column at the right the last column.
TEST(Mosaic, FillsTheBottomStripFromTheLastRowAndTheCornerFromTheLastPixel)
{
    EffectImage a = Numbered(9, 11);
    const EffectImage b = a;
    Mosaic(4, a, b);
    EXPECT_EQ(a.at(1, 8), b.at(2, 10));
    EXPECT_EQ(a.at(7, 10), b.at(6, 10));
    EXPECT_EQ(a.at(8, 8), b.at(8, 10)) << "corner";
    EXPECT_EQ(a.at(8, 1), b.at(8, 2)) << "right strip";
}

// An ellipse fills the middle of its block and leaves the block's corners.
TEST(CircleMosaic, PaintsCirclesOverTheUnchangedPicture)
{
    EffectImage a = Numbered(16, 16);
    const EffectImage b = a;
    CircleMosaic(8, a, b);
    EXPECT_EQ(a.at(4, 4), b.at(4, 4));
    EXPECT_EQ(a.at(3, 4), b.at(4, 4));
    EXPECT_EQ(a.at(12, 11), b.at(12, 12));
    EXPECT_EQ(a.at(0, 0), b.at(0, 0)) << "a corner keeps its pixel";
    EXPECT_EQ(a.at(15, 8), b.at(15, 8)) << "a corner keeps its pixel";
    for (const Color pixel : a.pixels())
        ASSERT_EQ(pixel >> 24, 0u) << "no byte beyond blue";
}

// The edge block's circle is full-sized, reaching into the block before.
TEST(CircleMosaic, EdgeCirclesOverlapTheLastWholeBlock)
{
    EffectImage a = Numbered(20, 16);
    const EffectImage b = a;
    CircleMosaic(8, a, b);
    EXPECT_EQ(a.at(16, 4), b.at(19, 4)) << "centre of the box from column 12 to 20";
    EXPECT_EQ(a.at(13, 4), b.at(19, 4));
}

} // namespace
} // namespace qw::test
