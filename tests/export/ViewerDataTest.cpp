#include "export/ViewerData.h"

#include "core/LineRegisters.h"
#include "formats/PictureKinds.h"
#include "support/TestPicture.h"

#include <gtest/gtest.h>

#include <string>

namespace qw::test {
namespace {

// The layer each line of a region comes from, on even and on odd lines.
struct RegionLayers {
    int Even;
    int Odd;
};

struct LayoutCase {
    PictureType Type;
    RegionLayers Region1;
    RegionLayers Region2;
    bool EvenLinePairs; // PLM: both regions hold layer-1 line 2k, then layer-2 line 2k
    int Height;
    bool NinePaletteRegisters; // Colors1[0..8] rather than Colors1[0..3] and Colors2[0..4]
};

const LayoutCase LayoutCases[] = {
    {PictureType::Mic, {1, 1}, {2, 2}, false, 192, false},  {PictureType::Gr9, {1, 1}, {2, 2}, false, 192, false},
    {PictureType::G10, {1, 1}, {2, 2}, false, 192, true},   {PictureType::G11, {1, 1}, {2, 2}, false, 192, false},
    {PictureType::Inp, {1, 2}, {2, 1}, false, 200, false},  {PictureType::Qwf, {1, 2}, {2, 1}, false, 200, false},
    {PictureType::Raw, {1, 2}, {2, 1}, false, 192, false},  {PictureType::Mcp, {1, 2}, {2, 1}, false, 200, false},
    {PictureType::Cin, {1, 2}, {2, 1}, false, 192, false},  {PictureType::Pzm, {1, 2}, {2, 1}, false, 192, false},
    {PictureType::Hip, {2, 1}, {1, 2}, false, 200, true},   {PictureType::Rip, {2, 1}, {1, 2}, false, 238, true},
    {PictureType::Plm, {1, 2}, {1, 2}, true, 192, false},
};

struct Screens {
    DocumentRecord Doc;
    ScreenMemory Screen;
};

// Screen memory whose every byte differs from its neighbours, and registers
// that name their own table and entry.
Screens PatternedScreens(const LayoutCase& c)
{
    Screens s;
    s.Doc.Type = c.Type;
    s.Doc.Height = c.Height;
    const Bytes first = PatternBytes(ScreenMemorySize, 1);
    const Bytes second = PatternBytes(ScreenMemorySize, 2);
    std::copy(first.begin(), first.end(), s.Screen.LayerData1.begin());
    std::copy(second.begin(), second.end(), s.Screen.LayerData2.begin());
    for (int n = 0; n < 16; ++n) {
        s.Doc.Colors1[n] = static_cast<std::uint8_t>(0x10 + n);
        s.Doc.Colors2[n] = static_cast<std::uint8_t>(0x20 + n);
    }
    return s;
}

Bytes LayerLine(const ScreenMemory& screen, int layer, int line)
{
    const ScreenBuffer& buffer = layer == 1 ? screen.LayerData1 : screen.LayerData2;
    return Bytes(buffer.begin() + line * BytesPerLine, buffer.begin() + (line + 1) * BytesPerLine);
}

TEST(ExportViewerData, EachTypeLaysOutItsLinesAndPaletteAsTheViewerShowsThem)
{
    for (const LayoutCase& c : LayoutCases) {
        const std::string name = KindOf(c.Type).Name;
        const Screens s = PatternedScreens(c);
        const Bytes data = BuildViewerData(s.Doc, s.Screen);
        ASSERT_EQ(data.size(), 20489u) << name;

        for (int slot = 0; slot < 512; ++slot) {
            const int region = slot / 256;
            const int k = slot % 256;
            const RegionLayers layers = region == 0 ? c.Region1 : c.Region2;
            const int layer = k % 2 == 0 ? layers.Even : layers.Odd;
            const int line = c.EvenLinePairs ? slot / 2 * 2 : k;
            const Bytes expected = line < c.Height ? LayerLine(s.Screen, layer, line) : Bytes(BytesPerLine, 0);
            const Bytes actual(data.begin() + slot * BytesPerLine, data.begin() + (slot + 1) * BytesPerLine);
            ASSERT_EQ(actual, expected) << name << " line " << slot;
        }

        const Bytes palette(data.begin() + 20480, data.end());
        const Bytes expected = c.NinePaletteRegisters
                                   ? Bytes{0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18}
                                   : Bytes{0x10, 0x11, 0x12, 0x13, 0x20, 0x21, 0x22, 0x23, 0x24};
        EXPECT_EQ(palette, expected) << name;
    }
}

// A picture from a narrow or wide PIC file keeps its own line length in
// screen memory; the data file's lines are 40 bytes of it, zero-padded.
TEST(ExportViewerData, PicturesOfOtherWidthsGiveFortyByteLines)
{
    for (const int width : {128, 192}) {
        Screens s = PatternedScreens(LayoutCases[0]);
        s.Doc.Width = width;
        const int stride = width / 4;
        const Bytes data = BuildViewerData(s.Doc, s.Screen);
        const int kept = std::min(stride, BytesPerLine);
        Bytes expected(s.Screen.LayerData1.begin() + 5 * stride, s.Screen.LayerData1.begin() + 5 * stride + kept);
        expected.resize(BytesPerLine, 0);
        EXPECT_EQ(Bytes(data.begin() + 5 * BytesPerLine, data.begin() + 6 * BytesPerLine), expected) << width;
    }
}

// A CIN picture whose registers change from line to line adds COLOR0, COLOR1
// and COLOR2 of its 192 lines; tables that differ only in COLBAK or on lines
// no picture shows leave the data as for any other picture.
TEST(ExportViewerData, CinRegistersThatChangeFromLineToLineFollowThePalette)
{
    Screens s = PatternedScreens(LayoutCases[8]);
    ASSERT_EQ(s.Doc.Type, PictureType::Cin);
    const Bytes plain = BuildViewerData(s.Doc, s.Screen);

    s.Doc.LineRegisters.assign(LineTablesBytes, 0x44);
    for (int line = 192; line < 256; ++line)
        s.Doc.LineRegisters[static_cast<std::size_t>(256 + line)] = 0x66;
    std::fill_n(s.Doc.LineRegisters.begin(), 256, 0x02);
    EXPECT_EQ(BuildViewerData(s.Doc, s.Screen), plain);

    const Bytes tables = PatternBytes(LineTablesBytes, 5);
    s.Doc.LineRegisters = tables;
    const Bytes data = BuildViewerData(s.Doc, s.Screen);
    ASSERT_EQ(data.size(), static_cast<std::size_t>(ViewerLineTablesOffset + ViewerLineTablesBytes));
    EXPECT_TRUE(std::equal(plain.begin(), plain.end(), data.begin()));
    for (int table = 1; table < 4; ++table)
        for (int line = 0; line < 192; ++line)
            ASSERT_EQ(data[ViewerLineTablesOffset + 192 * static_cast<std::size_t>(table - 1) + line],
                      tables[256 * static_cast<std::size_t>(table) + line])
                << "table " << table << " line " << line;
}

} // namespace
} // namespace qw::test
