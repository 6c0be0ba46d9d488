#include "effects/Generators.h"
#include "support/EffectImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

namespace qw::test {
namespace {

std::vector<int> Field(std::uint32_t seed, int graininess, int width, int height)
{
    EffectRandom random(seed);
    std::vector<int> field;
    PlasmaField(field, graininess, width, height, random);
    return field;
}

int LargestStepBetweenNeighbours(const std::vector<int>& field, int width, int height)
{
    int largest = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int here = field[static_cast<std::size_t>(y * width + x)];
            if (x + 1 < width)
                largest = std::max(largest, std::abs(here - field[static_cast<std::size_t>(y * width + x + 1)]));
            if (y + 1 < height)
                largest = std::max(largest, std::abs(here - field[static_cast<std::size_t>((y + 1) * width + x)]));
        }
    }
    return largest;
}

TEST(PlasmaField, GraininessZeroIsSmoothBetweenTheFourCorners)
{
    constexpr int Width = 64;
    constexpr int Height = 48;
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
        const std::vector<int> smooth = Field(seed, 0, Width, Height);
        const int corners[] = {smooth[0], smooth[32], smooth[24 * Width], smooth[24 * Width + 32]};
        const int lowest = *std::min_element(std::begin(corners), std::end(corners));
        const int highest = *std::max_element(std::begin(corners), std::end(corners));
        EXPECT_EQ(*std::min_element(smooth.begin(), smooth.end()), lowest) << seed;
        EXPECT_EQ(*std::max_element(smooth.begin(), smooth.end()), highest) << seed;
        // About the slope across the 32 cells between corners, twice at most.
        const int gentle = (highest - lowest) / 8 + 1;
        EXPECT_LE(LargestStepBetweenNeighbours(smooth, Width, Height), gentle) << seed;
        // The same corners come first with any graininess, which roughens the rest.
        const std::vector<int> grainy = Field(seed, 1000, Width, Height);
        EXPECT_EQ(grainy[24 * Width + 32], smooth[24 * Width + 32]);
        EXPECT_GT(LargestStepBetweenNeighbours(grainy, Width, Height), gentle) << seed;
    }
}

TEST(PlasmaField, TilesAndFillsOddEdgesFromTheirNeighbours)
{
    for (const auto& [width, height] : {std::pair{16, 12}, {17, 13}, {3, 9}}) {
        const std::vector<int> field = Field(7, 500, width, height);
        auto at = [&](int x, int y) { return field[static_cast<std::size_t>(y * width + x)]; };
        const int lastColumn = width / 2 * 2 - 1;
        const int lastRow = height / 2 * 2 - 1;
        for (int y = 0; y < height; ++y) {
            EXPECT_EQ(at(0, y), at(lastColumn, y)) << width << " x " << height << " row " << y;
            EXPECT_EQ(at(width - 1, y), at(lastColumn, y)) << width << " x " << height << " row " << y;
        }
        for (int x = 0; x < width; ++x) {
            EXPECT_EQ(at(x, 0), at(x, lastRow)) << width << " x " << height << " column " << x;
            EXPECT_EQ(at(x, height - 1), at(x, lastRow)) << width << " x " << height << " column " << x;
        }
    }
}

TEST(PlasmaField, SeedsReproduceAndAllSizesStayInRange)
{
    EXPECT_EQ(Field(3, 600, 40, 30), Field(3, 600, 40, 30));
    EXPECT_NE(Field(3, 600, 40, 30), Field(4, 600, 40, 30));
    for (const auto& [width, height] : {std::pair{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}, {1, 7}, {7, 1}, {5, 4}}) {
        const std::vector<int> field = Field(11, 1000, width, height);
        ASSERT_EQ(field.size(), static_cast<std::size_t>(width * height));
        for (const int value : field) {
            EXPECT_GE(value, 0) << width << " x " << height;
            EXPECT_LE(value, 255) << width << " x " << height;
        }
    }
}

struct CloudColorCase {
    int value;
    bool grey;
    Color expected;
};

TEST(PlasmaCloud, TintsByTheThreeFactorsWrappingPast255OrStaysGrey)
{
    const CloudColorCase cases[] = {
        {0, false, MakeColor(0, 0, 0)},       {100, false, MakeColor(80, 140, 230)},
        {45, false, MakeColor(36, 63, 103)},  // whole products, however 1.4 rounds in binary
        {200, false, MakeColor(160, 24, 204)}, {255, false, MakeColor(204, 101, 74)},
        {200, true, MakeColor(200, 200, 200)},
    };
    for (const CloudColorCase& c : cases)
        EXPECT_EQ(PlasmaCloudColor(c.value, c.grey), c.expected) << c.value << (c.grey ? " grey" : "");
}

