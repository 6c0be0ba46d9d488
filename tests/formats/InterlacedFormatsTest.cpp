// INP, QWF, RAW and MCP: two screens of two-bit pixels stored as records of
// two lines, which the readers split into the two layers and the writers join.
#include "formats/PictureKinds.h"
#include "support/LayerSpans.h"
#include "support/LayoutFixture.h"
#include "support/TestPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace qw::test {
namespace {

constexpr int LineBytes = 40;

struct Layout {
    const char* Extension;
    PictureType Type;
    std::size_t FileSize;
    int Lines;
    std::size_t ScreenA; // offset of the first record of screen A
    std::size_t ScreenB; // offset of the first record of screen B
    bool ExactCopy;      // saving a loaded file gives back every byte

    // Screen A is layer 1's even lines and layer 2's odd lines; screen B the rest.
    std::vector<Span> lines() const
    {
        std::vector<Span> spans;
        for (int k = 0; k < Lines / 2; ++k) {
            const std::size_t record = static_cast<std::size_t>(k) * 2 * LineBytes;
            spans.push_back({ScreenA + record, 1, 2 * k * LineBytes, LineBytes});
            spans.push_back({ScreenA + record + LineBytes, 2, (2 * k + 1) * LineBytes, LineBytes});
            spans.push_back({ScreenB + record, 2, 2 * k * LineBytes, LineBytes});
            spans.push_back({ScreenB + record + LineBytes, 1, (2 * k + 1) * LineBytes, LineBytes});
        }
        return spans;
    }
};

const Layout Layouts[] = {
    {".inp", PictureType::Inp, 16004, 200, 0, 8000, true},
    {".qwf", PictureType::Qwf, 17184, 200, 16, 8208, false},
    {".raw", PictureType::Raw, 15372, 192, 4, 7684, false},
    {".mcp", PictureType::Mcp, 16008, 200, 0, 8000, true},
};

// The screen memory a reader should make of a file: bytes past its end stay zero.
Layers Expected(const Layout& layout, const Bytes& file) { return ExpectedLayers(layout.lines(), file); }

using InterlacedLayoutTest = LayoutFixture<Layout>;

TEST_P(InterlacedLayoutTest, ReadsEachLineFromItsRecordWhateverTheLength)
{
    const Layout& layout = GetParam();
    const Bytes full = PatternBytes(layout.FileSize + 300);
    for (std::size_t length : {std::size_t{1}, layout.ScreenA + 50, layout.ScreenB + 130,
                               layout.FileSize - 1, layout.FileSize, layout.FileSize + 300}) {
        SCOPED_TRACE(length);
        const Bytes file(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(length));
        auto picture = open(file);
        ASSERT_TRUE(picture.ok());
        EXPECT_EQ(picture.doc().Type, layout.Type);
        EXPECT_EQ(picture.doc().Height, layout.Lines);
        EXPECT_TRUE(SameLayers(Expected(layout, file), picture.state.Screen));
    }
}

TEST_P(InterlacedLayoutTest, SavesTheLinesItRead)
{
    const Layout& layout = GetParam();
    const Bytes original = PatternBytes(layout.FileSize);
    auto picture = open(original);
    ASSERT_TRUE(picture.ok());
    picture.state.Screen.clearLayers(); // the writer must encode from the picture

    std::string name = folder.path("copy.txt");
    ASSERT_EQ(WritePicture(picture.canvas(), picture.state.Screen, KindOf(layout.Type), name), "");
    EXPECT_EQ(name, folder.path(std::string("copy") + layout.Extension));
    EXPECT_TRUE(SameLayers(Expected(layout, original), picture.state.Screen));
    const Bytes saved = ReadAll(name);
    EXPECT_EQ(saved.size(), layout.FileSize);
    if (layout.ExactCopy) {
        EXPECT_EQ(saved, original);
    }

    auto reopened = TestPicture::Open(name);
    ASSERT_TRUE(reopened.ok());
    EXPECT_TRUE(SameLayers(Expected(layout, original), reopened.state.Screen));
    EXPECT_EQ(reopened.values(), picture.values());
}

TEST_P(InterlacedLayoutTest, PixelLandsInItsLineOfEachLayer)
{
    const Layout& layout = GetParam();
    auto picture = open(Bytes(layout.FileSize, 0));
    ASSERT_TRUE(picture.ok());
    picture.setValue(0, 0, 0x21);   // layer-1 index 2, layer-2 index 1
    picture.setValue(159, 1, 0x13); // an odd line, the last column

    std::string name = folder.path("pixel");
    ASSERT_EQ(WritePicture(picture.canvas(), picture.state.Screen, KindOf(layout.Type), name), "");
    Layers expected;
    expected.First[0] = 0x80;
    expected.Second[0] = 0x40;
    expected.First[2 * LineBytes - 1] = 0x01;
    expected.Second[2 * LineBytes - 1] = 0x03;
    EXPECT_TRUE(SameLayers(expected, picture.state.Screen));

    const Bytes saved = ReadAll(name);
    ASSERT_EQ(saved.size(), layout.FileSize);
    EXPECT_EQ(saved[layout.ScreenA], 0x80);
    EXPECT_EQ(saved[layout.ScreenB], 0x40);
    auto reopened = TestPicture::Open(name);
    EXPECT_TRUE(SameLayers(expected, reopened.state.Screen)); // so every other screen byte of the file is zero
}

INSTANTIATE_TEST_SUITE_P(Interlaced, InterlacedLayoutTest, ::testing::ValuesIn(Layouts),
                         [](const auto& info) { return std::string(info.param.Extension + 1); });

using Colors = std::array<std::uint8_t, 4>;

Colors FirstFour(const std::array<std::uint8_t, 16>& table) { return {table[0], table[1], table[2], table[3]}; }

TEST(InterlacedColors, ColourBlockCutShortKeepsTheDefaults)
{
    struct Case {
        const char* Name;
        std::size_t Length;
        Colors First, Second;
    };
    const Colors rawFirst{0x00, 0x02, 0x04, 0x06};
    const Colors rawSecond{0x00, 0x30, 0x70, 0xD2};
    TempFolder folder;
    for (const Case& c : {Case{"a.inp", 16003, {0x00, 0x04, 0x08, 0x0C}, {0x00, 0x04, 0x08, 0x0C}},
                          Case{"a.raw", 15371, rawFirst, rawSecond}, Case{"a.mcp", 16007, rawFirst, rawSecond},
                          Case{"b.mcp", 3, rawFirst, rawSecond}}) {
        SCOPED_TRACE(c.Name);
        auto picture = TestPicture::Open(folder.write(c.Name, PatternBytes(c.Length)));
        ASSERT_TRUE(picture.ok());
        EXPECT_EQ(FirstFour(picture.doc().Colors1), c.First);
        EXPECT_EQ(FirstFour(picture.doc().Colors2), c.Second);
    }
}

TEST(InterlacedColors, InpKeepsOneSetForBothLayers)
{
    TempFolder folder;
    Bytes file(16004, 0);
    std::copy_n(Colors{0x12, 0x34, 0x56, 0x78}.begin(), 4, file.begin() + 16000);
    auto picture = TestPicture::Open(folder.write("a.inp", file));
    ASSERT_TRUE(picture.ok());
    EXPECT_EQ(FirstFour(picture.doc().Colors1), (Colors{0x12, 0x34, 0x56, 0x78}));
    EXPECT_EQ(FirstFour(picture.doc().Colors2), (Colors{0x12, 0x34, 0x56, 0x78}));

    picture.doc().Colors2[2] = 0x99; // not stored
    picture.doc().Colors1[1] = 0x44;
    std::string name = folder.path("b");
    ASSERT_EQ(WritePicture(picture.canvas(), picture.state.Screen, KindOf(PictureType::Inp), name), "");
    auto reopened = TestPicture::Open(name);
    EXPECT_EQ(FirstFour(reopened.doc().Colors1), (Colors{0x12, 0x44, 0x56, 0x78}));
    EXPECT_EQ(FirstFour(reopened.doc().Colors2), (Colors{0x12, 0x44, 0x56, 0x78}));
}

TEST(InterlacedColors, QwfWritesItsFixedBytesWhateverTheColours)
{
    TempFolder folder;
    Bytes file = PatternBytes(17184);
    std::copy_n(Colors{0x12, 0x34, 0x56, 0x78}.begin(), 4, file.begin());
    auto picture = TestPicture::Open(folder.write("a.qwf", file));
    ASSERT_TRUE(picture.ok());
    EXPECT_EQ(FirstFour(picture.doc().Colors1), (Colors{0x12, 0x34, 0x56, 0x78}));
    EXPECT_EQ(FirstFour(picture.doc().Colors2), (Colors{0x12, 0x34, 0x56, 0x78}));

    picture.doc().Colors1[1] = 0x55;
    std::string name = folder.path("b");
    ASSERT_EQ(WritePicture(picture.canvas(), picture.state.Screen, KindOf(PictureType::Qwf), name), "");
    const Bytes saved = ReadAll(name);
    ASSERT_EQ(saved.size(), 17184u);
    auto all = [&](std::size_t from, std::size_t to, std::uint8_t value) {
        return std::all_of(saved.begin() + from, saved.begin() + to, [&](std::uint8_t b) { return b == value; });
    };
    EXPECT_EQ((Colors{saved[0], saved[1], saved[2], saved[3]}), (Colors{0x12, 0x55, 0x56, 0x78}));
    EXPECT_TRUE(all(4, 16, 0xFF));
    EXPECT_TRUE(all(8016, 8208, 0x00));
    EXPECT_TRUE(all(16208, 16384, 0x00));
    for (int table = 0; table < 4; ++table)
        EXPECT_TRUE(all(16384 + 200 * table, 16584 + 200 * table, static_cast<std::uint8_t>(4 * table))) << table;
}

// RAW and MCP keep each layer's registers as COLOR0, COLOR1, COLOR2, COLBAK;
// RAW writes COLBAK as black.
TEST(InterlacedColors, RawAndMcpStoreRegistersPerLayer)
{
    struct Case {
        const char* Extension;
        PictureType Type;
        std::size_t Size;
        std::size_t ColorOffset;
        std::array<std::uint8_t, 8> Written;
    };
    const std::array<std::uint8_t, 8> stored{0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0};
    TempFolder folder;
    for (const Case& c : {Case{".raw", PictureType::Raw, 15372, 15364, {0x12, 0x34, 0x56, 0x00, 0x9A, 0xBC, 0xDE, 0x00}},
                          Case{".mcp", PictureType::Mcp, 16008, 16000, {0x12, 0x34, 0x56, 0x94, 0x9A, 0xBC, 0xDE, 0xF0}}}) {
        SCOPED_TRACE(c.Extension);
        Bytes file(c.Size, 0);
        std::copy(stored.begin(), stored.end(), file.begin() + static_cast<std::ptrdiff_t>(c.ColorOffset));
        auto picture = TestPicture::Open(folder.write(std::string("a") + c.Extension, file));
        ASSERT_TRUE(picture.ok());
        EXPECT_EQ(FirstFour(picture.doc().Colors1), (Colors{0x78, 0x12, 0x34, 0x56}));
        EXPECT_EQ(FirstFour(picture.doc().Colors2), (Colors{0xF0, 0x9A, 0xBC, 0xDE}));

        picture.doc().Colors1[0] = 0x94;
        std::string name = folder.path("b");
        ASSERT_EQ(WritePicture(picture.canvas(), picture.state.Screen, KindOf(c.Type), name), "");
        const Bytes saved = ReadAll(name);
        ASSERT_EQ(saved.size(), c.Size);
        const auto colorBlock = saved.begin() + static_cast<std::ptrdiff_t>(c.ColorOffset);
        EXPECT_TRUE(std::equal(c.Written.begin(), c.Written.end(), colorBlock));
        auto reopened = TestPicture::Open(name);
        EXPECT_EQ(reopened.doc().Colors1[0], c.Written[3]);
    }
}

TEST(InterlacedColors, RawIsWrittenWithItsSignatureAndReadWithoutIt)
{
    TempFolder folder;
    Bytes file(15372, 0);
    std::copy_n("ABCD", 4, file.begin());
    file[4] = 0xC0;
    auto picture = TestPicture::Open(folder.write("a.raw", file));
    ASSERT_TRUE(picture.ok());
    EXPECT_EQ(picture.value(0, 0), 0x30);

    std::string name = folder.path("b");
    ASSERT_EQ(WritePicture(picture.canvas(), picture.state.Screen, KindOf(PictureType::Raw), name), "");
    const Bytes saved = ReadAll(name);
    EXPECT_EQ(std::string(saved.begin(), saved.begin() + 4), "XLPB");
}

} // namespace
} // namespace qw::test
