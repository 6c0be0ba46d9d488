#include "formats/Formats.h"

#include "support/PckStreamBuilder.h"
#include "support/TestPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

namespace qw::test {
namespace {

constexpr int LineBytes = 40;

// The fields of a RIP file that a reader uses; the rest is written as a
// writer of the format would.
struct RipFile {
    int mode = 0x20;
    int packed = 0;
    int lines = 238;
    std::string text{};
    Bytes colors{};
    Bytes data{};

    Bytes bytes() const
    {
        Bytes out = {'R', 'I', 'P', '1', '.', '0', ' ', static_cast<std::uint8_t>(mode)};
        const auto bigEndian = [&out](int value) {
            out.push_back(static_cast<std::uint8_t>(value >> 8));
            out.push_back(static_cast<std::uint8_t>(value));
        };
        bigEndian(packed);
        bigEndian(33);
        bigEndian(80);
        bigEndian(lines);
        out.push_back(0);
        out.push_back(static_cast<std::uint8_t>(text.size()));
        out.insert(out.end(), {'T', ':'});
        out.insert(out.end(), text.begin(), text.end());
        out.push_back(static_cast<std::uint8_t>(colors.size()));
        out.insert(out.end(), {'C', 'M', ':'});
        out.insert(out.end(), colors.begin(), colors.end());
        out.insert(out.end(), data.begin(), data.end());
        return out;
    }
};

// Colour bytes 0x10, 0x21, 0x32 ...: each tells its position.
Bytes NumberedColors(int count)
{
    Bytes colors;
    for (int i = 0; i < count; ++i)
        colors.push_back(static_cast<std::uint8_t>(0x10 + i * 0x11));
    return colors;
}

template <class Container>
Bytes Slice(const Container& bytes, std::size_t from, std::size_t count)
{
    return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                 bytes.begin() + static_cast<std::ptrdiff_t>(from + count));
}

// A reader run on its own application state, as the driver would run it.
struct Loaded {
    std::unique_ptr<AppState> state = std::make_unique<AppState>();
    ReadResult result;