TEST(PlasmaCloud, PaintsTheFieldOfItsSeed)
{
    for (const bool grey : {false, true}) {
        EffectImage a(24, 10, MakeColor(1, 2, 3));
        EffectRandom random(5);
        PlasmaCloud(300, grey, a, random);
        const std::vector<int> field = Field(5, 300, 24, 10);
        for (std::size_t i = 0; i < field.size(); ++i)
            ASSERT_EQ(a.pixels()[i], PlasmaCloudColor(field[i], grey)) << i;
    }
}

// Every pixel of B its own colour.
EffectImage Numbered(int width, int height) { return NumberedImage(width, height, 7); }

TEST(Marble, TakesEveryPixelFromBAndTheCentreLinesFromItsEdges)
{
    constexpr int Width = 30;
    constexpr int Height = 20;
    const EffectImage b = Numbered(Width, Height);
    EffectImage a(Width, Height);
    EffectRandom random(9);
    Marble(1000, 128, 2, a, b, random);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const Color pixel = a.at(x, y);
            EXPECT_EQ(BlueOf(pixel), 7);
            // Column W div 2 + 1 and row H div 2 + 1 have no displacement to
            // scale: they take B's first column and row.
            if (x == Width / 2 + 1) {
                EXPECT_EQ(RedOf(pixel), 0) << x << ", " << y;
            }
            if (y == Height / 2 + 1) {
                EXPECT_EQ(GreenOf(pixel), 0) << x << ", " << y;
            }
        }
    }
    std::set<Color> distinct(a.pixels().begin(), a.pixels().end());
    EXPECT_GT(distinct.size(), 20u);
}

TEST(Marble, SeedsReproduceAndTinyPicturesAreSafe)
{
    auto marble = [](std::uint32_t seed, int width, int height) {
        const EffectImage b = Numbered(width, height);
        EffectImage a(width, height);
        EffectRandom random(seed);
        Marble(600, 128, 2, a, b, random);
        return a.pixels();
    };
    EXPECT_EQ(marble(2, 30, 20), marble(2, 30, 20));
    EXPECT_NE(marble(2, 30, 20), marble(3, 30, 20));
    for (const auto& [width, height] : {std::pair{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}, {1, 3}}) {
        for (const Color pixel : marble(1, width, height)) {
            EXPECT_LT(RedOf(pixel), width);
            EXPECT_LT(GreenOf(pixel), height);
        }
    }
}

// A palette whose red byte is the colour value, so a pixel names its count.
AtariColors CountingPalette()
{
    AtariColors palette{};
    for (int i = 0; i < 256; ++i)
        palette[static_cast<std::size_t>(i)] = MakeColor(i, 0, 0);
    return palette;
}

struct MandelbrotCase {
    int x;
    int y;
    int iterations;
};

TEST(Mandelbrot, CountsIterationsUpTo65InsideTheSet)
{
    // 13 x 10 pixels: column 4k and row 5 hit whole points of the plane.
    EffectImage a(13, 10);
    Mandelbrot(CountingPalette(), a);
    const MandelbrotCase cases[] = {
        {8, 5, 65},  // c = 0
        {4, 5, 65},  // c = -1, a cycle
        {9, 5, 65},  // c = 0.25, the cusp
        {10, 5, 5},  // c = 0.5: 0.5, 0.75, 1.06, 1.63, 3.15
        {0, 0, 1},   // c = -2 - 1.25i
        {0, 5, 1},   // c = -2: |z|^2 reaches 4 at once
    };
    for (const MandelbrotCase& c : cases)
        EXPECT_EQ(RedOf(a.at(c.x, c.y)), c.iterations) << c.x << ", " << c.y;
}

TEST(Mandelbrot, PaintsTheSameFigureScaledToAnySize)
{
    EffectImage small(13, 10);
    EffectImage large(26, 20);
    Mandelbrot(CountingPalette(), small);
    Mandelbrot(CountingPalette(), large);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 13; ++x)
            EXPECT_EQ(small.at(x, y), large.at(2 * x, 2 * y)) << x << ", " << y;
    EffectImage one(1, 1);
    Mandelbrot(CountingPalette(), one);
    EXPECT_EQ(RedOf(one.at(0, 0)), 1); // c = -2 - 1.25i
}

} // namespace
} // namespace qw::test
