#include "core/LineRegisters.h"

#include "core/ColorGrid.h"
#include "support/TestPicture.h"

#include <gtest/gtest.h>

namespace qw::test {
namespace {

// A CIN picture whose COLBAK table and COLOR1 (Colors1[2]) change at line
// 100; COLOR0 and COLOR2 hold one value on every line.
TestPicture LinePicture()
{
    TestPicture picture = TestPicture::New(PictureType::Cin);
    DocumentRecord& doc = picture.doc();
    doc.LineRegisters.assign(LineTablesBytes, 0);
    for (int line = 0; line < 256; ++line) {
        doc.LineRegisters[static_cast<std::size_t>(line)] = line < 100 ? 0x00 : 0x94;
        doc.LineRegisters[static_cast<std::size_t>(256 + line)] = 0x24;
        doc.LineRegisters[static_cast<std::size_t>(512 + line)] = line < 100 ? 0x46 : 0xC8;
        doc.LineRegisters[static_cast<std::size_t>(768 + line)] = 0x0C;
    }
    doc.Colors1[1] = 0x24;
    doc.Colors1[2] = 0x46;
    doc.Colors1[3] = 0x0C;
    return picture;
}

std::uint8_t TableEntry(const DocumentRecord& doc, int table, int line)
{
    return doc.LineRegisters[static_cast<std::size_t>(table * 256 + line)];
}

TEST(LineRegisters, TellWhichRegistersDifferFromLineToLine)
{
    TestPicture picture = LinePicture();
    DocumentRecord& doc = picture.doc();
    EXPECT_FALSE(RegisterDiffersByLine(doc, 0)) << "COLBAK is shown black on every line";
    EXPECT_FALSE(RegisterDiffersByLine(doc, 1));
    EXPECT_TRUE(RegisterDiffersByLine(doc, 2));
    EXPECT_FALSE(RegisterDiffersByLine(doc, 3));

    doc.LineRegisters[static_cast<std::size_t>(768 + 191)] = 0x0E;
    doc.LineRegisters[static_cast<std::size_t>(256 + 192)] = 0x0E;
    EXPECT_TRUE(RegisterDiffersByLine(doc, 3)) << "the last line shown";
    EXPECT_FALSE(RegisterDiffersByLine(doc, 1)) << "a line no picture shows";

    EXPECT_FALSE(RegisterDiffersByLine(TestPicture::New(PictureType::Mic).doc(), 2)) << "no tables";
}

TEST(LineRegisters, SettingARegisterReachesEveryLineAndNoOtherRegister)
{
    TestPicture picture = LinePicture();
    DocumentRecord& doc = picture.doc();
    const Bytes before = doc.LineRegisters;
    SetRegisterOnEveryLine(doc, 2, 0x3A);
    EXPECT_EQ(doc.Colors1[2], 0x3A);
    EXPECT_FALSE(RegisterDiffersByLine(doc, 2));
    for (int line = 0; line < 256; ++line) {
        ASSERT_EQ(TableEntry(doc, 2, line), 0x3A) << line;
        for (int table : {0, 1, 3})
            ASSERT_EQ(TableEntry(doc, table, line), before[static_cast<std::size_t>(table * 256 + line)]) << line;
    }

    TestPicture mic = TestPicture::New(PictureType::Mic);
    SetRegisterOnEveryLine(mic.doc(), 2, 0x3A);
    EXPECT_EQ(mic.doc().Colors1[2], 0x3A);
    EXPECT_TRUE(mic.doc().LineRegisters.empty()) << "a picture without tables gets none";
}

// What is drawn and what the colour grid offers follow the line's registers.
TEST(LineRegisters, DrawingAndTheGridShowTheLinesRegisters)
{
    TestPicture picture = LinePicture();
    const Canvas canvas = picture.canvas();
    picture.doc().SelColumn = 2; // COLOR1
    picture.doc().SelRow = 5;
    for (const int line : {20, 150}) {
        SCOPED_TRACE(line);
        picture.plot(7, line);
        const std::uint8_t colorRegister = line < 100 ? 0x46 : 0xC8;
        const Color expected = Interlace(canvas.Kind.Blend, canvas.Palette, colorRegister, picture.doc().Colors2[5]);
        EXPECT_EQ(picture.value(7, line), 0x25);
        EXPECT_EQ(PictureBitmap::ColorOf(picture.bitmap().row(line)[14]), expected);

        ColorGrid grid;
        BuildCellTable(grid, canvas, line);
        EXPECT_EQ(grid.CellColors[5 * 16 + 2], expected);
    }
}

} // namespace
} // namespace qw::test
