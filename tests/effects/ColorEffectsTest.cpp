#include "support/TestPicture.h"

#include "core/CellMatcher.h"
#include "effects/ColorEffects.h"

#include <gtest/gtest.h>

namespace qw::test {
namespace {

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

struct StepCase {
    const char* name;
    std::uint8_t (*step)(CellMatcher&, std::uint8_t);
    std::uint8_t from;
    std::uint8_t to;
};

class GreyStep : public testing::TestWithParam<StepCase> {};

// A MIC picture of four greys: black, white, $08 and $04 as values $00,
// $10, $20, $30. Each step moves to the next grey towards black or white;
// black stays black under Darkness and white stays white under Lighting.
TEST_P(GreyStep, MovesToTheNextGreyOnTheWay)
{
    TestPicture picture = TestPicture::New(PictureType::Mic);
    picture.doc().Colors1 = {0x00, 0x0F, 0x08, 0x04};
    CellMatcher matcher(picture.canvas());
    EXPECT_EQ(GetParam().step(matcher, GetParam().from), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, GreyStep,
    testing::Values(StepCase{"DarkenBlack", &Darken, 0x00, 0x00}, StepCase{"DarkenWhite", &Darken, 0x10, 0x20},
                    StepCase{"DarkenGrey8", &Darken, 0x20, 0x30}, StepCase{"DarkenGrey4", &Darken, 0x30, 0x00},
                    StepCase{"LightenBlack", &Lighten, 0x00, 0x30}, StepCase{"LightenGrey4", &Lighten, 0x30, 0x20},
                    StepCase{"LightenGrey8", &Lighten, 0x20, 0x10}, StepCase{"LightenWhite", &Lighten, 0x10, 0x10}),
    [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

TEST(Negative, InvertsEveryChannel)
{
    EffectImage a(2, 1);
    a.at(0, 0) = MakeColor(0, 100, 255);
    a.at(1, 0) = MakeColor(17, 128, 254);
    Negative(a);
    EXPECT_EQ(a.at(0, 0), MakeColor(255, 155, 0));
    EXPECT_EQ(a.at(1, 0), MakeColor(238, 127, 1));
}

} // namespace
} // namespace qw::test
