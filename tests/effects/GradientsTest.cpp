#include "effects/Gradients.h"

#include <gtest/gtest.h>

#include <vector>

namespace qw::test {
namespace {

using Gradient = void (*)(Color start, Color step, EffectImage& a);

constexpr Color White = MakeColor(255, 255, 255);

struct Probe {
    int x;
    int y;
    int level; // of a gradient from black
};

struct GradientCase {
    const char* name;
    Gradient paint;
    int width;
    int height;
    std::vector<Probe> probes;
};

// Probes away from the shapes' rasterized edges, worked out from the steps:
// step k of n shows k * 255 / n rounded.
const std::vector<GradientCase>& Cases()
{
    static const std::vector<GradientCase> cases = {
        // The last ellipse, in the box (32, 24) to (35, 27).
        {"Elliptic", GradientElliptic, 64, 48, {{33, 25, 255}}},
        // Shrinking 0.125 and 0.094 a side, the rectangles leave (0, 0) after
        // step 6 and (63, 47) after step 14; the last is the pixel (32, 24).
        {"Rectangle", GradientRectangle, 64, 48, {{0, 0, 6}, {63, 47, 14}, {32, 24, 255}}},
        {"VerticalCenter", GradientVerticalCenter, 64, 48,
         {{5, 0, 0}, {5, 10, 106}, {5, 23, 255}, {5, 24, 255}, {5, 47, 0}}},
        {"HorizontalCenter", GradientHorizontalCenter, 64, 48,
         {{0, 5, 0}, {10, 5, 80}, {31, 5, 255}, {32, 5, 255}, {63, 5, 0}}},
        // Wedge k of 180: top 0, bottom 179, sides 90.
        {"Radial1", GradientRadial1, 64, 64, {{32, 0, 0}, {32, 63, 254}, {0, 32, 128}, {63, 32, 128}}},
        // Wedge k of 90: top and bottom 0, sides 89.
        {"Radial2", GradientRadial2, 64, 64, {{32, 0, 0}, {32, 63, 0}, {0, 32, 252}, {63, 32, 252}}},
    };
    return cases;
}

TEST(Gradients, RunFromBlackTowardsWhite)
{
    for (const GradientCase& c : Cases()) {
        EffectImage a(c.width, c.height);
        c.paint(MakeColor(0, 0, 0), White, a);
        for (const Probe& p : c.probes)
            EXPECT_EQ(a.at(p.x, p.y), MakeColor(p.level, p.level, p.level)) << c.name << " at " << p.x << ", " << p.y;
    }
}

TEST(Gradients, ShiftTheStartColourAndWrapPast255)
{
    for (const GradientCase& c : Cases()) {
        EffectImage a(c.width, c.height);
        c.paint(MakeColor(200, 0, 10), White, a);
        for (const Probe& p : c.probes)
            EXPECT_EQ(a.at(p.x, p.y), MakeColor((200 + p.level) % 256, p.level, (10 + p.level) % 256))
                << c.name << " at " << p.x << ", " << p.y;
    }
}

TEST(Gradients, EllipticBrightensFromTheCornersToTheMiddle)
{
    EffectImage a(64, 48);
    GradientElliptic(MakeColor(0, 0, 0), White, a);
    EXPECT_LT(RedOf(a.at(0, 0)), 16);
    EXPECT_LT(RedOf(a.at(0, 0)), RedOf(a.at(16, 12)));
    EXPECT_LT(RedOf(a.at(16, 12)), RedOf(a.at(33, 25)));
    EXPECT_LT(RedOf(a.at(63, 47)), RedOf(a.at(48, 36)));
}

// The old content plays no part, also where a wide picture's first rectangle
// misses the left column, and on pictures down to one pixel.
TEST(Gradients, PaintEveryPixelWhateverWasThere)
{
    for (const GradientCase& c : Cases()) {
        for (const auto& [width, height] : {std::pair{600, 20}, {1, 1}, {2, 1}, {1, 3}, {5, 4}}) {
            EffectImage black(width, height, MakeColor(0, 0, 0));
            EffectImage old(width, height, MakeColor(1, 2, 3));
            c.paint(MakeColor(40, 0, 0), White, black);
            c.paint(MakeColor(40, 0, 0), White, old);
            EXPECT_EQ(old.pixels(), black.pixels()) << c.name << " " << width << " x " << height;
        }
    }
}

} // namespace
} // namespace qw::test
