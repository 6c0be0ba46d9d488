// Pictures in the layouts other programs wrote, told apart by their length or
// by an executable's segment header: each opens as the picture its standard
// layout holds, and saves in that standard layout.
#include "formats/Formats.h"
#include "formats/PictureKinds.h"
#include "support/TestPicture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

namespace qw::test {
namespace {

constexpr std::uint8_t Color0 = 0x2A, Color1 = 0x4C, Color2 = 0x6E, Colbak = 0x94;

Bytes Join(std::initializer_list<Bytes> parts)
{
    Bytes joined;
    for (const Bytes& part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

Bytes Head(const Bytes& bytes, std::size_t count) { return Bytes(bytes.begin(), bytes.begin() + count); }

Bytes Ramp(int count, int step)
{
    Bytes ramp;
    for (int n = 1; n <= count; ++n)
        ramp.push_back(static_cast<std::uint8_t>(n * step));
    return ramp;
}

// $FF $FF, then a segment header: start and end address, little-endian, the end inclusive.
Bytes ExecutableHeader(int start, int end)
{
    return {0xFF, 0xFF, static_cast<std::uint8_t>(start), static_cast<std::uint8_t>(start >> 8),
            static_cast<std::uint8_t>(end), static_cast<std::uint8_t>(end >> 8)};
}

// An executable whose first segment, loaded at $6010, is the picture; a
// segment that sets the run address follows, as in a file that shows it.
Bytes Executable(const Bytes& segment)
{
    const int start = 0x6010;
    return Join({ExecutableHeader(start, start + static_cast<int>(segment.size()) - 1), segment,
                 {0xE0, 0x02, 0xE1, 0x02, 0x10, 0x60}});
}

// A G10 screen uses the nine registers only: pixel nibbles 0 to 8.
Bytes G10Screen()
{
    Bytes screen = PatternBytes(7680, 3);
    for (std::uint8_t& byte : screen)
        byte = static_cast<std::uint8_t>((byte >> 4) % 9 << 4 | (byte & 15) % 9);
    return screen;
}

struct LegacyLayout {
    const char* Name;
    const char* Extension;
    Bytes File;      // as the other program wrote it
    Bytes Standard;  // the same picture in the layout the writer makes
    Bytes Registers; // the first colour table's first entries that the picture gets
};

void PrintTo(const LegacyLayout& layout, std::ostream* out) { *out << layout.Name; }

std::vector<LegacyLayout> Layouts()
{
    const Bytes screen = PatternBytes(7680, 1);
    const Bytes hardwareOrder = {Color0, Color1, Color2, Colbak};
    const Bytes ourOrder = {Colbak, Color0, Color1, Color2};
    const Bytes g10Screen = G10Screen();
    const Bytes g10Colors = Ramp(9, 0x11);
    const Bytes second = PatternBytes(7680, 2);
    const Bytes hipColors = Ramp(9, 0x12);
    const Bytes tallFirst = PatternBytes(8000, 4);
    const Bytes tallSecond = PatternBytes(8000, 5);
    const Bytes blankLines(320, 0);
    return {
        {"Mic7685", ".mic", Join({screen, hardwareOrder, {0x5A}}), Join({screen, ourOrder}), ourOrder},
        {"Mic15872", ".mic", Join({screen, hardwareOrder, Bytes(15872 - 7684, 0)}), Join({screen, ourOrder}),
         ourOrder},
        {"Gr9Executable", ".gr9", Executable(screen), Join({screen, {0, 0, 0, 0}}), {0, 0, 0, 0}},
        {"G10Executable", ".g10", Executable(Join({g10Screen, g10Colors})), Join({g10Screen, g10Colors}), g10Colors},
        {"G11Executable", ".g11", Executable(screen), screen, {}},
        {"Hip15369", ".hip", Join({screen, second, hipColors}),
         Join({screen, blankLines, second, blankLines, hipColors}), hipColors},
        {"Pzm15872", ".pzm", Join({screen, Bytes(512, 0xA5), second}), Join({screen, second}), {}},
        {"Cin16004", ".cin", Join({tallFirst, tallSecond, {Colbak, Color0, Color1, Color2}}),
         Join({Head(tallFirst, 7680), Head(tallSecond, 7680), Bytes(256, 0), Bytes(256, Color0), Bytes(256, Color1),
               Bytes(256, Color2)}),
         {0x00, Color0, Color1, Color2}}, // COLBAK is black in every CIN picture
    };
}

class LegacyLayoutTest : public ::testing::TestWithParam<LegacyLayout> {
protected:
    TestPicture open(const std::string& stem, const Bytes& bytes)
    {
        return TestPicture::Open(folder.write(stem + GetParam().Extension, bytes));
    }

    TempFolder folder;
};

Bytes FirstRegisters(TestPicture& picture, std::size_t count)
{
    return Head(Bytes(picture.doc().Colors1.begin(), picture.doc().Colors1.end()), count);
}

TEST_P(LegacyLayoutTest, OpensAsThePictureOfTheStandardLayout)
{
    const LegacyLayout& layout = GetParam();
    TestPicture legacy = open("legacy", layout.File);
    TestPicture standard = open("standard", layout.Standard);
    ASSERT_TRUE(legacy.ok()) << legacy.opened.Prepared.Message;
    ASSERT_TRUE(standard.ok());
    EXPECT_EQ(legacy.doc().Type, standard.doc().Type);
    EXPECT_EQ(legacy.values(), standard.values());
    EXPECT_EQ(FirstRegisters(legacy, layout.Registers.size()), layout.Registers);
    EXPECT_EQ(legacy.doc().Colors1, standard.doc().Colors1);
    EXPECT_EQ(legacy.doc().Colors2, standard.doc().Colors2);
}

TEST_P(LegacyLayoutTest, SavesTheStandardLayoutThatReopensTheSame)
{
    const LegacyLayout& layout = GetParam();
    TestPicture legacy = open("legacy", layout.File);
    ASSERT_TRUE(legacy.ok());
    std::string name = folder.path("saved");
    ASSERT_EQ(WritePicture(legacy.canvas(), legacy.state.Screen, KindOf(legacy.doc().Type), name), "");
    EXPECT_EQ(ReadAll(name).size(), layout.Standard.size());

    TestPicture reopened = TestPicture::Open(name);
    ASSERT_TRUE(reopened.ok());
    EXPECT_EQ(reopened.values(), legacy.values());
    EXPECT_EQ(FirstRegisters(reopened, layout.Registers.size()), layout.Registers);
}

INSTANTIATE_TEST_SUITE_P(OtherPrograms, LegacyLayoutTest, ::testing::ValuesIn(Layouts()),
                         [](const auto& info) { return std::string(info.param.Name); });

ReadResult ReadCin(const Bytes& bytes)
{
    DocumentRecord doc;
    auto screen = std::make_unique<ScreenMemory>();
    ByteSource file(bytes);
    return LoadCIN(doc, *screen, &file);
}

TEST(LegacyLayouts, ACinOf200LinesSaysItsLastLinesAreNotKept)
{
    const ReadResult tall = ReadCin(Bytes(16004, 0));
    EXPECT_FALSE(tall.Refused);
    EXPECT_EQ(tall.Message, "This CIN file has 200 lines; a CIN picture has 192, so the last 8 lines are not kept.");
    EXPECT_EQ(ReadCin(Bytes(16384, 0)).Message, "");
}

// A header that does not announce the picture's own segment, whole, is no
// executable: the file is read from its first byte as any other.
TEST(LegacyLayouts, AMalformedExecutableHeaderIsReadAsPictureBytes)
{
    struct Kind {
        const char* Extension;
        int SegmentLength;
    };
    struct Damage {
        const char* Name;
        Bytes File;
    };
    TempFolder folder;
    for (const Kind& kind : {Kind{".gr9", 7680}, Kind{".g10", 7689}, Kind{".g11", 7680}}) {
        const int start = 0x6010;
        const int end = start + kind.SegmentLength - 1;
        const Bytes segment = PatternBytes(static_cast<std::size_t>(kind.SegmentLength), 6);
        for (const Damage& damage : {
                 Damage{"segment a byte longer", Join({ExecutableHeader(start, end + 1), segment})},
                 Damage{"segment a byte shorter", Join({ExecutableHeader(start, end - 1), segment})},
                 Damage{"end before start", Join({ExecutableHeader(start, start - 2), segment})},
                 Damage{"segment cut short", Join({ExecutableHeader(start, end), Head(segment, 7000)})},
                 Damage{"header cut short", Head(ExecutableHeader(start, end), 5)},
                 Damage{"mark only", {0xFF, 0xFF}},
             }) {
            SCOPED_TRACE(std::string(kind.Extension) + ", " + damage.Name);
            TestPicture picture = TestPicture::Open(folder.write(std::string("a") + kind.Extension, damage.File));
            ASSERT_TRUE(picture.ok());
            const ScreenBuffer& layer = picture.state.Screen.LayerData1;
            EXPECT_TRUE(std::equal(damage.File.begin(), damage.File.end(), layer.begin()));
        }
    }
}

} // namespace
} // namespace qw::test
