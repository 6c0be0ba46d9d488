#include "convert/IndexedImport.h"

#include "core/PixelModel.h"
#include "core/Render.h"
#include "palette/AtariPalette.h"
#include "support/BuiltInPalette.h"
#include "support/TestPicture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace qw::test {
namespace {

// n distinct colours at entries 0 .. n-1; the other entries repeat entry 0.
std::vector<Color> Distinct(int n)
{
    std::vector<Color> palette(256, MakeColor(0, 200, 1));
    for (int i = 1; i < n; ++i)
        palette[i] = MakeColor(i, 200, 0);
    return palette;
}

// A filler in every entry but the given cells, which get distinct colours.
std::vector<Color> Sparse(const std::vector<int>& cells, Color filler = MakeColor(0, 0, 0))
{
    std::vector<Color> palette(256, filler);
    for (int cell : cells)
        palette[cell] = MakeColor(cell, 9, 9);
    return palette;
}

const std::vector<int> InpCells = {16, 17, 33, 34, 35, 49, 50, 51};

std::vector<int> RawCells()
{
    std::vector<int> cells;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            if (row + column > 0)
                cells.push_back(16 * row + column);
    return cells;
}

// An exported 16-level picture: the levels at entries $00, $10 ... $F0, and
// the filler, black, is also the colour of level 0.
std::vector<Color> SixteenLevelExport()
{
    std::vector<Color> palette(256, MakeColor(0, 0, 0));
    for (int level = 1; level < 16; ++level)
        palette[16 * level] = MakeColor(17 * level, 17 * level, 17 * level);
    return palette;
}

std::vector<Color> Resized(std::vector<Color> palette, std::size_t size)
{
    palette.resize(size);
    return palette;
}

std::vector<Color> FillerFromEntry4(int size)
{
    std::vector<Color> palette = Distinct(5);
    std::fill(palette.begin() + 5, palette.end(), palette[4]);
    return Resized(palette, static_cast<std::size_t>(size));
}

TEST(IndexedImportChoice, DistinctColoursAndTheFillerOfEntries5To15PickTheConverter)
{
    using enum ImportConverter;
    const struct {
        const char* Name;
        std::vector<Color> Palette;
        ImportConverter Expected;
    } cases[] = {
        {"no entries", {}, Mic},
        {"one colour", Distinct(1), Mic},
        {"four colours, the rest repeating one", Distinct(4), Mic},
        {"five dense", Distinct(5), G10},
        {"nine dense", Distinct(9), G10},
        {"nine with a filler", Sparse(InpCells), Inp},
        {"five with a filler", FillerFromEntry4(256), Inp},
        {"ten dense", Distinct(10), Gr9},
        {"sixteen at entries 0 to 15", Distinct(16), Gr9},
        {"sixteen with a filler", Sparse(RawCells()), Raw},
        {"sixteen levels exported with a black filler", SixteenLevelExport(), Raw},
        {"seventeen", Distinct(17), Hip},
        {"thirty", Distinct(30), Hip},
        {"thirty-one", Distinct(31), Cin},
        {"sixty-four", Distinct(64), Cin},
        {"sixty-five", Distinct(65), Rip},
        {"144", Distinct(144), Rip},
        {"145", Distinct(145), Pzm},
        {"256", Distinct(256), Pzm},
        {"a palette of 16 entries, 5 to 15 repeating 4", FillerFromEntry4(16), Inp},
        {"a palette of 10 entries, 5 to 9 repeating 4: the black padding is no filler", FillerFromEntry4(10), G10},
        {"a palette of 9 entries: the padding is a tenth colour", Resized(Distinct(9), 9), Gr9},
        {"four colours in 4 entries, as a PNG stores them", Resized(Distinct(4), 4), Inp},
        {"the same padded with black, as a BMP stores them", Resized(Resized(Distinct(4), 4), 256), Inp},
        {"three colours and black in 4 entries", Resized(Sparse({1, 2, 3}), 4), Mic},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseConverter(c.Palette), c.Expected) << c.Name;
}

// ---- Conversion ---------------------------------------------------------------

// The palette index of a pixel value in the program's index convention: the
// first-layer index (high nibble of the value) is the grid column, the low
// nibble of the index.
std::uint8_t CellOf(std::uint8_t value) { return static_cast<std::uint8_t>(value << 4 | value >> 4); }


// The picture in the index convention, with columns beyond what the type
// holds and extraRows rows below its lines, which the import must leave out.
IndexedPicture IndexedFrom(const Bytes& values, int lines, const std::vector<Color>& palette, int extraRows = 3)
{
    IndexedPicture picture;
    picture.Width = 336;
    picture.Height = lines + extraRows;
    picture.Palette = palette;
    picture.Indices.assign(static_cast<std::size_t>(picture.Width * picture.Height), 0xFF);
    for (int y = 0; y < lines; ++y)
        for (int column = 0; column < 160; ++column) {
            const std::uint8_t cell = CellOf(values[static_cast<std::size_t>(y * 160 + column)]);
            picture.Indices[static_cast<std::size_t>(y * picture.Width + 2 * column)] = cell;
            picture.Indices[static_cast<std::size_t>(y * picture.Width + 2 * column + 1)] = cell;
        }
    return picture;
}

TestPicture OpenConverted(const ConvertedPicture& converted, const TempFolder& folder)
{
    return TestPicture::Open(folder.write("imported" + converted.Extension, converted.Bytes));
}

std::vector<Color> RemapPalette(RemapTarget target, const RegisterStrip& first, const RegisterStrip& second = {})
{
    const TargetSlots targets = TargetColors(target, {first, second}, BuiltIn());
    return std::vector<Color>(targets.begin(), targets.end());
}

// Sixteen colours of luminance 4 at entries 0 to 15, the first repeated.
std::vector<Color> Luminance4Hues()
{
    std::vector<Color> palette(256, BuiltIn()[4]);
    for (int hue = 1; hue < 16; ++hue)
        palette[hue] = BuiltIn()[0x10 * hue + 4];
    return palette;
}

// A picture exported in the index convention comes back as the same pixel
// values, in a file of the type's full size, with the registers recovered
// from the colours of its palette.
TEST(IndexedImportConvert, ExportedPicturesComeBackWithTheirPixelsAndRegisters)
{
    const struct {
        PictureType Type;
        std::vector<Color> Palette;
        const char* Extension;
        std::size_t FileSize;
        std::vector<int> Colors1;
        std::vector<int> Colors2;
    } cases[] = {
        {PictureType::Mic, RemapPalette(RemapTarget::Mic, {0x24, 0x46, 0x88, 0xCA}), ".mic", 7684, {0x24, 0x46, 0x88, 0xCA}, {}},
        {PictureType::Gr9, Luminance4Hues(), ".gr9", 7684, {0x00, 0x14, 0x24, 0x34}, {}},
        {PictureType::G10, RemapPalette(RemapTarget::G10, {0x11, 0x24, 0x35, 0x46, 0x57, 0x68, 0x79, 0x8A, 0x9B}), ".g10", 7689,
         {0x11, 0x24, 0x35, 0x46, 0x57, 0x68, 0x79, 0x8A, 0x9B}, {}},
        {PictureType::Inp, RemapPalette(RemapTarget::Inp, {0, 0x24, 0x46, 0x88}), ".inp", 16004, {0, 0x24, 0x46, 0x88},
         {0, 0x24, 0x46, 0x88}},
        {PictureType::Raw, RemapPalette(RemapTarget::Raw, {0, 0x24, 0x46, 0x88}, {0, 0x36, 0x5A, 0xC8}), ".raw", 15372,
         {0, 0x24, 0x46, 0x88}, {0, 0x36, 0x5A, 0xC8}},
        {PictureType::Cin, RemapPalette(RemapTarget::Cin, {0, 0x24, 0x46, 0x88}), ".cin", 16384, {0, 0x24, 0x46, 0x88}, {}},
        {PictureType::Rip, RemapPalette(RemapTarget::Rip, {0, 0x14, 0x26, 0x38, 0x4A, 0x5C, 0x6E, 0x72, 0x84}), ".rip", 19073,
         {0, 0x14, 0x26, 0x38, 0x4A, 0x5C, 0x6E, 0x72, 0x84}, {}},
        {PictureType::Pzm, RemapPalette(RemapTarget::Pzm, {}), ".pzm", 15360, {}, {}},
    };
    const TempFolder folder;
    for (const auto& c : cases) {
        const char* name = KindOf(c.Type).Name;
        const TestPicture source = RenderedPattern(c.Type);
        const int lines = KindOf(c.Type).Geometry.Height;
        // MIC, GR9 and G10 files take every line up to 240: more rows would be more lines.
        const bool linesOfThePicture =
            c.Type == PictureType::Mic || c.Type == PictureType::Gr9 || c.Type == PictureType::G10;
        const IndexedPicture exported = IndexedFrom(source.values(), lines, c.Palette, linesOfThePicture ? 0 : 3);
        const ConvertedPicture converted = ConvertIndexedPicture(exported, BuiltIn());
        EXPECT_EQ(converted.Extension, c.Extension) << name;
        EXPECT_EQ(converted.Bytes.size(), c.FileSize) << name;

        TestPicture opened = OpenConverted(converted, folder);
        ASSERT_TRUE(opened.ok()) << name;
        EXPECT_EQ(opened.doc().Type, c.Type) << name;
        EXPECT_EQ(opened.values(), source.values()) << name;
        for (std::size_t n = 0; n < c.Colors1.size(); ++n)
            EXPECT_EQ(opened.doc().Colors1[n], c.Colors1[n]) << name << " Colors1 entry " << n;
        for (std::size_t n = 0; n < c.Colors2.size(); ++n)
            EXPECT_EQ(opened.doc().Colors2[n], c.Colors2[n]) << name << " Colors2 entry " << n;
    }
}

// A HIP picture exported in the index convention has one of the thirty cells
// per pixel; rows of one cell each come back as that cell's pixel value.
TEST(IndexedImportConvert, ExportedHipPictureComesBackAsHip)
{
    // Cell 16r + c stands for HipPairs[r][c]: rows 0..6 with four columns,
    // row 7 with two.
    std::vector<int> cells;
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < (row < 7 ? 4 : 2); ++column)
            cells.push_back(16 * row + column);
    IndexedPicture exported{320, 200, {}, RemapPalette(RemapTarget::Hip, {})};
    for (int y = 0; y < 200; ++y)
        exported.Indices.insert(exported.Indices.end(), 320, static_cast<std::uint8_t>(cells[y % cells.size()]));

