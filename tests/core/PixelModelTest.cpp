#include "support/TestPicture.h"

#include <gtest/gtest.h>

namespace qw::test {
namespace {

// A picture whose every column holds a known value, so that a test sees
// exactly which nibbles of which columns a plot changed.
TestPicture Prefilled(PictureType type, std::uint8_t value = 0x00)
{
    TestPicture picture = TestPicture::New(type);
    for (int y = 0; y < picture.doc().Height; ++y)
        for (int x = 0; x < picture.doc().Width; ++x)
            picture.setValue(x, y, value);
    return picture;
}

void Select(TestPicture& picture, int column, int row, int layer)
{
    DocumentRecord& doc = picture.doc();
    doc.SelColumn = column;
    doc.SelRow = row;
    doc.Layer = static_cast<std::uint8_t>(layer);
    doc.Color1 = doc.Colors1[column];
    doc.Color2 = doc.Colors2[row];
}

TEST(GetPixel, OutsideThePictureReadsZero)
{
    TestPicture picture = Prefilled(PictureType::Mic, 0x30);
    EXPECT_EQ(getPixel(picture.bitmap(), 0, 0), 0x30);
    EXPECT_EQ(getPixel(picture.bitmap(), -2, 0), 0);
    EXPECT_EQ(getPixel(picture.bitmap(), 2 * picture.doc().Width, 0), 0);
    EXPECT_EQ(getPixel(picture.bitmap(), 0, picture.doc().Height), 0);
    PutColumn(picture.bitmap(), -2, 0, 0, 0x10); // ignored, no crash
    PutColumn(picture.bitmap(), 0, -1, 0, 0x10);
}

TEST(HIPPixel, GridAndOutsideCells)
{
    EXPECT_EQ(HIPPixel(0x00), 0x10);
    EXPECT_EQ(HIPPixel(0x30), 0x21);
    EXPECT_EQ(HIPPixel(0x17), 0x8F);
    EXPECT_EQ(HIPPixel(0x36), 0x8D);
    EXPECT_EQ(HIPPixel(0x27), 0);
    EXPECT_EQ(HIPPixel(0x40), 0);
    EXPECT_EQ(HIPPixel(0x08), 0);
    EXPECT_EQ(HIPPixel(255), 0);
    // The grid lists every pair (a, b) with 2a - 3 <= b <= 2a in ascending order.
    int previous = -1;
    int count = 0;
    for (const auto& row : HipPairs)
        for (std::uint8_t v : row) {
            if (v == 0)
                continue;
            const int a = v >> 4, b = v & 15;
            EXPECT_TRUE(2 * a - 3 <= b && b <= 2 * a) << std::hex << int(v);
            EXPECT_GT(v, previous);
            previous = v;
            ++count;
        }
    EXPECT_EQ(count, 30);
}

TEST(Interlace, DependsOnTheKind)
{
    const Palette palette;
    const Color white = palette.AtariPalette[0x0F];
    const Color average = MakeColor(RedOf(white) / 2, GreenOf(white) / 2, BlueOf(white) / 2);

    EXPECT_EQ(Interlace(LayerBlend::Average, palette.AtariPalette, 0x0F, 0x00), average);
    EXPECT_EQ(Prefilled(PictureType::Inp).canvas().blend(0x0F, 0x00), average);
    EXPECT_EQ(Prefilled(PictureType::Mic).canvas().blend(0x0F, 0x00), white);
    EXPECT_EQ(Prefilled(PictureType::G10).canvas().blend(0x0F, 0x00), white);
    EXPECT_EQ(Prefilled(PictureType::G11).canvas().blend(0x0F, 0x24), palette.AtariPalette[0x24]);
    EXPECT_EQ(Prefilled(PictureType::Gr9).canvas().blend(0x36, 0x2A), palette.AtariPalette[0x3A]);
}

struct PlotCase {
    const char* name;
    PictureType type;
    int column, row, layer; // selected cell and layer choice
    int x, y;               // where to plot
    std::uint8_t before;    // every column's value before
    std::vector<std::tuple<int, int, std::uint8_t>> changed; // (x, y, value) of every column that changes
};

class PlotPixelShapes : public testing::TestWithParam<PlotCase> {};

TEST_P(PlotPixelShapes, ChangesExactlyTheColumnsOfTheAtariPixel)
{
    const PlotCase& c = GetParam();
    TestPicture picture = Prefilled(c.type, c.before);
    Select(picture, c.column, c.row, c.layer);
    picture.plot(c.x, c.y);

    const int width = picture.doc().Width;
    for (int y = 0; y < picture.doc().Height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t expected = c.before;
            for (const auto& [cx, cy, value] : c.changed)
                if (cx == x && cy == y)
                    expected = value;
            ASSERT_EQ(picture.value(x, y), expected) << "column " << x << " row " << y;
            const PictureBitmap::Pixel* row = picture.bitmap().row(y);
            ASSERT_EQ(row[2 * x], row[2 * x + 1]) << "both halves of a column agree";
        }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PlotPixelShapes,
    testing::Values(
        // HIP at column 0, both layers: column -1 is skipped.
        PlotCase{"hip_edge", PictureType::Hip, 1, 2, 2, 0, 4, 0x00, {{0, 4, 0x35}, {1, 4, 0x05}}},
        // RIP: "First" edits the low-nibble pair, "Second" the shifted high-nibble pair.
        PlotCase{"rip_second", PictureType::Rip, 7, 9, 1, 5, 3, 0x00, {{5, 3, 0x70}, {6, 3, 0x70}}},
        PlotCase{"rip_first", PictureType::Rip, 7, 9, 0, 5, 3, 0x00, {{4, 3, 0x09}, {5, 3, 0x09}}},
        PlotCase{"rip_both_even", PictureType::Rip, 7, 9, 2, 6, 3, 0x00, {{5, 3, 0x70}, {6, 3, 0x79}, {7, 3, 0x09}}},
        // CIN: one-column first layer, two-column second layer.
        PlotCase{"cin_first", PictureType::Cin, 3, 5, 0, 7, 0, 0x11, {{7, 0, 0x31}}},
        PlotCase{"cin_second", PictureType::Cin, 3, 5, 1, 7, 0, 0x11, {{6, 0, 0x15}, {7, 0, 0x15}}},
        PlotCase{"cin_both", PictureType::Cin, 3, 5, 2, 6, 0, 0x11, {{6, 0, 0x35}, {7, 0, 0x15}}},
        // Single-column kinds keep the other layer's nibble.
        PlotCase{"inp_first", PictureType::Inp, 2, 3, 0, 9, 9, 0x11, {{9, 9, 0x21}}},
        PlotCase{"inp_second", PictureType::Inp, 2, 3, 1, 9, 9, 0x11, {{9, 9, 0x13}}},
        PlotCase{"mic_both", PictureType::Mic, 3, 0, 2, 159, 191, 0x00, {{159, 191, 0x30}}},
        // 80-pixel kinds paint whole Atari pixels; PLM's are two rows high.
        PlotCase{"gr9_pair", PictureType::Gr9, 0, 11, 2, 5, 0, 0x00, {{4, 0, 0x0B}, {5, 0, 0x0B}}},
        PlotCase{"plm_block", PictureType::Plm, 4, 6, 2, 3, 7, 0x00, {{2, 6, 0x46}, {3, 6, 0x46}, {2, 7, 0x46}, {3, 7, 0x46}}}),
    [](const testing::TestParamInfo<PlotCase>& info) { return std::string(info.param.name); });

TEST(PlotPixel, HipTakesTheValueOfItsColourPair)
{
    TestPicture picture = Prefilled(PictureType::Hip);
    Select(picture, 3, 0, 2); // HipPairs row 0, column 3 = $21
    picture.plot(3, 0);
    EXPECT_EQ(picture.value(3, 0), 0x21);
    EXPECT_EQ(picture.value(4, 0), 0x20);
    EXPECT_EQ(picture.value(2, 0), 0x01);
}

TEST(PlotPixel, Gr9ShowsTheHueOfTheFirstAndTheLuminanceOfTheSecondColour)
{
    TestPicture picture = Prefilled(PictureType::Gr9);
    picture.doc().Colors1[0] = 0x40;
    Select(picture, 0, 9, 2);
    picture.doc().Color1 = 0x46;
    picture.plot(10, 10);
    EXPECT_EQ(picture.value(10, 10), 0x09);
    const Color shown = PictureBitmap::ColorOf(picture.bitmap().row(10)[20]);
    EXPECT_EQ(shown, picture.state.ThePalette.AtariPalette[0x49]);
}

} // namespace
} // namespace qw::test