    DocumentRecord& doc() const { return state->Documents[0]; }
    Bytes layer1(std::size_t from, std::size_t count) const { return Slice(state->Screen.LayerData1, from, count); }
    Bytes layer2(std::size_t from, std::size_t count) const { return Slice(state->Screen.LayerData2, from, count); }
};

Loaded Load(const Bytes& bytes)
{
    Loaded loaded;
    ByteSource file(bytes);
    loaded.result = LoadRIP(loaded.state->Documents[0], loaded.state->Screen, &file);
    return loaded;
}

std::array<std::uint8_t, 4> FirstFour(const std::array<std::uint8_t, 16>& table)
{
    return {table[0], table[1], table[2], table[3]};
}

bool AllZero(const ScreenBuffer& buffer)
{
    return std::all_of(buffer.begin(), buffer.end(), [](std::uint8_t b) { return b == 0; });
}

TEST(RipFormat, SaveWritesTheHeaderAndBothLayers)
{
    auto picture = TestPicture::New(PictureType::Rip);
    ASSERT_TRUE(picture.ok());
    // Column 0 is the left half of the first second-layer pixel, column 1 the
    // left half of the first first-layer pixel.
    picture.setValue(0, 0, 0x0B);
    picture.setValue(1, 0, 0x70);
    picture.setValue(159, 237, 0xC4);
    picture.doc().Colors1[8] = 0x9A;

    const Bytes file = SaveRIP(picture.bitmap(), picture.doc(), picture.state.Screen);
    ASSERT_EQ(file.size(), 19073u);
    const Bytes header = {'R', 'I', 'P', '1', '.', '0', ' ', 0x20, 0, 0, 0, 33, 0, 80, 0, 238,
                          0, 0, 'T', ':', 9, 'C', 'M', ':'};
    EXPECT_EQ(Slice(file, 0, 24), header);
    EXPECT_EQ(Slice(file, 24, 9), (Bytes{0x00, 0x10, 0x30, 0x50, 0x70, 0x90, 0xB0, 0xD0, 0x9A}));

    constexpr std::size_t layer1 = 33;
    constexpr std::size_t layer2 = 33 + 9520;
    EXPECT_EQ(file[layer1], 0x70);
    EXPECT_EQ(file[layer2], 0xB0);
    // Column 159 is the right half of the last first-layer pixel only.
    EXPECT_EQ(file[layer1 + 9519], 0x0C);
    EXPECT_EQ(file[layer2 + 9519], 0x00);
    EXPECT_EQ(std::count_if(file.begin() + layer1, file.end(), [](std::uint8_t b) { return b != 0; }), 3);
}

TEST(RipFormat, SavedPictureReadsBackUnchanged)
{
    TempFolder folder;
    auto picture = TestPicture::New(PictureType::Rip);
    ASSERT_TRUE(picture.ok());
    const Bytes pattern = PatternBytes(160 * 238, 3);
    for (int y = 0; y < 238; ++y)
        for (int x = 0; x < 160; ++x)
            picture.setValue(x, y, pattern[y * 160 + x]);
    for (int i = 0; i < 16; ++i)
        picture.doc().Colors1[i] = static_cast<std::uint8_t>(0x20 + i);

    std::string name = folder.path("picture");
    ASSERT_EQ(WritePicture(picture.canvas(), picture.state.Screen, KindOf(PictureType::Rip), name), "");
    const Bytes saved = ReadAll(name);
    ASSERT_EQ(saved.size(), 19073u);
    const ScreenMemory encoded = picture.state.Screen;

    auto reopened = TestPicture::Open(name);
    ASSERT_TRUE(reopened.ok());
    EXPECT_EQ(reopened.doc().Type, PictureType::Rip);
    EXPECT_EQ(reopened.state.Screen.LayerData1, encoded.LayerData1);
    EXPECT_EQ(reopened.state.Screen.LayerData2, encoded.LayerData2);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(reopened.doc().Colors1[i], i <= 8 ? 0x20 + i : 0) << i;
    EXPECT_EQ(SaveRIP(reopened.bitmap(), reopened.doc(), reopened.state.Screen), saved);
}

TEST(RipFormat, ModeDecidesKindAndColours)
{
    struct Case {
        int mode;
        PictureType type;
        std::array<std::uint8_t, 4> colors1;
        std::array<std::uint8_t, 4> colors2;
    };
    // Colour byte i is 0x10 + 0x11 i.
    const std::vector<Case> cases = {
        {0x0E, PictureType::Mic, {0x87, 0x54, 0x65, 0x76}, {0, 1, 2, 3}},
        {0x10, PictureType::Raw, {0x10, 0x21, 0x32, 0x43}, {0x54, 0x65, 0x76, 0x87}},
        {0x1E, PictureType::Inp, {0x87, 0x54, 0x65, 0x76}, {0x87, 0x54, 0x65, 0x76}},
        {0x20, PictureType::Rip, {0x10, 0x21, 0x32, 0x43}, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        const Loaded loaded = Load(RipFile{.mode = c.mode, .lines = 200, .colors = NumberedColors(16)}.bytes());
        SCOPED_TRACE(c.mode);
        EXPECT_FALSE(loaded.result.Refused);
        EXPECT_EQ(loaded.doc().Type, c.type);
        EXPECT_EQ(FirstFour(loaded.doc().Colors1), c.colors1);
        EXPECT_EQ(FirstFour(loaded.doc().Colors2), c.colors2);
    }
}

TEST(RipFormat, RipModeTakesSixteenColoursAndZeroesTheMissingOnes)
{
    const Loaded loaded = Load(RipFile{.mode = 0x20, .colors = NumberedColors(5)}.bytes());
    const std::array<std::uint8_t, 16> colors1 = {0x10, 0x21, 0x32, 0x43, 0x54};
    EXPECT_EQ(loaded.doc().Colors1, colors1);
}

TEST(RipFormat, BlocksAAndBBecomeTheTwoLayers)
{
    for (int mode : {0x0E, 0x1E, 0x20}) {
        SCOPED_TRACE(mode);
        const int lines = 200;
        const Bytes data = PatternBytes(2 * LineBytes * lines, 5);
        const Loaded loaded = Load(RipFile{.mode = mode, .lines = lines, .colors = NumberedColors(9), .data = data}.bytes());
        EXPECT_EQ(loaded.layer1(0, 8000), Slice(data, 0, 8000));
        EXPECT_EQ(loaded.layer2(0, 8000), Slice(data, 8000, 8000));
        EXPECT_EQ(loaded.layer1(8000, 40), Bytes(40, 0));
    }
}

TEST(RipFormat, InpModeOpensAsAnInpPictureWithEqualColourTables)
{
    TempFolder folder;
    const Bytes data = PatternBytes(2 * LineBytes * 200, 11);
    const std::string name = folder.write("interlace.rip", RipFile{.mode = 0x1E, .lines = 200, .colors = NumberedColors(8), .data = data}.bytes());
    auto picture = TestPicture::Open(name);
    ASSERT_TRUE(picture.ok());
    EXPECT_EQ(picture.doc().Type, PictureType::Inp);
    EXPECT_EQ(picture.doc().Height, 200);
    EXPECT_EQ(FirstFour(picture.doc().Colors1), FirstFour(picture.doc().Colors2));
    // First two-bit field of line 0: high bits from block A, low bits from block B.
    EXPECT_EQ(picture.value(0, 0), (data[0] >> 6) << 4 | data[8000] >> 6);
}

TEST(RipFormat, RawModeInterleavesTheLinesOfBothBlocks)
{
    for (int lines : {192, 5}) {
        SCOPED_TRACE(lines);
        const std::size_t block = static_cast<std::size_t>(LineBytes) * lines;
        const Bytes data = PatternBytes(2 * block, 13);
        const Loaded loaded = Load(RipFile{.mode = 0x10, .lines = lines, .colors = NumberedColors(8), .data = data}.bytes());
        EXPECT_EQ(loaded.doc().Type, PictureType::Raw);
        const auto lineA = [&](int y) { return Slice(data, y * LineBytes, LineBytes); };
        const auto lineB = [&](int y) { return Slice(data, block + y * LineBytes, LineBytes); };
        for (int y = 0; y + 1 < lines; y += 2) {
            ASSERT_EQ(loaded.layer1(y * LineBytes, LineBytes), lineB(y)) << y;
            ASSERT_EQ(loaded.layer2(y * LineBytes, LineBytes), lineA(y)) << y;
            ASSERT_EQ(loaded.layer1((y + 1) * LineBytes, LineBytes), lineA(y + 1)) << y;
            ASSERT_EQ(loaded.layer2((y + 1) * LineBytes, LineBytes), lineB(y + 1)) << y;
        }
        if (lines % 2 == 1) { // the unpaired last line stays as the blocks give it
            EXPECT_EQ(loaded.layer1((lines - 1) * LineBytes, LineBytes), lineA(lines - 1));
            EXPECT_EQ(loaded.layer2((lines - 1) * LineBytes, LineBytes), lineB(lines - 1));
        }
    }
}

TEST(RipFormat, CompressedDataIsUnpackedIntoTheLayers)
{
    const int lines = 2;
    const Bytes expected = PatternBytes(2 * LineBytes * lines, 17);
    PckStreamBuilder stream;
    for (std::uint8_t byte : expected)
        stream.literal(byte);
    const Loaded loaded = Load(RipFile{.mode = 0x20, .packed = 1, .lines = lines, .colors = NumberedColors(9), .data = stream.bytes()}.bytes());
    EXPECT_EQ(loaded.doc().Type, PictureType::Rip);
    EXPECT_EQ(loaded.layer1(0, 80), Slice(expected, 0, 80));
    EXPECT_EQ(loaded.layer2(0, 80), Slice(expected, 80, 80));
}

TEST(RipFormat, CompressedDataThatCannotBeUnpackedIsRefused)
{
    // A blank picture would pass the damaged file off as an empty one.
    const Loaded loaded = Load(RipFile{.mode = 0x10, .packed = 1, .lines = 192, .colors = NumberedColors(8), .data = PatternBytes(15360, 19)}.bytes());
    EXPECT_TRUE(loaded.result.Refused);
    EXPECT_EQ(loaded.result.Message, "This packed RIP file is damaged: its picture data cannot be unpacked.");
}

TEST(RipFormat, RefusedFiles)
{
    struct Case {
        const char* name;
        Bytes bytes;
        const char* message;
    };
    Bytes badMagic = RipFile{}.bytes();
    badMagic[3] = '2';
    const std::vector<Case> cases = {
        {"empty file", {}, "Incorrect header for this file type."},
        {"wrong magic", badMagic, "Incorrect header for this file type."},
        {"magic cut short", {'R', 'I', 'P'}, "Incorrect header for this file type."},
        {"unsupported mode", RipFile{.mode = 0x0F}.bytes(), "This RIP file uses a picture mode the editor does not support."},
        {"header cut after the magic", {'R', 'I', 'P', '1', '.', '0'},
         "This RIP file uses a picture mode the editor does not support."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Loaded loaded = Load(c.bytes);
        EXPECT_TRUE(loaded.result.Refused);
        EXPECT_EQ(loaded.result.Width, 0);
        EXPECT_EQ(loaded.result.Caption, "Load RIP");
        EXPECT_EQ(loaded.result.Message, c.message);
    }
}

TEST(RipFormat, UnsupportedModeCreatesNoDocument)
{
    TempFolder folder;
    auto picture = TestPicture::Open(folder.write("odd.rip", RipFile{.mode = 0x40}.bytes()));
    EXPECT_EQ(picture.opened.Prepared.Status, OpenStatus::Refused);
    EXPECT_EQ(picture.opened.Prepared.Caption, "Load RIP");
    EXPECT_EQ(picture.state.Documents.size(), 1u);
}

TEST(RipFormat, LongTextAndManyColourBytesAreSkipped)
{
    const Bytes data = PatternBytes(2 * LineBytes * 238, 23);
    const Loaded loaded = Load(RipFile{.mode = 0x20, .text = std::string(255, 'x'), .colors = NumberedColors(255), .data = data}.bytes());
    EXPECT_EQ(loaded.doc().Type, PictureType::Rip);
    EXPECT_EQ(loaded.doc().Colors1[15], NumberedColors(16)[15]);
    EXPECT_EQ(loaded.layer1(0, 9520), Slice(data, 0, 9520));
    EXPECT_EQ(loaded.layer2(0, 9520), Slice(data, 9520, 9520));
}

// Headers that ask for more than the arrays hold: the reader keeps what fits.
TEST(RipFormat, OversizedHeadersStayInsideTheArrays)
{
    const Bytes data = PatternBytes(30000, 29); // more than is ever read
    for (int mode : {0x10, 0x20}) {
        for (int lines : {256, 257, 511, 65535}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << ", " << lines << " lines");
            const Loaded loaded = Load(RipFile{.mode = mode, .lines = lines, .colors = NumberedColors(16), .data = data}.bytes());
            EXPECT_FALSE(loaded.result.Refused);
            if (mode != 0x20)
                continue;
            const std::size_t block = static_cast<std::size_t>(LineBytes) * lines;
            const std::size_t size = ScreenMemorySize;
            const std::size_t firstKept = std::min(block, size);
            const std::size_t secondKept = block < size ? std::min(block, size - block) : 0;
            EXPECT_EQ(loaded.layer1(0, firstKept), Slice(data, 0, firstKept));
            EXPECT_EQ(loaded.layer2(0, secondKept), Slice(data, block, secondKept));
            EXPECT_EQ(loaded.layer2(secondKept, size - secondKept), Bytes(size - secondKept, 0));
        }
    }
}

TEST(RipFormat, HostileCompressedStreamStaysInsideTheArrays)
{
    Bytes stream = PckStreamBuilder()
                       .literalLengths(std::vector<int>(256, 1))
                       .distanceLengths(std::vector<int>(256, 15))
                       .tokenCount(65535)
                       .bytes();
    const Bytes noise = PatternBytes(25000, 31);
    stream.insert(stream.end(), noise.begin(), noise.end());
    const Loaded loaded = Load(RipFile{.mode = 0x10, .packed = 1, .lines = 65535, .colors = NumberedColors(8), .data = stream}.bytes());
    EXPECT_FALSE(loaded.result.Refused);
    EXPECT_EQ(loaded.doc().Type, PictureType::Raw);
}

TEST(RipFormat, TruncatedDataLeavesTheRestBlank)
{
    const Bytes data = PatternBytes(100, 37);
    const Loaded loaded = Load(RipFile{.mode = 0x20, .colors = NumberedColors(9), .data = data}.bytes());
    EXPECT_EQ(loaded.layer1(0, 100), data);
    EXPECT_EQ(loaded.layer1(100, 9420), Bytes(9420, 0));
    EXPECT_EQ(loaded.layer2(0, 9520), Bytes(9520, 0));
}

} // namespace
} // namespace qw::test