    const ConvertedPicture converted = ConvertIndexedPicture(exported, BuiltIn());
    EXPECT_EQ(converted.Extension, ".hip");
    const TempFolder folder;
    TestPicture opened = OpenConverted(converted, folder);
    ASSERT_TRUE(opened.ok());
    EXPECT_EQ(opened.doc().Type, PictureType::Hip);
    const Bytes values = opened.values();
    for (int y = 0; y < 200; ++y) {
        const int cell = cells[y % cells.size()];
        EXPECT_EQ(values[static_cast<std::size_t>(y * 160 + 80)], HipPairs[cell >> 4][cell & 15]) << "row " << y;
    }
}

// An Atari palette of one channel, so that blends and nearest colours can be
// worked out by hand: value v shows red 255 - v.
const AtariColors& FallingRed()
{
    static const AtariColors palette = [] {
        AtariColors colors{};
        for (int v = 0; v < 256; ++v)
            colors[v] = MakeColor(255 - v, 0, 0);
        return colors;
    }();
    return palette;
}

// Value v shows red v and blue 255 - v.
const AtariColors& RedToBlue()
{
    static const AtariColors palette = [] {
        AtariColors colors{};
        for (int v = 0; v < 256; ++v)
            colors[v] = MakeColor(v, 0, 255 - v);
        return colors;
    }();
    return palette;
}

