#include "convert/Dithering.h"
#include "support/Greys.h"

#include <gtest/gtest.h>

#include <string>

namespace qw::test {
namespace {

constexpr int FloydSteinberg = 1;
constexpr int Jarvis = 2;
constexpr int Atkinson = 9;
constexpr int ShiauFan5 = 11;

const DitherKernel& KernelOf(int item) { return DitherKernels[item - 1]; }

const std::vector<Color> BlackAndWhite = {Grey(0), Grey(255)};

// A full-size source: 320 x 238, one colour.
ColorPicture FlatSource(Color color) { return ColorPicture(320, 238, color); }

double AverageRedOfPicture(const ColorPicture& dithered)
{
    double sum = 0;
    for (int y = 0; y < DitherAreaHeight; ++y)
        for (int x = 0; x < DitherPictureColumns; ++x)
            sum += RedOf(dithered.at(x, y));
    return sum / (DitherPictureColumns * DitherAreaHeight);
}

TEST(DitherKernels, WeightsAddUpToOneExceptAtkinsonsThreeQuarters)
{
    for (int item = 1; item <= DitherKernelCount; ++item) {
        double sum = 0;
        for (const auto& row : KernelOf(item))
            for (double weight : row)
                sum += weight;
        EXPECT_NEAR(sum, item == Atkinson ? 0.75 : 1.0, 1e-12) << DitherItemNames[item];
    }
}

TEST(DitherKernels, NothingFlowsBackIntoTheCurrentRow)
{
    for (int item = 1; item <= DitherKernelCount; ++item)
        for (int column = 0; column <= -KernelLeftmostOffset; ++column)
            EXPECT_EQ(KernelOf(item)[0][column], 0.0) << DitherItemNames[item] << " column " << column;
}

TEST(DitherKernels, SampleWeightsAndNamesMatchTheDialogList)
{
    EXPECT_EQ(std::string(DitherItemNames[0]), "None");
    EXPECT_EQ(std::string(DitherItemNames[FloydSteinberg]), "Floyd Steinberg");
    EXPECT_EQ(std::string(DitherItemNames[Atkinson]), "Atkinson");
    EXPECT_EQ(std::string(DitherItemNames[ShiauFan5]), "Shiau-Fan (5-cell)");
    EXPECT_EQ(KernelOf(FloydSteinberg)[0][4], 7.0 / 16);
    EXPECT_EQ(KernelOf(Jarvis)[2][0], 0.0);
    EXPECT_EQ(KernelOf(Jarvis)[2][5], 1.0 / 48);
    EXPECT_EQ(KernelOf(ShiauFan5)[1][0], 1.0 / 16);
    EXPECT_EQ(KernelOf(Atkinson)[2][3], 1.0 / 8);
}

TEST(DitherWorkingArea, TakesTheLeftPixelOfEachPairAndLeavesTheRestBlack)
{
    ColorPicture source(7, 3);
    for (int y = 0; y < source.height; ++y)
        for (int x = 0; x < source.width; ++x)
            source.set(x, y, MakeColor(x + 1, y + 1, 9));

    const ColorPicture area = DitherWorkingArea(source);
    ASSERT_EQ(area.width, DitherAreaWidth);
    ASSERT_EQ(area.height, DitherAreaHeight);
    EXPECT_EQ(area.at(0, 0), MakeColor(1, 1, 9));
    EXPECT_EQ(area.at(3, 2), MakeColor(7, 3, 9)); // source column 6, the last one
    EXPECT_EQ(area.at(4, 0), 0u);
    EXPECT_EQ(area.at(0, 3), 0u);

    const ColorPicture wide = DitherWorkingArea(ColorPicture(400, 300, Grey(50)));
    EXPECT_EQ(wide.at(159, 237), Grey(50));
    EXPECT_EQ(wide.at(160, 0), 0u);
}

TEST(DitherSource, FlatSourceOnAPaletteEntryKeepsThatEntryEverywhere)
{
    const Color flat = MakeColor(90, 140, 30);
    // Neighbours one step away would catch any error left over.
    const std::vector<Color> palette = {Grey(0), MakeColor(91, 140, 30), flat, MakeColor(90, 139, 30)};
    for (int item = 1; item <= DitherKernelCount; ++item) {
        const ColorPicture dithered = DitherSource(FlatSource(flat), KernelOf(item), palette);
        int wrong = 0;
        for (int y = 0; y < DitherAreaHeight; ++y)
            for (int x = 0; x < DitherAreaWidth; ++x)
                wrong += dithered.at(x, y) != (x < DitherPictureColumns ? flat : Grey(0));
        EXPECT_EQ(wrong, 0) << DitherItemNames[item];
    }
}

TEST(DitherSource, FloydSteinbergKeepsTheAverageOfAGreyWhileAtkinsonDriftsAway)
{
    struct Case {
        int level;
        double atkinsonDrift; // at least this far, in this direction
    };
    for (Case c : {Case{64, -10}, Case{192, +10}}) {
        const double floyd = AverageRedOfPicture(DitherSource(FlatSource(Grey(c.level)), KernelOf(FloydSteinberg), BlackAndWhite));
        const double atkinson = AverageRedOfPicture(DitherSource(FlatSource(Grey(c.level)), KernelOf(Atkinson), BlackAndWhite));
        EXPECT_NEAR(floyd, c.level, 1.0) << c.level;
        if (c.atkinsonDrift < 0)
            EXPECT_LT(atkinson, c.level + c.atkinsonDrift) << c.level;
        else
            EXPECT_GT(atkinson, c.level + c.atkinsonDrift) << c.level;
    }
}

TEST(DitherSource, ErrorsDiffusedPastThePictureComeBackIntoItsLastColumns)
{
    // A dark grey at the last picture column of row 0 pushes its error into the
    // black columns beyond; their own errors flow back into row 1. The pixel of
    // row 1 under test is just too dark to turn white without that return.
    struct Case {
        int item;
        int column;
        int level;
    };
    for (Case c : {Case{FloydSteinberg, 159, 72}, Case{Jarvis, 158, 112}, Case{Atkinson, 159, 108}, Case{ShiauFan5, 157, 113}}) {
        ColorPicture source = FlatSource(Grey(0));
        source.set(2 * 159, 0, Grey(127));
        source.set(2 * c.column, 1, Grey(c.level));

        ColorPicture pictureOnly(DitherPictureColumns, DitherAreaHeight);
        for (int y = 0; y < pictureOnly.height; ++y)
            for (int x = 0; x < pictureOnly.width; ++x)
                pictureOnly.set(x, y, source.at(2 * x, y));

        const ColorPicture withReturn = DitherSource(source, KernelOf(c.item), BlackAndWhite);
        const ColorPicture withoutReturn = DiffuseErrors(pictureOnly, KernelOf(c.item), BlackAndWhite);
        EXPECT_EQ(withoutReturn.at(c.column, 1), Grey(0)) << DitherItemNames[c.item];
        EXPECT_EQ(withReturn.at(c.column, 1), Grey(255)) << DitherItemNames[c.item];
    }
}

TEST(DiffuseErrors, EqualDistancesGoToTheLowestEntry)
{
    const ColorPicture area(1, 1, Grey(150));
    const std::vector<Color> darkFirst = {Grey(100), Grey(200)};
    const std::vector<Color> lightFirst = {Grey(200), Grey(100)};
    EXPECT_EQ(DiffuseErrors(area, KernelOf(FloydSteinberg), darkFirst).at(0, 0), Grey(100));
    EXPECT_EQ(DiffuseErrors(area, KernelOf(FloydSteinberg), lightFirst).at(0, 0), Grey(200));
}

// The search for the nearest entry is accelerated; with a kernel that passes
// nothing on, every pixel must still be exactly the nearest entry of a plain
// search, the lowest among equal distances, for a palette full of near ties.
TEST(DiffuseErrors, PicksThePlainNearestEntryAmongManyCandidates)
{
    const DitherKernel passesNothing{};
    std::vector<Color> palette;
    unsigned seed = 12345;
    const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    for (int n = 0; n < DitherPaletteSize; ++n)
        palette.push_back(n % 7 == 6 ? palette[n / 2] : MakeColor(next() % 256, next() % 32 * 8, next() % 4 * 85));
    ColorPicture area(64, 64);
    for (Color& pixel : area.pixels)
        pixel = MakeColor(next() % 256, next() % 256, next() % 256);

    const ColorPicture out = DiffuseErrors(area, passesNothing, palette);
    for (std::size_t i = 0; i < area.pixels.size(); ++i) {
        const Color c = area.pixels[i];
        int best = 0, bestDistance = 1 << 30;
        for (int n = 0; n < DitherPaletteSize; ++n) {
            const int db = BlueOf(palette[n]) - BlueOf(c), dg = GreenOf(palette[n]) - GreenOf(c),
                      dr = RedOf(palette[n]) - RedOf(c);
            if (db * db + dg * dg + dr * dr < bestDistance) {
                best = n;
                bestDistance = db * db + dg * dg + dr * dr;
            }
        }
        ASSERT_EQ(out.pixels[i], palette[best]) << "pixel " << i;
    }
}

TEST(DiffuseErrors, ChannelsBelowZeroAreClampedSoTheirErrorIsNotPassedOn)
{
    // The white first pixel leaves -55; the black second pixel would pass on
    // what stays of it without the clamp, and the third would then turn black.
    ColorPicture area(3, 1);
    area.set(0, 0, Grey(200));
    area.set(2, 0, Grey(130));
    const ColorPicture out = DiffuseErrors(area, KernelOf(FloydSteinberg), BlackAndWhite);
    EXPECT_EQ(out.pixels, (std::vector<Color>{Grey(255), Grey(0), Grey(255)}));
}

TEST(DiffuseErrors, EntryTwoHundredFiftyFiveIsNeverACandidate)
{
    std::vector<Color> palette(256, Grey(0));
    palette[255] = Grey(77);
    palette[254] = Grey(70);
    const ColorPicture out = DiffuseErrors(ColorPicture(1, 1, Grey(77)), KernelOf(FloydSteinberg), palette);
    EXPECT_EQ(out.at(0, 0), Grey(70));
}

TEST(DiffuseErrors, EmptyPaletteGivesBlack)
{
    const ColorPicture out = DiffuseErrors(ColorPicture(3, 2, Grey(99)), KernelOf(Jarvis), {});
    EXPECT_EQ(out.pixels, std::vector<Color>(6, Grey(0)));
}

TEST(ExpandDithered, DoublesEachColumnOverThePreviewRows)
{
    ColorPicture dithered(DitherAreaWidth, DitherAreaHeight);
    for (int y = 0; y < dithered.height; ++y)
        for (int x = 0; x < dithered.width; ++x)
            dithered.set(x, y, MakeColor(x, y, 1));

    struct Case {
        int previewHeight;
        int rowsShown;
    };
    for (Case c : {Case{100, 100}, Case{238, 238}, Case{500, 238}, Case{-1, 0}}) {
        const ColorPicture picture = ExpandDithered(dithered, c.previewHeight);
        ASSERT_EQ(picture.width, 320);
        ASSERT_EQ(picture.height, 238);
        int wrong = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int p = 0; p < picture.width; ++p) {
                const Color expected = y < c.rowsShown ? MakeColor(p / 2, y, 1) : Grey(0);
                wrong += picture.at(p, y) != expected;
            }
        }
        EXPECT_EQ(wrong, 0) << "preview height " << c.previewHeight;
    }
}

} // namespace
} // namespace qw::test
