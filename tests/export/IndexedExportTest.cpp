#include "export/IndexedExport.h"

#include "convert/IndexedImport.h"
#include "core/ColorGrid.h"
#include "core/LineRegisters.h"
#include "core/PixelModel.h"
#include "support/BuiltInPalette.h"
#include "support/TestPicture.h"
#include "export/PictureExport.h"
#include "formats/Rerender.h"

#include <gtest/gtest.h>

#include <string>

namespace qw::test {
namespace {

int Word(const Bytes& bytes, std::size_t at) { return bytes[at] | bytes[at + 1] << 8; }
long Long(const Bytes& bytes, std::size_t at) { return Word(bytes, at) | static_cast<long>(Word(bytes, at + 2)) << 16; }

Color CellColor(TestPicture& picture, int cell)
{
    ColorGrid grid;
    BuildCellTable(grid, picture.canvas());
    return grid.CellColors[static_cast<std::size_t>(cell)];
}

// The palette entry an export gives each index: the colour the picture shows
// for the value the index stands for, or the grid's cell colour where the
// picture holds no such value.
Color ExpectedEntry(TestPicture& picture, int index)
{
    const int value = (index & 15) << 4 | index >> 4;
    for (int y = 0; y < picture.bitmap().height(); ++y)
        for (int x = 0; x < picture.bitmap().width(); x += 2)
            if (PictureBitmap::ValueOf(picture.bitmap().row(y)[x]) == value)
                return PictureBitmap::ColorOf(picture.bitmap().row(y)[x]);
    return CellColor(picture, index);
}

Color TableEntry(const Bytes& bmp, int entry)
{
    const std::size_t at = 54 + 4 * static_cast<std::size_t>(entry);
    return MakeColor(bmp[at + 2], bmp[at + 1], bmp[at]);
}

TEST(ExportIndexedBmp, HeaderRowsAndColourTable)
{
    const struct {
        PictureType Type;
        std::uint8_t Value; // written at column 7 of row 3
        int Index;          // its cell
        int Rows;
    } cases[] = {
        {PictureType::Mic, 0x20, 0x02, 192}, {PictureType::Inp, 0x21, 0x12, 200}, {PictureType::Gr9, 0x07, 0x70, 192},
        {PictureType::Rip, 0x35, 0x53, 238}, {PictureType::Cin, 0x3C, 0xC3, 192}, {PictureType::Plm, 0xA5, 0x5A, 192},
    };
    for (const auto& c : cases) {
        const std::string name = KindOf(c.Type).Name;
        TestPicture picture = RenderedPattern(c.Type);
        picture.setValue(7, 3, c.Value);
        const Bytes bmp = EncodeIndexedBmp(MakeIndexedExport(picture.canvas()));

        const std::size_t pixels = 320u * c.Rows;
        ASSERT_EQ(bmp.size(), 1078 + pixels) << name;
        EXPECT_EQ(bmp[0], 'B');
        EXPECT_EQ(bmp[1], 'M');
        const std::vector<std::pair<std::size_t, long>> fields = {
            {2, 1078 + static_cast<long>(pixels)}, {6, 0}, {10, 1078}, {14, 40}, {18, 320}, {22, c.Rows},
            {30, 0}, {34, static_cast<long>(pixels)}, {38, 0}, {42, 0}, {46, 256}, {50, 0}};
        for (const auto& [offset, value] : fields)
            EXPECT_EQ(Long(bmp, offset), value) << name << " header offset " << offset;
        EXPECT_EQ(Word(bmp, 26), 1) << name << " planes";
        EXPECT_EQ(Word(bmp, 28), 8) << name << " bits per pixel";

        for (int entry = 0; entry < 256; ++entry) {
            ASSERT_EQ(TableEntry(bmp, entry), ExpectedEntry(picture, entry)) << name << " entry " << entry;
            ASSERT_EQ(bmp[54 + 4 * entry + 3], 0) << name << " entry " << entry;
        }

        // Rows bottom-up, two bytes per picture column.
        const std::size_t row3 = 1078 + 320u * static_cast<std::size_t>(c.Rows - 1 - 3);
        EXPECT_EQ(bmp[row3 + 14], c.Index) << name;
        EXPECT_EQ(bmp[row3 + 15], c.Index) << name;
        const std::size_t lastRow = 1078;
        const int lastValue = picture.value(9, c.Rows - 1);
        EXPECT_EQ(bmp[lastRow + 18], ((lastValue & 15) << 4) | lastValue >> 4) << name;
    }
}

TEST(ExportIndexedBmp, ColoursOfTheGrid)
{
    TestPicture inp = RenderedPattern(qw::PictureType::Inp, {0x00, 0x24, 0x46, 0x88}, {0x00, 0x24, 0x46, 0x88});
    const Bytes inpBmp = EncodeIndexedBmp(MakeIndexedExport(inp.canvas()));
    EXPECT_EQ(TableEntry(inpBmp, 0x21), inp.canvas().blend(inp.doc().Colors1[1], inp.doc().Colors2[2]));
    EXPECT_EQ(TableEntry(inpBmp, 0x45), TableEntry(inpBmp, 0)) << "a cell INP does not have";

    TestPicture gr9 = RenderedPattern(qw::PictureType::Gr9);
    const Bytes gr9Bmp = EncodeIndexedBmp(MakeIndexedExport(gr9.canvas()));
    for (const int outside : {0x01, 0x0F, 0x71, 0xFF})
        EXPECT_EQ(TableEntry(gr9Bmp, outside), TableEntry(gr9Bmp, 0)) << outside;
}

// What the screen shows is what the exported file shows, also where a
// picture holds values outside its kind's cells: an INP picture painted on
// one layer, a G10 byte above 8, RIP's first layer above 8.
TEST(ExportIndexedBmp, ShowsEveryColumnInTheColourOnScreen)
{
    for (const PictureKind& kind : Kinds()) {
        if (kind.PairedCells)
            continue; // HIP's columns take the nearest cell, tested below
        TestPicture picture = RenderedPattern(kind.Type);
        const IndexedPicture exported = MakeIndexedExport(picture.canvas());
        int wrong = 0;
        for (int y = 0; y < exported.Height; ++y)
            for (int x = 0; x < 320; ++x)
                wrong += exported.Palette[exported.Indices[static_cast<std::size_t>(320 * y + x)]] !=
                         PictureBitmap::ColorOf(picture.bitmap().row(y)[x]);
        EXPECT_EQ(wrong, 0) << kind.Name;
    }
}

// A CIN picture whose registers change from line to line shows a value in
// other colours on other lines: the export shows each line as the screen does.
TEST(ExportIndexedBmp, CinRegistersThatChangeFromLineToLineShowOnEachLine)
{
    TestPicture picture = RenderedPattern(PictureType::Cin, {0x00, 0x24, 0x46, 0x88});
    DocumentRecord& doc = picture.doc();
    doc.LineRegisters.assign(LineTablesBytes, 0);
    for (int entry = 1; entry < 4; ++entry)
        for (int line = 0; line < 256; ++line)
            doc.LineRegisters[static_cast<std::size_t>(256 * entry + line)] =
                line < 64 * entry ? doc.Colors1[static_cast<std::size_t>(entry)] : static_cast<std::uint8_t>(0xB4 + 2 * entry);
    Canvas canvas = picture.canvas();
    Rerender(canvas);
    ASSERT_NE(PictureBitmap::ColorOf(picture.bitmap().row(0)[2]), PictureBitmap::ColorOf(picture.bitmap().row(100)[2]));

    const IndexedPicture exported = MakeIndexedExport(canvas);
    int wrong = 0;
    for (int y = 0; y < exported.Height; ++y)
        for (int x = 0; x < 320; ++x)
            wrong += exported.Palette[exported.Indices[static_cast<std::size_t>(320 * y + x)]] !=
                     PictureBitmap::ColorOf(picture.bitmap().row(y)[x]);
    EXPECT_EQ(wrong, 0);
}

// HIP's pixel values are not cells: each column gets the cell whose colour is
// nearest to the colour the picture shows there.
TEST(ExportIndexedBmp, HipColumnsBecomeTheCellsOfTheirColours)
{
    TestPicture picture = RenderedPattern(PictureType::Hip);
    ColorGrid grid;
    BuildCellTable(grid, picture.canvas());
    const IndexedPicture exported = MakeIndexedExport(picture.canvas());
    ASSERT_EQ(exported.Height, 200);
    for (int y = 0; y < 200; y += 7)
        for (int u = 0; u < 160; u += 3) {
            const std::uint8_t cell = exported.Indices[static_cast<std::size_t>(320 * y + 2 * u)];
            ASSERT_TRUE(grid.CellAllowed[cell]) << u << ", " << y;
            const Color shown = PictureBitmap::ColorOf(picture.bitmap().row(y)[2 * u]);
            EXPECT_EQ(cell, (AverageHIPPixel(grid, shown) & 15) << 4 | AverageHIPPixel(grid, shown) >> 4);
        }
}

// ---- Export, then Import --------------------------------------------------------

// Every HIP cell in turn, a row each, as a HIP file of such rows shows them
// (its first layer starts one picture column to the right).
TestPicture HipCellRows()
{
    TestPicture picture = TestPicture::New(PictureType::Hip);
    std::vector<std::uint8_t> pairs;
    for (const auto& row : HipPairs)
        for (const std::uint8_t pair : row)
            if (pair != 0)
                pairs.push_back(pair);
    for (int y = 0; y < 200; ++y)
        for (int u = 0; u < 160; ++u)
            picture.setValue(u, y, pairs[static_cast<std::size_t>(y) % pairs.size()]);
    EncodeScreenMemory(picture.canvas(), picture.state.Screen);
    picture.render();
    return picture;
}

// A pattern of the values a kind's drawing tools make: its cells only. A
// value outside them shows a colour the kind's count of colours leaves out,
// and the import, which goes by that count, makes another kind of it.
TestPicture DrawnPattern(PictureType type, const std::vector<std::uint8_t>& colors1,
                         const std::vector<std::uint8_t>& colors2)
{
    TestPicture picture = RenderedPattern(type, colors1, colors2);
    for (int y = 0; y < picture.bitmap().height(); ++y)
        for (int x = 0; x < 160; ++x) {
            const std::uint8_t value = picture.value(x, y);
            if (!IsCellAllowed(KindOf(type), value & 15, value >> 4))
                picture.setValue(x, y, 0);
        }
    // Through the screen memory, as a file holds it: where layers are offset
    // (RIP, CIN) the neighbours of a changed column change with it.
    Canvas canvas = picture.canvas();
    Rerender(canvas);
    return picture;
}

struct RoundTrip {
    PictureType Type;
    std::vector<std::uint8_t> Colors1;
    std::vector<std::uint8_t> Colors2;
    PictureType Imported; // the kind the import's count of colours picks
    int Registers1;       // how many registers of each layer come back
    int Registers2;
    int FirstColumn = 0;  // columns before it are not compared
};

// The import tells the kind by the number of distinct colours, so kinds that
// share a colour structure come back as the one the import makes: QWF as INP,
// MCP as RAW (192 lines), PLM as PZM.
const RoundTrip RoundTrips[] = {
    {PictureType::Mic, {0x24, 0x46, 0x88, 0xCA}, {}, PictureType::Mic, 4, 0},
    {PictureType::Inp, {0x00, 0x24, 0x46, 0x88}, {0x00, 0x24, 0x46, 0x88}, PictureType::Inp, 4, 4},
    {PictureType::Qwf, {0x00, 0x24, 0x46, 0x88}, {0x00, 0x24, 0x46, 0x88}, PictureType::Inp, 4, 4},
    {PictureType::Raw, {0x00, 0x24, 0x46, 0x88}, {0x00, 0x36, 0x5A, 0xC8}, PictureType::Raw, 4, 4},
    {PictureType::Mcp, {0x00, 0x24, 0x46, 0x88}, {0x00, 0x36, 0x5A, 0xC8}, PictureType::Raw, 4, 4},
    // Column 0 of a HIP picture shows no first-layer pixel: a pair none of the
    // thirty cells stands for, so the nearest cell comes back, and with it the
    // second-layer pixel it shares with column 1.
    {PictureType::Hip, {}, {}, PictureType::Hip, 9, 16, 2},
    {PictureType::Rip, {0x00, 0x14, 0x26, 0x38, 0x4A, 0x5C, 0x6E, 0x72, 0x84}, {}, PictureType::Rip, 9, 16},
    {PictureType::Cin, {0x00, 0x24, 0x46, 0x88}, {}, PictureType::Cin, 4, 16},
    {PictureType::G10, {0x12, 0x24, 0x36, 0x48, 0x5A, 0x6C, 0x7E, 0x82, 0x94}, {}, PictureType::G10, 9, 0},
    {PictureType::Plm, {}, {}, PictureType::Pzm, 16, 16},
    {PictureType::Pzm, {}, {}, PictureType::Pzm, 16, 16},
};

IndexedLoad Decode(ExportFormat format, const Bytes& bytes)
{
    switch (format) {
    case ExportFormat::BMP: return ReadIndexedBmp(bytes);
    case ExportFormat::PNG: return ReadIndexedPng(bytes);
    default: return ReadIndexedGif(bytes);
    }
}

const ExportFormat IndexedFormats[] = {ExportFormat::BMP, ExportFormat::PNG, ExportFormat::GIF};

// Exports a picture, decodes the file as the Import command does and opens
// what the import converts it to.
TestPicture ExportAndImport(TestPicture& source, ExportFormat format, const TempFolder& folder)
{
    const ExportFormatInfo& info = ExportFormats()[static_cast<std::size_t>(format)];
    std::string target = folder.path(std::string("exported") + info.Extension);
    const std::string failure = ExportPicture(source.canvas(), source.state.Screen, format, target);
    EXPECT_EQ(failure, "");
    const IndexedLoad load = Decode(format, ReadAll(target));
    EXPECT_TRUE(load.Picture.has_value()) << load.Message;
    if (!failure.empty() || !load.Picture)
        return TestPicture();
    const ConvertedPicture converted = ConvertIndexedPicture(*load.Picture, BuiltIn());
    return TestPicture::Open(folder.write("imported" + converted.Extension, converted.Bytes));
}

TEST(ExportIndexedRoundTrip, EveryKindComesBackThroughImport)
{
    const TempFolder folder;
    for (const RoundTrip& c : RoundTrips) {
        TestPicture source = c.Type == PictureType::Hip ? HipCellRows() : DrawnPattern(c.Type, c.Colors1, c.Colors2);
        for (const ExportFormat format : IndexedFormats) {
            const std::string name = std::string(KindOf(c.Type).Name) + " as " +
                                     ExportFormats()[static_cast<std::size_t>(format)].Extension;
            TestPicture imported = ExportAndImport(source, format, folder);
            ASSERT_TRUE(imported.ok()) << name;
            ASSERT_EQ(imported.doc().Type, c.Imported) << name;

            const int rows = std::min(source.doc().Height, imported.doc().Height);
            for (int y = 0; y < rows; ++y)
                for (int x = c.FirstColumn; x < 160; ++x)
                    ASSERT_EQ(imported.value(x, y), source.value(x, y)) << name << " column " << x << " row " << y;
            for (int n = 0; n < c.Registers1; ++n)
                EXPECT_EQ(imported.doc().Colors1[n], source.doc().Colors1[n]) << name << " Colors1 entry " << n;
            for (int n = 0; n < c.Registers2; ++n)
                EXPECT_EQ(imported.doc().Colors2[n], source.doc().Colors2[n]) << name << " Colors2 entry " << n;
        }
    }
}

// GR9 and G11 keep their sixteen colours in the first grid column, with the
// filler everywhere else; the import counts that as a two-layer palette.
TEST(ExportIndexedRoundTrip, Gr9AndG11ComeBackAsRaw)
{
    const TempFolder folder;
    for (const PictureType type : {PictureType::Gr9, PictureType::G11}) {
        TestPicture source = RenderedPattern(type);
        for (const ExportFormat format : IndexedFormats) {
            TestPicture imported = ExportAndImport(source, format, folder);
            ASSERT_TRUE(imported.ok()) << KindOf(type).Name;
            EXPECT_EQ(imported.doc().Type, PictureType::Raw) << KindOf(type).Name;
        }
    }
}

} // namespace
} // namespace qw::test
