#include "effects/Distortions.h"
#include "effects/EffectTable.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace qw::test {
namespace {

// Sine Wave's two groups captioned "Height" have the same range and default:
// each value still belongs to its own group.
TEST(EffectParams, KeepsLookalikeParametersApart)
{
    EffectParams params = FindEffect(38)->defaults();
    params.set(SineWaveLeftRightPeaks, 9);
    params.set(SineWaveLeftRightHeight, 12);
    EXPECT_EQ(params[SineWaveUpDownPeaks], 4);
    EXPECT_EQ(params[SineWaveLeftRightPeaks], 9);
    EXPECT_EQ(params[SineWaveUpDownHeight], 4);
    EXPECT_EQ(params[SineWaveLeftRightHeight], 12);
}

TEST(EffectParams, AParameterOfAnotherEffectReadsAsItsDefaultAndCannotBeSet)
{
    EffectParams twist = FindEffect(14)->defaults();
    EXPECT_EQ(twist[FishEyeRange], 75);
    EXPECT_THROW(twist.set(FishEyeRange, 7), std::out_of_range);
    EXPECT_EQ(twist[TwistRange], 100);
    EXPECT_EQ(FindEffect(12)->defaults()[TwistRange], 100) << "Blur has no parameters";
}

} // namespace
} // namespace qw::test
