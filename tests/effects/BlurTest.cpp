#include "effects/Blur.h"
#include "support/EffectImages.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace qw::test {
namespace {

// Whether each channel of two colours differs by at most one level.
bool WithinOneLevel(Color a, Color b)
{
    return std::abs(RedOf(a) - RedOf(b)) <= 1 && std::abs(GreenOf(a) - GreenOf(b)) <= 1 &&
           std::abs(BlueOf(a) - BlueOf(b)) <= 1;
}

EffectImage Checkered(int width, int height)
{
    return PaintedImage(width, height,
                        [](int x, int y) { return (x + y) % 2 == 0 ? MakeColor(250, 10, 128) : MakeColor(5, 240, 60); });
}

// Blurriness 1, radius 0.1: the kernel is trimmed to three weights, the outer
// two practically 0.
TEST(GaussianBlur, SmallestRadiusKeepsThePicture)
{
    EffectImage a = Checkered(9, 7);
    const EffectImage before = a;
    GaussianBlur(a, 0.1);
    EXPECT_EQ(a.pixels(), before.pixels());
}

TEST(GaussianBlur, KeepsAFlatAreaAtTheLargestRadius)
{
    EffectImage a(30, 12, MakeColor(200, 100, 30));
    GaussianBlur(a, 5.0);
    for (const Color pixel : a.pixels())
        ASSERT_EQ(pixel, MakeColor(200, 100, 30));
}

// A checkerboard averages out to the middle of its two colours away from
// the edges, where the edge pixel repeats instead of wrapping around.
TEST(GaussianBlur, AveragesACheckerboard)
{
    EffectImage a = Checkered(40, 40);
    GaussianBlur(a, 5.0);
    EXPECT_TRUE(WithinOneLevel(a.at(20, 20), MakeColor(127, 125, 94))) << std::hex << a.at(20, 20);
}

// One white pixel spreads alike to the left and right, and up and down.
TEST(GaussianBlur, SpreadsEvenlyRoundAPoint)
{
    EffectImage a(21, 21, 0);
    a.at(10, 10) = 0xFFFFFF;
    GaussianBlur(a, 1.7);
    EXPECT_GT(RedOf(a.at(10, 10)), RedOf(a.at(11, 10)));
    EXPECT_GT(RedOf(a.at(12, 10)), 0);
    EXPECT_EQ(a.at(12, 10), a.at(8, 10));
    EXPECT_EQ(a.at(10, 8), a.at(10, 12));
}

} // namespace
} // namespace qw::test
