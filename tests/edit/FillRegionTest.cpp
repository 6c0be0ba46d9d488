#include "support/TestPicture.h"

#include "edit/FillRegion.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace qw::test {
namespace {

// An INP picture whose two layers have the same registers, so that values
// $12 and $21 show the same colour. Map letters at the top-left corner; the
// rest of the picture is wall.
//   '.' $12   '+' $21 (same colour)   '#' $11 wall   'f' $00 the fill colour
//   'm' $33, which shows RGB(49, 49, 49)
const std::map<char, std::uint8_t> Legend = {{'.', 0x12}, {'+', 0x21}, {'#', 0x11}, {'f', 0x00}, {'m', 0x33}};
constexpr std::uint8_t RegisterShowingGrey49 = 0x44;

TestPicture Mapped(const std::vector<std::string>& map)
{
    TestPicture picture = TestPicture::New(PictureType::Inp);
    DocumentRecord& doc = picture.doc();
    picture.state.ThePalette.AtariPalette[RegisterShowingGrey49] = MakeColor(49, 49, 49);
    doc.Colors1 = doc.Colors2 = {0x00, 0x36, 0x84, RegisterShowingGrey49};
    doc.SelColumn = doc.SelRow = 0; // paint 'f'
    doc.Color1 = doc.Colors1[0];
    doc.Color2 = doc.Colors2[0];
    doc.Layer = 2;
    for (int y = 0; y < doc.Height; ++y)
        for (int x = 0; x < doc.Width; ++x) {
            const bool mapped = y < int(map.size()) && x < int(map[y].size());
            picture.setValue(x, y, Legend.at(mapped ? map[y][x] : '#'));
        }
    return picture;
}

struct FillCase {
    const char* name;
    std::vector<std::string> before;
    QPoint start;
    std::vector<std::string> after;
};

class FillRegionCases : public testing::TestWithParam<FillCase> {};

TEST_P(FillRegionCases, FillsExactlyTheConnectedRegionOfTheStartColour)
{
    const FillCase& c = GetParam();
    TestPicture picture = Mapped(c.before);
    Canvas canvas = picture.canvas();
    FillRegion(canvas, c.start);
    EXPECT_EQ(picture.values(), Mapped(c.after).values());
}

INSTANTIATE_TEST_SUITE_P(
    Maps, FillRegionCases,
    testing::Values(
        // Equal colour, not equal value, is one region; the same colour
        // outside the ring and pixels showing RGB(49, 49, 49) stay.
        FillCase{"ring",
                 {"........m",
                  ".#####...",
                  ".#.+.#.m.",
                  ".#+#.#...",
                  ".#...#...",
                  ".#####..."},
                 {2, 2},
                 {"........m",
                  ".#####...",
                  ".#fff#.m.",
                  ".#f#f#...",
                  ".#fff#...",
                  ".#####..."}},
        FillCase{"grey49_region_only", {"mm#m", "#m#m"}, {0, 0}, {"ff#m", "#f#m"}},
        FillCase{"diagonal_does_not_connect", {"..#", "##."}, {0, 0}, {"ff#", "##."}},
        FillCase{"start_outside_the_picture", {"..#"}, {160, 0}, {"..#"}}),
    [](const testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace qw::test
