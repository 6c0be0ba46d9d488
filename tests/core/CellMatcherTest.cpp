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

} // namespace
} // namespace qw::test
