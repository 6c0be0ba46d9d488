#include "effects/Scatter.h"
#include "support/EffectImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace qw::test {
namespace {

EffectImage Patterned(int width, int height)
{
    return PaintedImage(width, height, [](int x, int y) { return MakeColor(x * 20, y * 30, (x * y * 7) % 256); });
}

EffectImage Noisy(int range, std::uint32_t seed)
{
    EffectImage a = Patterned(10, 8);
    EffectRandom random(seed);
    ColorNoise(range, a, random);
    return a;
}

EffectImage Sprayed(int range, std::uint32_t seed)
{
    EffectImage a = Patterned(10, 8);
    const EffectImage b = a;
    EffectRandom random(seed);
    Spray(range, a, b, random);
    return a;
}

// Range 1 draws random(1) - 0 = 0 for every channel; Spray's distance
// random(1) is always 0, so every pixel lands on itself.
TEST(Scatter, RangeOneChangesNothing)
{
    EXPECT_EQ(Noisy(1, 7).pixels(), Patterned(10, 8).pixels());
    EXPECT_EQ(Sprayed(1, 7).pixels(), Patterned(10, 8).pixels());
}

TEST(Scatter, TheSeedDecides)
{
    EXPECT_EQ(Noisy(100, 7).pixels(), Noisy(100, 7).pixels());
    EXPECT_NE(Noisy(100, 7).pixels(), Noisy(100, 8).pixels());
    EXPECT_EQ(Sprayed(16, 7).pixels(), Sprayed(16, 7).pixels());
    EXPECT_NE(Sprayed(16, 7).pixels(), Sprayed(16, 8).pixels());
}

// Each channel moves by -(range div 2) up to range - 1 - (range div 2).
TEST(ColorNoise, StaysWithinItsRange)
{
    EffectImage a(16, 16, MakeColor(128, 128, 128));
    EffectRandom random(3);
    ColorNoise(7, a, random);
    for (const Color pixel : a.pixels())
        for (const int channel : {RedOf(pixel), GreenOf(pixel), BlueOf(pixel)})
            ASSERT_TRUE(channel >= 125 && channel <= 131) << channel;
}

TEST(ColorNoise, ClampsAtBlackAndWhite)
{
    EffectImage a(16, 16, MakeColor(0, 255, 0));
    EffectRandom random(3);
    ColorNoise(500, a, random);
    EXPECT_TRUE(std::any_of(a.pixels().begin(), a.pixels().end(), [](Color c) { return RedOf(c) == 0; }));
    EXPECT_TRUE(std::any_of(a.pixels().begin(), a.pixels().end(), [](Color c) { return GreenOf(c) == 255; }));
}

// Spray only moves pixels: every colour afterwards was one before.
TEST(Spray, MovesPixelsWithoutMakingColours)
{
    const EffectImage before = Patterned(10, 8);
    const std::set<Color> colours(before.pixels().begin(), before.pixels().end());
    const EffectImage after = Sprayed(250, 11);
    EXPECT_NE(after.pixels(), before.pixels());
    for (const Color pixel : after.pixels())
        ASSERT_TRUE(colours.count(pixel));
}

} // namespace
} // namespace qw::test
