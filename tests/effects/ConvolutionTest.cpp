#include "effects/Convolution.h"

#include <gtest/gtest.h>

namespace qw::test {
namespace {

constexpr Color Flat = 0x405080; // red 0x80, green 0x50, blue 0x40

struct KernelCase {
    const char* name;
    const ConvolutionKernel& kernel;
    Color flatResult;
};

class ConvolveFlat : public testing::TestWithParam<KernelCase> {};

// Weights that add up to the divisor keep a flat area; the edge finders,
// whose weights add up to 0, turn it black.
TEST_P(ConvolveFlat, KeepsAFlatAreaOrBlackensIt)
{
    EffectImage a(5, 4, Flat);
    Convolve3x3(GetParam().kernel, a);
    for (const Color pixel : a.pixels())
        ASSERT_EQ(pixel, GetParam().flatResult);
}

INSTANTIATE_TEST_SUITE_P(
    Kernels, ConvolveFlat,
    testing::Values(KernelCase{"Blur", BlurKernel, Flat}, KernelCase{"FindEdges", FindEdgesKernel, 0},
                    KernelCase{"Laplace", LaplaceKernel, 0}, KernelCase{"SoftenMore", SoftenMoreKernel, Flat},
                    KernelCase{"SoftenLess", SoftenLessKernel, Flat},
                    KernelCase{"EdgeEnhanceMore", EdgeEnhanceMoreKernel, Flat},
                    KernelCase{"EdgeEnhanceLess", EdgeEnhanceLessKernel, Flat},
                    KernelCase{"EdgeEmbossMore", EdgeEmbossMoreKernel, Flat},
                    KernelCase{"EdgeEmbossLess", EdgeEmbossLessKernel, Flat}, KernelCase{"HiPass", HiPassKernel, Flat},
                    KernelCase{"Sharpen", SharpenKernel, Flat}, KernelCase{"GaussianSoft", GaussianSoftKernel, Flat}),
    [](const testing::TestParamInfo<KernelCase>& info) { return std::string(info.param.name); });

struct WrapCase {
    const char* name;
    QPoint bright; // the one white pixel of a black 4 x 3 image
    QPoint reached; // a pixel on the opposite edge that the blur reaches
};

class ConvolveWrap : public testing::TestWithParam<WrapCase> {};

// Blur weighs each side neighbour 3 / 32: a white pixel on one edge lights
// its neighbour across the opposite edge by 255 * 3 / 32 = 23.
TEST_P(ConvolveWrap, TakesNeighboursFromTheOppositeEdge)
{
    EffectImage a(4, 3, 0);
    a.at(GetParam().bright.x(), GetParam().bright.y()) = 0xFFFFFF;
    Convolve3x3(BlurKernel, a);
    EXPECT_EQ(a.at(GetParam().reached.x(), GetParam().reached.y()), MakeColor(23, 23, 23));
}

INSTANTIATE_TEST_SUITE_P(Edges, ConvolveWrap,
                         testing::Values(WrapCase{"LeftToRight", {0, 1}, {3, 1}},
                                         WrapCase{"RightToLeft", {3, 1}, {0, 1}},
                                         WrapCase{"TopToBottom", {1, 0}, {1, 2}},
                                         WrapCase{"BottomToTop", {1, 2}, {1, 0}}),
                         [](const testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

// Weights and divisor per channel, truncated and clamped: Sharpen of a
// pixel 8 levels above its flat surroundings lifts it by 16 * 8 / 8.
TEST(Convolve3x3, WeighsEachChannelAndClamps)
{
    EffectImage a(3, 3, MakeColor(100, 250, 0));
    a.at(1, 1) = MakeColor(108, 250, 8);
    Convolve3x3(SharpenKernel, a);
    EXPECT_EQ(a.at(1, 1), MakeColor(116, 250, 16));
    EXPECT_EQ(a.at(0, 0), MakeColor(99, 250, 0)) << "a neighbour loses one eighth of 8";
}

struct EmbossCase {
    const char* name;
    int width, height;
};

class ClassicEmbossFlat : public testing::TestWithParam<EmbossCase> {};

// A flat area, also one row high or two pixels wide where the neighbour two
// steps on wraps around to the pixel itself, becomes grey of half the range.
TEST_P(ClassicEmbossFlat, TurnsFlatAreasHalfTheRangeGrey)
{
    EffectImage a(GetParam().width, GetParam().height, Flat);
    const EffectImage b = a;
    ClassicEmboss(250, a, b);
    for (const Color pixel : a.pixels())
        ASSERT_EQ(pixel, MakeColor(125, 125, 125));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ClassicEmbossFlat,
                         testing::Values(EmbossCase{"Square", 5, 5}, EmbossCase{"OneRow", 6, 1},
                                         EmbossCase{"TwoWide", 2, 4}),
                         [](const testing::TestParamInfo<EmbossCase>& info) { return std::string(info.param.name); });

TEST(ClassicEmboss, AddsTheDifferenceToThePixelTwoOnAndDown)
{
    EffectImage b(4, 4, MakeColor(50, 50, 50));
    b.at(3, 3) = MakeColor(90, 10, 250);
    EffectImage a = b;
    ClassicEmboss(101, a, b);
    EXPECT_EQ(a.at(1, 1), MakeColor(90, 10, 250)) << "difference 40, -40, 200 plus 50";
    EXPECT_EQ(a.at(3, 3), MakeColor(10, 90, 0)) << "wraps to (1, 1); the blue value clamps";
}

} // namespace
} // namespace qw::test
