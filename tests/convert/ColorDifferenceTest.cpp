// The measure of how close a conversion comes: CIELAB from sRGB (D65) and
// the mean CIE76 difference, against values worked out by hand from the
// sRGB curve, its matrix and the CIELAB formulas.
#include "convert/ColorDifference.h"

#include <gtest/gtest.h>

namespace qw::test {
namespace {

constexpr float Tolerance = 0.005f;

TEST(ColorDifference, LabOfKnownColours)
{
    const struct {
        Color color;
        LabColor lab;
    } cases[] = {
        {MakeColor(0, 0, 0), {0, 0, 0}},
        {MakeColor(255, 255, 255), {100, 0, 0}},
        {MakeColor(128, 128, 128), {53.585f, 0, 0}},
        {MakeColor(1, 1, 1), {0.274f, 0, 0}}, // on the straight piece near black
        {MakeColor(255, 0, 0), {53.241f, 80.092f, 67.203f}},
        {MakeColor(0, 255, 0), {87.735f, -86.183f, 83.179f}},
        {MakeColor(0, 0, 255), {32.297f, 79.188f, -107.860f}},
        {MakeColor(200, 100, 50), {53.630f, 36.306f, 45.380f}},
    };
    for (const auto& c : cases) {
        const LabColor lab = LabOf(c.color);
        EXPECT_NEAR(lab.L, c.lab.L, Tolerance) << std::hex << c.color;
        EXPECT_NEAR(lab.A, c.lab.A, Tolerance) << std::hex << c.color;
        EXPECT_NEAR(lab.B, c.lab.B, Tolerance) << std::hex << c.color;
    }
}

TEST(ColorDifference, DeltaEIsTheDistanceInLab)
{
    const LabColor black = LabOf(MakeColor(0, 0, 0));
    EXPECT_NEAR(DeltaE(black, LabOf(MakeColor(255, 255, 255))), 100, Tolerance);
    EXPECT_NEAR(DeltaE(LabOf(MakeColor(255, 0, 0)), LabOf(MakeColor(0, 0, 255))), 176.314f, Tolerance);
    EXPECT_EQ(DeltaE(black, black), 0);
}

TEST(ColorDifference, MeanOverTheAreaBothPicturesHave)
{
    // Left half equal, right half black against white: half the pixels
    // differ by 100.
    ColorPicture source(4, 2, MakeColor(255, 255, 255));
    ColorPicture shown(4, 2, MakeColor(255, 255, 255));
    for (int y = 0; y < 2; ++y)
        for (int x = 2; x < 4; ++x)
            shown.set(x, y, MakeColor(0, 0, 0));
    EXPECT_NEAR(MeanDeltaE(source, shown, QRect(0, 0, 4, 2)), 50, Tolerance);
    EXPECT_NEAR(MeanDeltaE(source, shown, QRect(2, 0, 2, 2)), 100, Tolerance);
    // Cut to what both pictures have; nothing left gives 0.
    EXPECT_NEAR(MeanDeltaE(source, ColorPicture(3, 1, MakeColor(0, 0, 0)), QRect(0, 0, 100, 100)), 100, Tolerance);
    EXPECT_EQ(MeanDeltaE(source, shown, QRect(10, 10, 5, 5)), 0);
}

} // namespace
} // namespace qw::test