IndexedPicture OneByteWide(const Bytes& eightIndices, std::vector<Color> palette)
{
    return {8, 1, eightIndices, std::move(palette)};
}

std::vector<Color> With(std::vector<Color> palette, const std::vector<std::pair<int, Color>>& entries)
{
    for (const auto& [entry, color] : entries)
        palette[entry] = color;
    return palette;
}

struct ExactBytesCase {
    const char* Name;
    IndexedPicture Picture;
    const AtariColors* Colors;
    std::size_t FileSize;
    std::vector<std::pair<std::size_t, int>> Expected; // offset, value
};

TEST(IndexedImportConvert, WritesTheBytesOfEachConverter)
{
    constexpr int _ = 0xEE; // a pixel no byte is taken from
    const Color red = MakeColor(255, 0, 0);
    const std::vector<Color> rawPalette =
        With(Sparse({17, 18, 19}, MakeColor(0, 50, 0)), {{0, MakeColor(200, 0, 0)}, {1, MakeColor(250, 0, 0)},
                                                        {2, MakeColor(100, 0, 0)}, {3, MakeColor(0, 0, 9)},
                                                        {16, MakeColor(254, 0, 0)}, {32, MakeColor(128, 0, 0)},
                                                        {48, MakeColor(129, 0, 0)}});
    const std::vector<Color> cinPalette =
        With(Distinct(40), {{1, MakeColor(200, 0, 0)}, {2, MakeColor(120, 0, 0)}, {3, MakeColor(0, 0, 9)}});
    const std::vector<Color> ripPalette = With(Distinct(100), {{0, MakeColor(10, 0, 20)}, {8, MakeColor(60, 0, 130)}});

    const std::vector<ExactBytesCase> cases = {
        // 1 * 64 + 2 * 16 + 3 * 4 + 5: an index above 3 spills into its neighbour's bits.
        {"MIC packs four indices", OneByteWide({1, _, 2, _, 3, _, 5, _}, Distinct(4)), &BuiltIn(), 44,
         {{0, 0x71}, {1, 0}, {39, 0}}},
        {"GR9 takes the high nibbles",
         {16, 1, {0x3A, _, _, _, 0xC5, _, _, _, 0x0F, _, _, _, 0x0E, _, _, _}, Distinct(16)}, &BuiltIn(), 44,
         {{0, 0x3C}, {1, 0x00}}},
        {"G10 takes the low nibbles", OneByteWide({0x3A, _, _, _, 0xC5, _, _, _}, Distinct(9)), &BuiltIn(), 49,
         {{0, 0xA5}}},
        // Layer 2: 3 * 64 + 2 * 16 + 1 * 4 + 5, the sum taken modulo 256.
        {"INP two-bit layers", OneByteWide({0x31, _, 0x22, _, 0x13, _, 0x50, _}, Sparse(InpCells)), &BuiltIn(), 16004,
         {{0, 0x6C}, {8000, 0xE9}}},
        {"CIN two-bit and nibble layers", OneByteWide({0x31, _, 0x22, _, 0x13, _, 0x50, _}, cinPalette), &BuiltIn(),
         16384, {{0, 0x6C}, {7680, 0x31}}},
        // Cells $00, $13, $61 and $72 are the pairs $10, $33, $7D and none.
        {"HIP pixel values of the grid cells, luminance layer first",
         OneByteWide({0x00, _, 0x13, _, 0x61, _, 0x72, _}, RemapPalette(RemapTarget::Hip, {})), &BuiltIn(), 16009,
         {{0, 0x0D}, {8000, 0x30}, {16000, 0x00}, {16001, 0x00}, {16002, 0x02}, {16008, 0x0E}}},
        {"RIP from pixels 2 and 6", OneByteWide({_, _, 0x5A, _, _, _, 0xC3, _}, ripPalette), &BuiltIn(), 19073,
         {{33, 0xA3}, {33 + 9520, 0x5C}}},
        {"PZM hue layer first", OneByteWide({0x5A, _, _, _, 0xC3, _, _, _}, Distinct(200)), &BuiltIn(), 15360,
         {{0, 0xA3}, {7680, 0x5C}}},
        // Registers from blends with black: the highest b of any pair (a, b)
        // that blends into the entry, 0 when none does; the background goes
        // to both layers' last register byte.
        {"RAW registers", OneByteWide(Bytes(8, 0), rawPalette), &FallingRed(), 15372,
         {{15364, 10}, {15365, 255}, {15366, 0}, {15367, 110}, {15368, 2}, {15369, 254}, {15370, 252}, {15371, 110}}},
        // The lowest a of the highest hue that blends into the entry, made even.
        {"CIN registers", OneByteWide(Bytes(8, 0), cinPalette), &FallingRed(), 16384,
         {{15360, 0}, {15615, 0}, {15616, 12}, {15871, 12}, {15872, 28}, {16127, 28}, {16128, 0}, {16383, 0}}},
        // (10, 0, 20) doubles to (20, 0, 40), nearest value 118; (60, 0, 130)
        // doubles to (120, 0, 4) modulo 256, nearest 185 and 186, the higher wins.
        {"RIP registers from doubled channels", OneByteWide(Bytes(8, 0), ripPalette), &RedToBlue(), 19073,
         {{24, 118}, {32, 186}}},
        {"missing palette entries read as black", OneByteWide(Bytes(8, 0), {red, red, red}), &FallingRed(), 44,
         {{40, 0}, {41, 0}, {42, 0}, {43, 255}}},
    };
    for (const ExactBytesCase& c : cases) {
        const ConvertedPicture converted = ConvertIndexedPicture(c.Picture, *c.Colors);
        ASSERT_EQ(converted.Bytes.size(), c.FileSize) << c.Name;
        for (const auto& [offset, value] : c.Expected)
            EXPECT_EQ(converted.Bytes[offset], value) << c.Name << " at offset " << offset;
    }
}

