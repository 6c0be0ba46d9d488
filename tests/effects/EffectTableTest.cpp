#include "effects/EffectTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace qw::test {
namespace {

TEST(EffectTable, HoldsEveryEffectCodeOnceInOrder)
{
    std::vector<int> expected = {7, 8};
    for (int code = 9; code <= 46; ++code)
        if (code != 34)
            expected.push_back(code);
    std::vector<int> codes;
    for (const EffectSpec& effect : Effects())
        codes.push_back(effect.Code);
    EXPECT_EQ(codes, expected);
    EXPECT_EQ(FindEffect(34), nullptr);
}

TEST(EffectTable, FindsEachEffectByCodeAndByItsOneCommandLineName)
{
    std::set<std::string> actions;
    for (const EffectSpec& effect : Effects()) {
        SCOPED_TRACE(effect.Caption);
        EXPECT_EQ(FindEffect(effect.Code), &effect);
        EXPECT_EQ(FindEffectNamed(effect.cliName()), &effect);
        EXPECT_TRUE(actions.insert(effect.Action).second);
    }
    EXPECT_EQ(FindEffectNamed("Blur"), nullptr) << "names are lower case";
}

struct NameCase {
    int code;
    const char* name;
};

class EffectCliName : public testing::TestWithParam<NameCase> {};

TEST_P(EffectCliName, IsTheCaptionInLowerCaseWithHyphens)
{
    EXPECT_EQ(FindEffect(GetParam().code)->cliName(), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Examples, EffectCliName,
                         testing::Values(NameCase{36, "gaussian-blur"}, NameCase{38, "sine-wave"},
                                         NameCase{33, "rotate-left"}, NameCase{19, "edge-enhance-more"},
                                         NameCase{15, "fisheye"}, NameCase{35, "plasma-cloud"}),
                         [](const testing::TestParamInfo<NameCase>& info) { return std::to_string(info.param.code); });

// The dialog opens for exactly the effects with parameters, each group's
// default inside its range.
TEST(EffectTable, EffectsWithParametersHaveADialog)
{
    const std::set<int> withDialog = {14, 15, 26, 27, 28, 29, 30, 31, 35, 36, 37, 38, 39};
    for (const EffectSpec& effect : Effects()) {
        SCOPED_TRACE(effect.Caption);
        EXPECT_EQ(effect.hasDialog(), withDialog.count(effect.Code) == 1);
        EXPECT_EQ(effect.DialogTitle != nullptr, effect.hasDialog());
        EXPECT_LE(effect.Parameters.size(), 4u);
        for (const EffectParameter& parameter : effect.Parameters) {
            EXPECT_LE(parameter.Minimum, parameter.Default);
            EXPECT_LE(parameter.Default, parameter.Maximum);
        }
    }
}

TEST(EffectTable, DefaultsFillTheGroupsInOrder)
{
    EXPECT_EQ(FindEffect(37)->defaults().P, (std::array<int, 4>{600, 2, 128, 0})) << "Graininess, Scale, Turbulence";
    EXPECT_EQ(FindEffect(38)->defaults().P, (std::array<int, 4>{4, 4, 4, 4}));
    EXPECT_EQ(FindEffect(12)->defaults().P, (std::array<int, 4>{}));
}

} // namespace
} // namespace qw::test
