#include "effects/EffectTable.h"
#include "effects/Generators.h"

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
    const EffectSpec& marble = *FindEffect(37);
    std::vector<std::string> captions;
    for (const EffectParameter& parameter : marble.Parameters)
        captions.push_back(parameter.Caption);
    EXPECT_EQ(captions, (std::vector<std::string>{"Graininess", "Scale", "Turbulence"}));
    const EffectParams marbleDefaults = marble.defaults();
    EXPECT_EQ(marbleDefaults[MarbleGraininess], 600);
    EXPECT_EQ(marbleDefaults[MarbleScale], 2);
    EXPECT_EQ(marbleDefaults[MarbleTurbulence], 128);

    const EffectParams sineDefaults = FindEffect(38)->defaults();
    for (const EffectParameter& parameter : FindEffect(38)->Parameters)
        EXPECT_EQ(sineDefaults[parameter], 4) << parameter.Caption;
}

} // namespace
} // namespace qw::test