TEST(IndexedImportConvert, ANarrowShortPictureFillsOnlyWhatItReaches)
{
    // 100 pixels make 12 bytes of a line; 150 rows make a MIC file of 150
    // lines whose colour bytes are still its last four.
    const std::vector<Color> palette = RemapPalette(RemapTarget::Mic, {0x24, 0x46, 0x88, 0xCA});
    const IndexedPicture picture{100, 150, Bytes(100 * 150, 1), palette};
    const ConvertedPicture converted = ConvertIndexedPicture(picture, BuiltIn());
    ASSERT_EQ(converted.Bytes.size(), 150u * 40 + 4);
    for (std::size_t line = 0; line < 150; ++line)
        for (std::size_t x = 0; x < 40; ++x)
            ASSERT_EQ(converted.Bytes[line * 40 + x], x < 12 ? 0x55 : 0) << "line " << line << " byte " << x;

    const TempFolder folder;
    TestPicture opened = OpenConverted(converted, folder);
    ASSERT_TRUE(opened.ok());
    EXPECT_EQ(opened.doc().Colors1[1], 0x46);
    EXPECT_EQ(opened.value(47, 149), 0x10);
    EXPECT_EQ(opened.value(48, 149), 0x00);
}

TEST(IndexedImportConvert, SurvivesDegeneratePictures)
{
    const struct {
        const char* Name;
        IndexedPicture Picture;
        std::size_t FileSize;
    } cases[] = {
        {"empty", {}, 4},
        {"fewer indices than its size", {320, 200, Bytes(330, 1), Distinct(2)}, 44},
        {"negative size", {-8, -1, Bytes(8, 1), Distinct(2)}, 4},
        {"narrower than a byte", {7, 2, Bytes(14, 1), Distinct(2)}, 84},
        {"more than 256 palette entries", {8, 1, Bytes(8, 1), std::vector<Color>(300, 5)}, 44},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConvertIndexedPicture(c.Picture, BuiltIn()).Bytes.size(), c.FileSize) << c.Name;
}

