#include "convert/ColorDifference.h"
#include "convert/ViewingDifference.h"

#include <gtest/gtest.h>

#include <functional>

namespace qw {
namespace {

constexpr int Width = 64;
constexpr int Height = 40;
const QRect Whole(0, 0, Width, Height);

ColorPicture Painted(const std::function<Color(int x, int y)>& colorAt)
{
    ColorPicture picture(Width, Height);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            picture.set(x, y, colorAt(x, y));
    return picture;
}

const Color Black = MakeColor(0, 0, 0);
const Color White = MakeColor(255, 255, 255);
// Half of white's light: the grey a fine black and white pattern looks from afar.
const Color LinearMidGrey = MakeColor(188, 188, 188);

TEST(ViewingDifferenceTest, FlatPicturesDifferAsTheirColoursDo)
{
    const ColorPicture red = Painted([](int, int) { return MakeColor(200, 40, 40); });
    const ColorPicture teal = Painted([](int, int) { return MakeColor(20, 140, 150); });
    EXPECT_NEAR(ViewingDeltaE(red, red, Whole), 0, 1e-9);
    EXPECT_NEAR(ViewingDeltaE(red, teal, Whole), DeltaE(LabOf(MakeColor(200, 40, 40)), LabOf(MakeColor(20, 140, 150))),
                0.01);
}

// The finest pattern a 160-column picture can make, one column (two pixels)
// by one row, is seen as its average, though every pixel of it is far off.
TEST(ViewingDifferenceTest, AFineCheckerboardIsSeenAsItsAverage)
{
    const ColorPicture checkerboard = Painted([](int x, int y) { return (x / 2 + y) % 2 == 0 ? Black : White; });
    const ColorPicture grey = Painted([](int, int) { return LinearMidGrey; });
    EXPECT_GT(MeanDeltaE(grey, checkerboard, Whole), 40);
    EXPECT_LT(ViewingDeltaE(grey, checkerboard, Whole), 1);
}

// Stripes eight columns wide are features, not a dither: they still count.
TEST(ViewingDifferenceTest, WideStripesStillCount)
{
    const ColorPicture stripes = Painted([](int x, int) { return (x / 16) % 2 == 0 ? Black : White; });
    const ColorPicture grey = Painted([](int, int) { return LinearMidGrey; });
    EXPECT_GT(ViewingDeltaE(grey, stripes, Whole), 20);
}

// What lies outside the measured area, such as the margin of a fitted
// picture, is not blurred into it.
TEST(ViewingDifferenceTest, OnlyTheAreaIsSeen)
{
    const QRect area(8, 4, 40, 30);
    const ColorPicture source = Painted([&](int x, int y) { return area.contains(x, y) ? White : Black; });
    const ColorPicture shown = Painted([](int, int) { return White; });
    EXPECT_NEAR(ViewingDeltaE(source, shown, area), 0, 1e-9);
    EXPECT_EQ(ViewingDeltaE(source, shown, QRect(Width, 0, 4, 4)), 0); // nothing of the area in the pictures
}

} // namespace
} // namespace qw
