#include "palette/AtariPalette.h"

#include "support/TestPicture.h"

#include <gtest/gtest.h>

#include <tuple>

namespace qw::test {
namespace {

using Rgb = std::tuple<int, int, int>;

Rgb Entry(const PaletteTriples& table, int value)
{
    return {table[value * 3], table[value * 3 + 1], table[value * 3 + 2]};
}

TEST(DefaultPalette, RampsAndClamping)
{
    const PaletteTriples& table = DefaultPalette();
    EXPECT_EQ(Entry(table, 0x00), Rgb(0, 0, 0));
    EXPECT_EQ(Entry(table, 0x01), Rgb(59, 59, 59));
    EXPECT_EQ(Entry(table, 0x03), Rgb(87, 87, 87));
    EXPECT_EQ(Entry(table, 0x0F), Rgb(255, 255, 255));
    EXPECT_EQ(Entry(table, 0x1C), Rgb(255, 203, 136));
    EXPECT_EQ(Entry(table, 0x10), Rgb(92, 35, 0)); // negative base clamps to 0
}

TEST(PaletteFormat, LevelsAndSaturation)
{
    struct Case {
        int black, white, saturation, value;
        Rgb expected;
    };
    const Case cases[] = {
        {0, 240, 100, 0x00, {0, 0, 0}},
        {0, 240, 100, 0x0F, {240, 240, 240}},
        {0, 240, 100, 0x10, {86, 32, 0}},
        {0, 240, 100, 0x1C, {239, 191, 127}},
        {0, 240, 0, 0x1C, {198, 198, 198}},
        {240, 0, 100, 0x00, {240, 240, 240}},
        {240, 0, 100, 0x0F, {0, 0, 0}},
        {240, 0, 100, 0x1C, {0, 48, 112}},
    };
    for (const Case& c : cases) {
        Palette palette;
        GeneratePalette(palette, c.black, c.white, c.saturation);
        EXPECT_EQ(Entry(palette.PaletteRGB, c.value), c.expected)
            << "levels " << c.black << "," << c.white << "," << c.saturation << " colour " << c.value;
    }
}

TEST(PaletteFormat, FullRangeReproducesTheBuiltInTable)
{
    Palette palette;
    GeneratePalette(palette, 0, 255, 100);
    EXPECT_EQ(palette.PaletteRGB, DefaultPalette());
}

// Whole-number results fall on either side of the integer depending on the
// precision; extended precision decides 33 entries of the default levels.
TEST(PaletteFormat, ExtendedPrecisionDiffersFromDoublesInThirtyThreeEntries)
{
    Palette palette;
    GeneratePalette(palette, 0, 240, 100);
    const PaletteTriples& source = DefaultPalette();
    auto luminance = [&](int v) { return 0.3 * source[v * 3] + 0.59 * source[v * 3 + 1] + 0.11 * source[v * 3 + 2]; };
    const double y0 = luminance(0);
    const double k = 240.0 / (luminance(15) - y0);
    int differing = 0;
    for (int v = 0; v < 256; ++v) {
        const double y = luminance(v);
        const double newY = (y - y0) * k;
        bool differs = false;
        for (int c = 0; c < 3; ++c) {
            const double level = newY + (100 * k / 100) * (source[v * 3 + c] - y);
            const int expected = std::clamp(static_cast<int>(level), 0, 255);
            differs |= expected != palette.PaletteRGB[v * 3 + c];
        }
        differing += differs ? 1 : 0;
    }
    EXPECT_EQ(differing, 33);
}

TEST(LoadPal, SourcesOfThePalette)
{
    TempFolder folder;
    Bytes file(768);
    for (std::size_t i = 0; i < file.size(); ++i)
        file[i] = static_cast<std::uint8_t>(i * 7);
    const std::string good = folder.write("good.act", file);
    const std::string shortFile = folder.write("short.act", Bytes(767, 9));

    Palette palette;
    EXPECT_EQ(LoadPal(palette, good), PaletteLoad::Loaded);
    EXPECT_EQ(palette.PaletteRGB[5], 35);
    EXPECT_EQ(palette.AtariPalette[0], MakeColor(0, 0, 0)) << "only MovePal takes a palette into use";

    EXPECT_EQ(LoadPal(palette, shortFile), PaletteLoad::WrongSize);
    EXPECT_EQ(palette.PaletteRGB[5], 35) << "a file of the wrong size changes nothing";

    EXPECT_EQ(LoadPal(palette, folder.path("missing.act")), PaletteLoad::NotFound);
    EXPECT_EQ(palette.PaletteRGB, DefaultPalette());
    EXPECT_EQ(LoadPal(palette, ""), PaletteLoad::NotFound);
}

TEST(StartupPalette, ApplyPrefersTheAdjustedTableOverTheFile)
{
    TempFolder folder;
    PaletteSettings settings;
    settings.Path = folder.write("grey.act", Bytes(768, 0x80));
    settings.Apply = true;
    Palette palette;
    BuildStartupPalette(palette, settings);
    EXPECT_EQ(palette.AtariPalette[0x0F], MakeColor(240, 240, 240));

    settings.Apply = false;
    BuildStartupPalette(palette, settings);
    EXPECT_EQ(palette.AtariPalette[0x0F], MakeColor(0x80, 0x80, 0x80));
}

TEST(StartupPalette, AWrongSizedFileLeavesTheBuiltInTable)
{
    TempFolder folder;
    PaletteSettings settings;
    settings.Path = folder.write("bad.act", Bytes(100, 0x80));
    Palette palette;
    BuildStartupPalette(palette, settings);
    EXPECT_EQ(palette.AtariPalette[0x1C], MakeColor(255, 203, 136));
}

} // namespace
} // namespace qw::test
