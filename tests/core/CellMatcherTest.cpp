#include "support/TestPicture.h"

#include "core/CellMatcher.h"
#include "core/ColorGrid.h"

#include <gtest/gtest.h>

namespace qw::test {
namespace {

// The value of every allowed cell of every kind: its own colour matches a
// value that shows exactly that colour (the cell itself unless another cell
// shows the same colour).
TEST(CellMatcher, EveryAllowedCellsColourGivesAValueShowingIt)
{
    for (const PictureKind& kind : Kinds()) {
        SCOPED_TRACE(kind.Name);
        TestPicture picture = TestPicture::New(kind.Type);
        const Canvas canvas = picture.canvas();
        ColorGrid grid;
        BuildCellTable(grid, canvas);
        CellMatcher matcher(canvas);
        for (int index = 0; index < 256; ++index) {
            if (!grid.CellAllowed[index])
                continue;
            const Color color = grid.CellColors[index];
            const std::uint8_t value = matcher.PixelValue(color);
            EXPECT_EQ(canvas.colorOf(value), color) << "cell " << index;
            EXPECT_EQ(matcher.PixelValue(color), value) << "the remembered match";
        }
    }
}

struct NearCase {
    const char* name;
    PictureType type;
    Color color;
    std::uint8_t value;
};

class PixelValueNearest : public testing::TestWithParam<NearCase> {};

// Registers $00 (black), $0F (white), $24, $86 in both layers.
TEST_P(PixelValueNearest, TakesTheNearestColourTheKindCanShow)
{
    const NearCase& c = GetParam();
    TestPicture picture = TestPicture::New(c.type);
    picture.doc().Colors1 = picture.doc().Colors2 = {0x00, 0x0F, 0x24, 0x86};
    CellMatcher matcher(picture.canvas());
    EXPECT_EQ(matcher.PixelValue(c.color), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PixelValueNearest,
    testing::Values(NearCase{"mic_near_white", PictureType::Mic, MakeColor(250, 245, 240), 0x10},
                    NearCase{"mic_near_black", PictureType::Mic, MakeColor(8, 4, 0), 0x00}),
    [](const testing::TestParamInfo<NearCase>& info) { return std::string(info.param.name); });

// Of equally near cells MatchColor takes the last in row order, the core's
// search (which effects use for HIP) the first. With every register black all
// sixteen cells of an INP picture show black.
TEST(CellMatcher, EqualDistanceGoesToTheLastCellOrForHipTheFirst)
{
    TestPicture picture = TestPicture::New(PictureType::Inp);
    picture.doc().Colors1 = picture.doc().Colors2 = {};
    CellMatcher matcher(picture.canvas());
    EXPECT_EQ(matcher.MatchColor(MakeColor(9, 9, 9)), 0x33) << "row 3, column 3";
    EXPECT_EQ(matcher.AverageHIPPixel(MakeColor(9, 9, 9)), 0x00);
}

TEST(CellMatcher, TakesTheNearestAllowedCell)
{
    TestPicture picture = TestPicture::New(PictureType::Mic);
    picture.doc().Colors1 = {0x00, 0x0F, 0x24, 0x86};
    CellMatcher matcher(picture.canvas());
    const Canvas canvas = picture.canvas();
    for (const std::uint8_t value : {0x00, 0x10, 0x20, 0x30})
        EXPECT_EQ(matcher.MatchColor(canvas.colorOf(value)), value);
    EXPECT_EQ(matcher.MatchColor(MakeColor(250, 250, 250)), 0x10);
    EXPECT_EQ(matcher.colorOfCell(0x20), canvas.colorOf(0x20));
}

int SquaredDistance(Color a, Color b)
{
    const int dr = RedOf(a) - RedOf(b), dg = GreenOf(a) - GreenOf(b), db = BlueOf(a) - BlueOf(b);
    return dr * dr + dg * dg + db * db;
}

// Both searches find a nearest cell for each of many colours, asked once and
// again from what they remember.
TEST(CellMatcher, FindsANearestCellForEveryColourAndRemembersIt)
{
    TestPicture picture = TestPicture::New(PictureType::Plm);
    picture.doc().Colors1 = {0x00, 0x0F, 0x24, 0x86, 0x1A, 0x5C, 0x98, 0xEE,
                             0x26, 0x44, 0x72, 0xB4, 0xD8, 0x12, 0x3C, 0x68};
    picture.doc().Colors2 = {0x00, 0x0E, 0x44, 0x72, 0xB4, 0xD8, 0x12, 0x3C,
                             0x68, 0x0F, 0x24, 0x86, 0x1A, 0x5C, 0x98, 0xEE};
    CellMatcher matcher(picture.canvas());
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < 20000; ++i) {
            const Color color = MakeColor(i * 7 % 256, i * 13 % 256, i / 79 % 256);
            const int nearest = SquaredDistance(color, matcher.colorOfCell(matcher.AverageHIPPixel(color)));
            ASSERT_EQ(SquaredDistance(color, matcher.colorOfCell(matcher.MatchColor(color))), nearest) << i;
        }
    }
}

} // namespace
} // namespace qw::test
