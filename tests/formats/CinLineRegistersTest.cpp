// CIN pictures whose registers change from line to line: the four tables at
// the end of the file are kept, shown line by line and written back.
#include "core/Canvas.h"
#include "formats/PictureKinds.h"
#include "support/TestPicture.h"

#include <gtest/gtest.h>

namespace qw::test {
namespace {

constexpr std::size_t TablesStart = 15360;
constexpr std::size_t FileBytes = 16384;

std::size_t EntryAt(int table, int line) { return TablesStart + 256 * static_cast<std::size_t>(table) + line; }

// Layer bytes 0x1B and 0x5A make the pixel values 0x05, 0x15, 0x2A and 0x3A
// in every group of four columns; the tables: COLBAK not black from line 96
// on, COLOR0 one colour above line 96 and another below it, COLOR1 one
// colour, COLOR2 a ramp, and other bytes on the lines no picture shows.
Bytes LineRegistersFile()
{
    Bytes file(FileBytes);
    std::fill_n(file.begin(), 7680, 0x1B);
    std::fill_n(file.begin() + 7680, 7680, 0x5A);
    for (int line = 0; line < 256; ++line) {
        const bool shown = line < 192;
        file[EntryAt(0, line)] = line < 96 ? 0x00 : 0x02;
        file[EntryAt(1, line)] = !shown ? 0xEE : line < 96 ? 0x24 : 0x86;
        file[EntryAt(2, line)] = 0x46;
        file[EntryAt(3, line)] = static_cast<std::uint8_t>(line & 0xFE);
    }
    return file;
}

Bytes Saved(TestPicture& picture, const TempFolder& folder)
{
    std::string name = folder.path("saved.cin");
    EXPECT_EQ(WritePicture(picture.canvas(), picture.state.Screen, KindOf(PictureType::Cin), name), "");
    return ReadAll(name);
}

TEST(CinLineRegisters, OpenAndSaveGiveBackEveryByteOfTheFourTables)
{
    const TempFolder folder;
    const Bytes original = LineRegistersFile();
    TestPicture picture = TestPicture::Open(folder.write("lines.cin", original));
    ASSERT_TRUE(picture.ok());
    EXPECT_EQ(picture.doc().LineRegisters, Bytes(original.begin() + TablesStart, original.end()));
    EXPECT_EQ(picture.doc().Colors1[0], 0x00) << "COLBAK is shown black";
    EXPECT_EQ(picture.doc().Colors1[1], 0x24) << "each register's colour grid entry is its top line's";
    EXPECT_EQ(picture.doc().Colors1[3], 0x00);
    EXPECT_EQ(Saved(picture, folder), original);
}

TEST(CinLineRegisters, EachLineShowsItsOwnRegisters)
{
    const TempFolder folder;
    TestPicture picture = TestPicture::Open(folder.write("lines.cin", LineRegistersFile()));
    ASSERT_TRUE(picture.ok());
    const Canvas canvas = picture.canvas();
    const auto shown = [&](int column, int line) {
        return PictureBitmap::ColorOf(picture.bitmap().row(line)[2 * column]);
    };
    const auto expected = [&](std::uint8_t colorRegister, std::uint8_t value) {
        return Interlace(canvas.Kind.Blend, canvas.Palette, colorRegister, picture.doc().Colors2[value & 15]);
    };
    ASSERT_EQ(picture.value(1, 10), 0x15);
    EXPECT_EQ(shown(1, 10), expected(0x24, 0x15)) << "COLOR0 above line 96";
    EXPECT_EQ(shown(1, 100), expected(0x86, 0x15)) << "COLOR0 below it";
    EXPECT_NE(shown(1, 10), shown(1, 100));
    EXPECT_EQ(shown(3, 10), expected(0x0A, 0x3A)) << "COLOR2 of line 10";
    EXPECT_EQ(shown(3, 191), expected(0xBE, 0x3A)) << "COLOR2 of line 191";
    EXPECT_EQ(shown(0, 100), expected(0x00, 0x05)) << "COLBAK stays black";
}

// Tables of one value each are not kept, and the file is written as ever:
// COLBAK black, each register's table whole.
TEST(CinLineRegisters, TablesOfOneValueEachAreWrittenAsBefore)
{
    const TempFolder folder;
    Bytes file(FileBytes, 0x1B);
    const std::uint8_t values[4] = {0x94, 0x2A, 0x4C, 0x6E};
    for (int table = 0; table < 4; ++table)
        std::fill_n(file.begin() + static_cast<std::ptrdiff_t>(EntryAt(table, 0)), 256, values[table]);
    TestPicture picture = TestPicture::Open(folder.write("one.cin", file));
    ASSERT_TRUE(picture.ok());
    EXPECT_TRUE(picture.doc().LineRegisters.empty());

    Bytes expected = file;
    std::fill_n(expected.begin() + static_cast<std::ptrdiff_t>(TablesStart), 256, 0x00);
    EXPECT_EQ(Saved(picture, folder), expected);
}

// Only a file that holds all four tables has registers line by line; one cut
// short in its tables reads the first byte of each as it always did. A whole
// table that begins $FF $FE is the file's own.
TEST(CinLineRegisters, OnlyWholeTablesAreKept)
{
    const TempFolder folder;
    struct Case {
        const char* Name;
        std::size_t Length;
        bool Kept;
        std::array<std::uint8_t, 4> Registers; // Colors1[0..3]
    };
    Bytes file = LineRegistersFile();
    file[EntryAt(2, 0)] = 0xFF;
    file[EntryAt(2, 1)] = 0xFE;
    for (const Case& c : {Case{"whole", FileBytes, true, {0x00, 0x24, 0xFF, 0x00}},
                          Case{"longer", FileBytes + 10, true, {0x00, 0x24, 0xFF, 0x00}},
                          Case{"one byte short", FileBytes - 1, false, {0x00, 0x24, 0x08, 0x00}},
                          Case{"COLOR2 missing", EntryAt(3, 0), false, {0x00, 0x24, 0x08, 0x0C}}}) {
        SCOPED_TRACE(c.Name);
        Bytes cut = file;
        cut.resize(c.Length, 0x77);
        TestPicture picture = TestPicture::Open(folder.write("cut.cin", cut));
        ASSERT_TRUE(picture.ok());
        EXPECT_EQ(!picture.doc().LineRegisters.empty(), c.Kept);
        EXPECT_TRUE(std::equal(c.Registers.begin(), c.Registers.end(), picture.doc().Colors1.begin()));
    }
}

} // namespace
} // namespace qw::test
