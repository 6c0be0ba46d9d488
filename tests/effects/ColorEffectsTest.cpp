#include "support/TestPicture.h"

#include "core/CellMatcher.h"
#include "effects/ColorEffects.h"

#include <gtest/gtest.h>

namespace qw::test {
namespace {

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
