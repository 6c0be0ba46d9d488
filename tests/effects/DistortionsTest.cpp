#include "effects/Distortions.h"
#include "support/EffectImages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace qw::test {
namespace {

// Red 10 per column, green 10 per row: a sample between pixels shows where it
// was taken. Distinct for up to 26 x 26 pixels.
EffectImage Ramp(int width, int height)
{
    return PaintedImage(width, height, [](int x, int y) { return MakeColor(10 * x, 10 * y, 0); });
}

struct ResampleCase {
    double sx;
    double sy;
    Color expected;
};

TEST(Resample, MixesFourPixelsAndWrapsAroundBothWays)
{
    // Uneven rows, so a sample taken on the wrong side of an edge shows.
    EffectImage b(4, 2);
    const int top[] = {0, 100, 20, 60};
    const int bottom[] = {200, 40, 80, 250};
    for (int x = 0; x < 4; ++x) {
        b.at(x, 0) = MakeColor(top[x], x == 1 ? 1 : 0, 0);
        b.at(x, 1) = MakeColor(bottom[x], 0, 0);
    }
    const double far = 1e18; // a multiple of 4
    const ResampleCase cases[] = {
        {1, 0, MakeColor(100, 1, 0)},
        {1.25, 0, MakeColor(80, 1, 0)},   // green 0.75 rounds up
        {0.5, 0, MakeColor(50, 1, 0)},    // green 0.5: halves round up
        {1, 0.25, MakeColor(85, 1, 0)},
        {3.5, 0, MakeColor(30, 0, 0)},    // half the last pixel, half the first
        {-0.25, 0, MakeColor(15, 0, 0)},  // a quarter of the last pixel
        {-1.25, 0, MakeColor(50, 0, 0)},  // three quarters of the last pixel
        {9.5, 0, MakeColor(60, 1, 0)},    // 1.5 after two turns
        {1, -0.5, MakeColor(70, 1, 0)},   // rows 1 and 0
        {far, 3, MakeColor(200, 0, 0)},
        {std::numeric_limits<double>::quiet_NaN(), 1, MakeColor(0, 0, 0)},
    };
    for (const ResampleCase& c : cases)
        EXPECT_EQ(Resample(b, c.sx, c.sy), c.expected) << c.sx << ", " << c.sy;
}

struct TurnCase {
    double angle;
    // Where A(x, y) of an m x m square comes from.
    int (*sourceX)(int x, int y, int m);
    int (*sourceY)(int x, int y, int m);
};

TEST(RotateBitmap, QuarterAndHalfTurnsMoveWholePixelsClockwise)
{
    const TurnCase turns[] = {
        {0, [](int x, int, int) { return x; }, [](int, int y, int) { return y; }},
        {90, [](int, int y, int) { return y; }, [](int x, int, int m) { return m - 1 - x; }},
        {-90, [](int, int y, int m) { return m - 1 - y; }, [](int x, int, int) { return x; }},
        {180, [](int x, int, int m) { return m - 1 - x; }, [](int, int y, int m) { return m - 1 - y; }},
    };
    // Sizes where a rounding leaves a position a hair's breadth left of 0
    // among them.
    for (int m : {1, 2, 5, 15, 16, 26}) {
        const EffectImage b = Ramp(m, m);
        for (const TurnCase& turn : turns) {
            EffectImage a(m, m);
            RotateBitmap(turn.angle, a, b);
            for (int y = 0; y < m; ++y)
                for (int x = 0; x < m; ++x)
                    ASSERT_EQ(a.at(x, y), b.at(turn.sourceX(x, y, m), turn.sourceY(x, y, m)))
                        << "angle " << turn.angle << " size " << m << " at " << x << ", " << y;
        }
    }
}

TEST(RotateBitmap, ByZeroLeavesAnyRectangleUnchanged)
{
    for (const auto& [width, height] : {std::pair{1, 1}, {7, 3}, {2, 9}, {26, 25}}) {
        const EffectImage b = Ramp(width, height);
        EffectImage a(width, height);
        RotateBitmap(0, a, b);
        EXPECT_EQ(a.pixels(), b.pixels()) << width << " x " << height;
    }
}

TEST(Twist, KeepsTheRingWhereTheTurnHasUnwoundAndTurnsTheMiddle)
{
    // Range 7: at 11 pixels from the centre, 11 / 7 is within 0.001 of pi/2.
    const EffectImage b = Ramp(23, 23);
    EffectImage a(23, 23);
    Twist(7, a, b);
    for (const auto& [x, y] : {std::pair{22, 11}, {0, 11}, {11, 0}, {11, 22}, {11, 11}})
        EXPECT_EQ(a.at(x, y), b.at(x, y)) << x << ", " << y;
    // One pixel right of the centre takes the content from nearly a quarter
    // turn clockwise, (11.14, 11.99).
    EXPECT_EQ(a.at(12, 11), MakeColor(111, 120, 0));
}

struct FishEyeCase {
    double f;
    int x;
    int y;
    Color expected;
};

TEST(FishEye, MagnifiesTheMiddleAndTakesTheOutsideFromTheOppositeSide)
{
    const EffectImage b = Ramp(8, 8); // centre (4, 4)
    const FishEyeCase cases[] = {
        {1.0, 4, 4, MakeColor(40, 40, 0)}, // the centre itself
        {1.0, 5, 4, MakeColor(46, 40, 0)}, // radius 8: from 4.57, nearer the centre
        {1.0, 6, 4, MakeColor(53, 40, 0)}, // from 5.33
        // Radius 2, grown to 2.01 at (4, 2): from 0.95, on the opposite side.
        {0.25, 7, 4, MakeColor(10, 40, 0)},
        // Exactly on the radius 4, which grows to 4.01 instead of dividing by
        // zero: from row -798, which wraps to row 2.
        {0.5, 4, 0, MakeColor(40, 20, 0)},
    };
    for (const FishEyeCase& c : cases) {
        EffectImage a(8, 8);
        FishEye(a, b, c.f);
        EXPECT_EQ(a.at(c.x, c.y), c.expected) << "f " << c.f << " at " << c.x << ", " << c.y;
    }
}

TEST(SineWave, ShiftsEachColumnAlongHalfAWaveAcrossTheWidth)
{
    // One half-wave across 7 columns, 2 pixels high; down the 5 rows the
    // horizontal wave makes 4 half-waves, whose every row falls on a node.
    const EffectImage original = Ramp(7, 5);
    EffectImage a = original;
    EffectImage b(7, 5);
    SineWave(1, 4, 2, 1, a, b);
    const int shift[] = {0, 1, 2, 2, 2, 1, 0};
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(a.at(x, y), original.at(x, (y + shift[x]) % 5)) << x << ", " << y;
    EXPECT_EQ(b.pixels(), a.pixels());
}

TEST(SineWave, AmplitudeIsCappedBySize)
{
    const EffectImage original = Ramp(7, 5);
    auto wave = [&](int p3, int p4) {
        EffectImage a = original;
        EffectImage b(7, 5);
        SineWave(3, 2, p3, p4, a, b);
        return a.pixels();
    };
    EXPECT_EQ(wave(64, 2), wave(5, 2));
    EXPECT_EQ(wave(2, 64), wave(2, 7));
    EXPECT_NE(wave(64, 2), wave(4, 2));
}

// B with a white edge and a black inside, 20 x 20.
EffectImage Framed()
{
    EffectImage image(20, 20, MakeColor(0, 0, 0));
    for (int i = 0; i < 20; ++i)
        image.at(i, 0) = image.at(i, 19) = image.at(0, i) = image.at(19, i) = MakeColor(255, 255, 255);
    return image;
}

TEST(ConcentricRects, NestsSmallerCopiesEachInsetByHalfTheStep)
{
    const EffectImage b = Framed();
    EffectImage a = b;
    ConcentricRects(4, a, b); // copies at sizes 20 and 16, inset 0 and 2
    const Color white = MakeColor(255, 255, 255);
    for (const int i : {0, 2, 17, 19})
        EXPECT_EQ(a.at(i, i), white) << i;
    for (const int i : {1, 3, 10, 16})
        EXPECT_EQ(a.at(i, i), 0u) << i;
    EXPECT_EQ(a.at(2, 10), white);
    EXPECT_EQ(a.at(1, 10), 0u);
}

TEST(ConcentricRects, StepOfHalfTheWidthOrMoreChangesNothing)
{
    const EffectImage b = Framed();
    for (const int d : {10, 11, 80}) {
        EffectImage a = Ramp(20, 20);
        ConcentricRects(d, a, b);
        EXPECT_EQ(a.pixels(), Ramp(20, 20).pixels()) << d;
    }
}

TEST(ConcentricRects, CopiesEndWhenALowPictureRunsOutOfRows)
{
    // Three rows hold two copies (3 and 1 rows high); the third would have none.
    EffectImage b(40, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 40; ++x)
            b.at(x, y) = MakeColor(6 * x, 100 * y, 0);
    EffectImage a = b;
    ConcentricRects(1, a, b);
    for (int x = 0; x < 40; ++x) {
        EXPECT_EQ(a.at(x, 0), b.at(x, 0));
        EXPECT_EQ(a.at(x, 2), b.at(x, 2));
    }
    // The second copy: B's middle row squeezed into columns 1 to 38.
    EXPECT_EQ(a.at(0, 1), b.at(0, 1));
    EXPECT_EQ(a.at(1, 1), b.at(0, 1));
    EXPECT_EQ(a.at(38, 1), b.at(39, 1));
}

// Every distortion on pictures down to one pixel: nothing is read or written
// outside them and every result is a colour.
TEST(Distortions, AreSafeOnTinyPictures)
{
    const std::vector<std::function<void(EffectImage&, EffectImage&)>> effects = {
        [](EffectImage& a, EffectImage& b) { RotateBitmap(33, a, b); },
        [](EffectImage& a, EffectImage& b) { RotateBitmap(-90, a, b); },
        [](EffectImage& a, EffectImage& b) { Twist(1, a, b); },
        [](EffectImage& a, EffectImage& b) { FishEye(a, b, 0.01); },
        [](EffectImage& a, EffectImage& b) { FishEye(a, b, 5.0); },
        [](EffectImage& a, EffectImage& b) { SineWave(64, 64, 64, 64, a, b); },
        [](EffectImage& a, EffectImage& b) { ConcentricRects(1, a, b); },
    };
    for (const auto& [width, height] : {std::pair{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}, {1, 3}, {3, 3}, {5, 2}}) {
        for (std::size_t e = 0; e < effects.size(); ++e) {
            EffectImage b = Ramp(width, height);
            EffectImage a = b;
            effects[e](a, b);
            for (const Color pixel : a.pixels())
                EXPECT_EQ(pixel >> 24, 0u) << "effect " << e << " on " << width << " x " << height;
        }
    }
    // A one-pixel side has room for no wave.
    for (const auto& [width, height] : {std::pair{1, 5}, {5, 1}}) {
        EffectImage a = Ramp(width, height);
        EffectImage b(width, height);
        SineWave(4, 4, 4, 4, a, b);
        EXPECT_EQ(a.pixels(), Ramp(width, height).pixels()) << width << " x " << height;
    }
}

} // namespace
} // namespace qw::test
