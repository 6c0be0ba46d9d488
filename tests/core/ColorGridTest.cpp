#include "core/ColorGrid.h"

#include "support/TestPicture.h"

#include <gtest/gtest.h>

namespace qw::test {
namespace {

int AllowedCount(const AppState& state)
{
    int count = 0;
    for (bool allowed : state.Grid.CellAllowed)
        count += allowed ? 1 : 0;
    return count;
}

TEST(BuildCellTable, AllowsAsManyCellsAsTheKindHasColours)
{
    for (PictureType type : {PictureType::Mic, PictureType::Inp, PictureType::Raw, PictureType::Hip, PictureType::Rip, PictureType::Cin, PictureType::Gr9, PictureType::G10, PictureType::G11, PictureType::Plm, PictureType::Pzm}) {
        TestPicture picture = TestPicture::New(type);
        EXPECT_EQ(AllowedCount(picture.state), picture.doc().ColorCount) << KindOf(type).Name;
    }
}

TEST(BuildCellTable, InpAllowsItsNinePairs)
{
    TestPicture picture = TestPicture::New(PictureType::Inp);
    const std::pair<int, int> cells[] = {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}};
    for (auto [row, column] : cells)
        EXPECT_TRUE(picture.state.Grid.CellAllowed[row * 16 + column]) << row << "," << column;
    EXPECT_FALSE(picture.state.Grid.CellAllowed[0 * 16 + 1]);
}

TEST(BuildCellTable, CellsOutsideTheKindShowCellZero)
{
    TestPicture picture = TestPicture::New(PictureType::Mic);
    const ColorGrid& grid = picture.state.Grid;
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(grid.CellAllowed[i]);
    for (int i = 4; i < 256; ++i) {
        EXPECT_FALSE(grid.CellAllowed[i]);
        EXPECT_EQ(grid.CellColors[i], grid.CellColors[0]);
    }
}

TEST(BuildCellTable, CellsSwapTheNibblesOfTheirPixelValue)
{
    TestPicture picture = TestPicture::New(PictureType::Raw);
    DocumentRecord& doc = picture.doc();
    BuildCellTable(picture.state.Grid, picture.canvas());
    // Cell (row 1, column 3) shows pixel value $31: first-layer register 3, second-layer register 1.
    EXPECT_EQ(picture.state.Grid.CellColors[1 * 16 + 3], picture.canvas().blend(doc.Colors1[3], doc.Colors2[1]));
}

TEST(AverageHIPPixel, NearestAllowedCellWithTiesToTheFirst)
{
    TestPicture picture = TestPicture::New(PictureType::Raw);
    picture.doc().Colors1.fill(0);
    picture.doc().Colors2.fill(0);
    BuildCellTable(picture.state.Grid, picture.canvas());
    EXPECT_EQ(AverageHIPPixel(picture.state.Grid, MakeColor(0, 0, 0)), 0);

    TestPicture hipPicture = TestPicture::New(PictureType::Hip);
    BuildCellTable(hipPicture.state.Grid, hipPicture.canvas());
    const Color target = hipPicture.state.Grid.CellColors[5 * 16 + 2];
    EXPECT_EQ(AverageHIPPixel(hipPicture.state.Grid, target), 2 * 16 + 5) << "the cell's value, not its HIP pair";
}

TEST(CountImageColors, CountsDistinctAllowedCells)
{
    TestPicture picture = TestPicture::New(PictureType::Mic);
    EXPECT_EQ(CountImageColors(picture.state.Grid, picture.bitmap()), 1);
    picture.setValue(5, 5, 0x20);
    picture.setValue(6, 5, 0x20);
    picture.setValue(7, 5, 0x30);
    EXPECT_EQ(CountImageColors(picture.state.Grid, picture.bitmap()), 3);
}

} // namespace
} // namespace qw::test
