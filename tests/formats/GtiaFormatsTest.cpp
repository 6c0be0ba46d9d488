// CIN, HIP, PLM (and APC) and PZM (and ILC): layers of GTIA pixels, some
// combined with a two-bit layer.
#include "core/Render.h"
#include "formats/PictureKinds.h"
#include "support/LayerSpans.h"
#include "support/LayoutFixture.h"
#include "support/TestPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace qw::test {
namespace {

using Table = std::array<std::uint8_t, 16>;

struct Layout {
    const char* Extension;
    PictureType Type;
    const char* WrittenExtension;
    std::size_t FileSize;
    std::vector<Span> Spans;
    bool ExactCopy; // saving a loaded file gives back every byte
};

// Records of one layer-1 line and one layer-2 line; each stored line is
// shown twice, as a pixel two lines high.
std::vector<Span> PlmSpans()
{
    std::vector<Span> spans;
    for (int k = 0; k < 96; ++k) {
        const std::size_t record = static_cast<std::size_t>(k) * 80;
        for (int copy : {0, 40}) {
            spans.push_back({record, 1, 80 * k + copy, 40});
            spans.push_back({record + 40, 2, 80 * k + copy, 40});
        }
    }
    return spans;
}

const std::vector<Span> PzmSpans = {{0, 2, 0, 7680}, {7680, 1, 0, 7680}};

const Layout Layouts[] = {
    {".cin", PictureType::Cin, ".cin", 16384, {{0, 1, 0, 7680}, {7680, 2, 0, 7680}}, true},
    {".hip", PictureType::Hip, ".hip", 16009, {{0, 2, 0, 8000}, {8000, 1, 0, 8000}}, true},
    {".plm", PictureType::Plm, ".plm", 7680, PlmSpans(), true},
    {".apc", PictureType::Plm, ".plm", 7680, PlmSpans(), true},
    {".pzm", PictureType::Pzm, ".pzm", 15360, PzmSpans, true},
    {".ilc", PictureType::Pzm, ".pzm", 15360, PzmSpans, true},
};

// The screen memory a reader should make of a file: bytes past its end stay zero.
Layers Expected(const Layout& layout, const Bytes& file) { return ExpectedLayers(layout.Spans, file); }

using GtiaLayoutTest = LayoutFixture<Layout>;

TEST_P(GtiaLayoutTest, ReadsEachLayerFromItsPlaceWhateverTheLength)
{
    const Layout& layout = GetParam();
    const Bytes full = PatternBytes(layout.FileSize + 300);
    for (std::size_t length : {std::size_t{1}, std::size_t{4001}, layout.FileSize / 2 + 77,
                               layout.FileSize - 1, layout.FileSize, layout.FileSize + 300}) {
        SCOPED_TRACE(length);
        const Bytes file(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(length));
        auto picture = open(file);
        ASSERT_TRUE(picture.ok());
        EXPECT_EQ(picture.doc().Type, layout.Type);
        EXPECT_TRUE(SameLayers(Expected(layout, file), picture.state.Screen));
    }
}

TEST_P(GtiaLayoutTest, SavesTheLayersItRead)
{
    const Layout& layout = GetParam();
    const Bytes original = PatternBytes(layout.FileSize);
    auto picture = open(original);
    ASSERT_TRUE(picture.ok());
    picture.state.Screen.clearLayers(); // the writer must encode from the picture

    std::string name = folder.path(std::string("copy") + layout.Extension);
    ASSERT_EQ(WritePicture(picture.canvas(), picture.state.Screen, KindOf(layout.Type), name), "");
    EXPECT_EQ(name, folder.path(std::string("copy") + layout.WrittenExtension));
    EXPECT_TRUE(SameLayers(Expected(layout, original), picture.state.Screen));
    const Bytes saved = ReadAll(name);
    EXPECT_EQ(saved.size(), layout.FileSize);
    if (layout.ExactCopy) {
        EXPECT_EQ(saved, original);
    }

    auto reopened = TestPicture::Open(name);
    ASSERT_TRUE(reopened.ok());
    EXPECT_EQ(reopened.values(), picture.values());
}

INSTANTIATE_TEST_SUITE_P(Gtia, GtiaLayoutTest, ::testing::ValuesIn(Layouts),
                         [](const auto& info) { return std::string(info.param.Extension + 1); });

Table Ramp(int step)
{
    Table table{};
    for (int n = 0; n < 16; ++n)
        table[n] = static_cast<std::uint8_t>(n * step);
    return table;
}

// Each register is the first byte of its table; a table that is missing, or
// that begins $FF $FE in a file cut short in its tables, leaves the default.
// COLBAK is black whatever its table holds.
TEST(GtiaColors, CinReadsTheFirstByteOfEachColourTable)
{
    struct Case {
        const char* Name;
        std::size_t Length;
        bool MarkColor1Missing;
        std::array<std::uint8_t, 4> Expected;
    };
    const std::uint8_t tableBytes[4] = {0x77, 0x2A, 0x4C, 0x6E}; // COLBAK, COLOR0, COLOR1, COLOR2
    TempFolder folder;
    for (const Case& c : {Case{"all tables", 16384, false, {0x00, 0x2A, 0x4C, 0x6E}},
                          Case{"screen data only", 15360, false, {0x00, 0x04, 0x08, 0x0C}},
                          Case{"COLBAK and COLOR0 tables", 15872, false, {0x00, 0x2A, 0x08, 0x0C}},
                          Case{"COLOR1 table marked", 16128, true, {0x00, 0x2A, 0x08, 0x0C}}}) {
        SCOPED_TRACE(c.Name);
        Bytes file(16384, 0);
        for (int table = 0; table < 4; ++table)
            std::fill_n(file.begin() + 15360 + 256 * table, 256, tableBytes[table]);
        if (c.MarkColor1Missing) {
            file[15872] = 0xFF;
            file[15873] = 0xFE;
        }
        file.resize(c.Length);
        auto picture = TestPicture::Open(folder.write("a.cin", file));
        ASSERT_TRUE(picture.ok());
        const Table& colors = picture.doc().Colors1;
        EXPECT_TRUE(std::equal(c.Expected.begin(), c.Expected.end(), colors.begin()));
        EXPECT_EQ(picture.doc().Colors2, Ramp(16));
    }
}

TEST(GtiaColors, CinWritesEachRegisterAsAWholeTable)
{
    TempFolder folder;
    auto picture = TestPicture::Open(folder.write("a.cin", Bytes(15360, 0)));
    ASSERT_TRUE(picture.ok());
    const std::uint8_t registers[4] = {0x94, 0x2A, 0x4C, 0x6E};
    std::copy_n(registers, 4, picture.doc().Colors1.begin());
    picture.doc().Colors2[3] = 0x99; // not stored

    std::string name = folder.path("b");
    ASSERT_EQ(WritePicture(picture.canvas(), picture.state.Screen, KindOf(PictureType::Cin), name), "");
    const Bytes saved = ReadAll(name);
    ASSERT_EQ(saved.size(), 16384u);
    const std::uint8_t tables[4] = {0x00, 0x2A, 0x4C, 0x6E}; // COLBAK is written black
    for (int table = 0; table < 4; ++table) {
        const auto start = saved.begin() + 15360 + 256 * table;
        EXPECT_EQ(std::count(start, start + 256, tables[table]), 256) << table;
    }
}

TEST(GtiaFormats, HipStoresTheLuminanceLayerFirst)
{
    TempFolder folder;
    Bytes file(16009, 0);
    file[0] = 0x3C;    // luminances of columns 0-1 and 2-3
    file[8000] = 0x5A; // registers of columns 1-2 and 3-4
    std::copy_n(Ramp(0x11).begin(), 9, file.begin() + 16000);
    auto picture = TestPicture::Open(folder.write("a.hip", file));
    ASSERT_TRUE(picture.ok());
    const Bytes firstColumns = {picture.value(0, 0), picture.value(1, 0), picture.value(2, 0), picture.value(3, 0),
                                picture.value(4, 0)};
    EXPECT_EQ(firstColumns, (Bytes{0x03, 0x53, 0x5C, 0xAC, 0xA0}));
    EXPECT_TRUE(std::equal(picture.doc().Colors1.begin(), picture.doc().Colors1.begin() + 9, Ramp(0x11).begin()));
}

TEST(GtiaFormats, HipExecutableFillsBothLayersFromItsSegments)
{
    struct Case {
        const char* Name;
        int End; // the first segment starts at $6010
        std::size_t FirstBytes, SecondBytes;
        int Kept1, Kept2;
    };
    TempFolder folder;
    for (const Case& c : {Case{"one screen each", 0x7F4F, 8000, 8000, 8000, 8000},
                          Case{"second segment cut short", 0x7F4F, 8000, 100, 8000, 100},
                          Case{"longer than the layers", 0xFFFF, 40944, 40944, ScreenMemorySize, ScreenMemorySize}}) {
        SCOPED_TRACE(c.Name);
        const Bytes first = PatternBytes(c.FirstBytes, 1);
        const Bytes second = PatternBytes(c.SecondBytes, 2);
        Bytes file = {0xFF, 0xFF, 0x10, 0x60, static_cast<std::uint8_t>(c.End), static_cast<std::uint8_t>(c.End >> 8)};
        file.insert(file.end(), first.begin(), first.end());
        file.insert(file.end(), {0x50, 0x9F, 0x3F, 0xBF, 0x2F, 0xDF});
        file.insert(file.end(), second.begin(), second.end());
        auto picture = TestPicture::Open(folder.write("a.hip", file));
        ASSERT_TRUE(picture.ok());

        Layers expected;
        std::copy_n(first.begin(), c.Kept1, expected.First.begin());
        std::copy_n(second.begin(), c.Kept2, expected.Second.begin());
        EXPECT_TRUE(SameLayers(expected, picture.state.Screen));
        EXPECT_EQ(picture.doc().Colors1[2], 0x02); // the variant holds no colours
    }
}

TEST(GtiaFormats, AHipExecutableWhoseSegmentEndsBeforeItStartsIsRefused)
{
    TempFolder folder;
    Bytes endBelowStart = {0xFF, 0xFF, 0x10, 0x60, 0x00, 0x00};
    const Bytes data = PatternBytes(200, 1);
    endBelowStart.insert(endBelowStart.end(), data.begin(), data.end());
    const Bytes headerCutShort = {0xFF, 0xFF, 0x10, 0x60};
    for (const Bytes& file : {endBelowStart, headerCutShort}) {
        auto picture = TestPicture::Open(folder.write("a.hip", file));
        EXPECT_FALSE(picture.ok()) << "a damaged file must not open as a blank picture";
        EXPECT_EQ(picture.opened.Prepared.Message,
                  "This HIP executable is damaged: its picture segment ends before it starts.");
    }
}

TEST(GtiaFormats, HipRefreshedScreenMemoryRendersThePictureUnchanged)
{
    TempFolder folder;
    auto picture = TestPicture::Open(folder.write("a.hip", PatternBytes(16009)));
    ASSERT_TRUE(picture.ok());
    const Bytes before = picture.values();

    picture.state.Screen.clearLayers();
    EncodeScreenMemory(picture.canvas(), picture.state.Screen);
    picture.bitmap().fill(0);
    picture.render();
    EXPECT_EQ(picture.values(), before);
}

TEST(GtiaFormats, PlmShowsEachStoredLineTwiceAndSavesOnlyTheEvenLines)
{
    TempFolder folder;
    const Bytes original = PatternBytes(7680);
    auto picture = TestPicture::Open(folder.write("a.plm", original));
    ASSERT_TRUE(picture.ok());
    for (int row = 0; row < 192; row += 2)
        for (int column = 0; column < 160; ++column)
            ASSERT_EQ(picture.value(column, row), picture.value(column, row + 1)) << column << ", " << row;

    picture.setValue(0, 1, static_cast<std::uint8_t>(~picture.value(0, 1)));
    picture.setValue(159, 191, static_cast<std::uint8_t>(~picture.value(159, 191)));
    std::string name = folder.path("b");
    ASSERT_EQ(WritePicture(picture.canvas(), picture.state.Screen, KindOf(PictureType::Plm), name), "");
    EXPECT_EQ(ReadAll(name), original);
}

} // namespace
} // namespace qw::test