// ---- Names ----------------------------------------------------------------

TEST(IndexedImportName, TakesTheChosenNameAndCountsPastTakenOnes)
{
    const struct {
        const char* Chosen;
        std::vector<const char*> Taken;
        const char* Expected;
    } cases[] = {
        {"/pictures/sunset.bmp", {}, "sunset.mic"},
        {"/pictures/sunset.bmp", {"sunset.mic"}, "sunset0.mic"},
        {"/pictures/sunset.bmp", {"sunset.mic", "sunset0.mic"}, "sunset1.mic"},
        {"/pictures/sunset.bmp", {"sunset.mic", "sunset0.mic", "sunset1.mic", "sunset2.mic"}, "sunset3.mic"},
        {"/pictures/sunset.bmp", {"sunset.g10", "sunset0.mic"}, "sunset.mic"},
        {"/pictures/ sunset .bmp", {}, " sunset .mic"},
        {"/pictures/ sunset .bmp", {" sunset .mic"}, "sunset0.mic"},
        {"/pictures/sunset", {"sunset.mic"}, "sunset0.mic"},
        {"/a.b/sunset.x.bmp", {}, "sunset.x.mic"},
    };
    for (const auto& c : cases) {
        const TempFolder folder;
        for (const char* name : c.Taken)
            folder.write(name, {});
        EXPECT_EQ(MakeImportName(c.Chosen, ".mic", folder.path("")), c.Expected) << c.Chosen;
    }
}

TEST(IndexedImportName, ADanglingLinkCountsAsTaken)
{
    const TempFolder folder;
    std::filesystem::create_symlink(folder.path("nowhere"), folder.path("sunset.mic"));
    EXPECT_EQ(MakeImportName("sunset.gif", ".mic", folder.path("")), "sunset0.mic");
}

} // namespace
} // namespace qw::test
